/*
 * Holds two static tables for the windows. The first lists the contexts under which the core marks
 * its texts. The second lists the templates of the core's composed texts. The templates come
 * partly from constants in the included headers (pin rows, mouse positions, device failure
 * statuses, the not-sent and no-answer reasons). The rest are TAPPER_TEMPLATE entries written here
 * and grouped by the part of the core that composes them. Both tables are handed out as spans over
 * constexpr arrays, so callers read them and never copy or change them.
 */
#include "editor/window_texts.h"

#include <array>

#include "device/device_protocol.h"
#include "editor/main_commands.h"
#include "editor/pin_texts.h"
#include "keycodes/key_probing_texts.h"

namespace {
// The count 8 is written out. A ninth name fails to compile until the count is raised, and a
// shorter list would leave empty views at the end. Each TAPPER_TEMPLATE below names one of these
// contexts as its first argument.
constexpr std::array<std::string_view, 8> contexts = {
    "Config", "Device", "Editor", "Pins", "Follow", "KeyProbing", "Recording", "LogPane"};

// No element type or count is written: class template argument deduction takes both from the
// initializers. So every entry, the imported constants and the macro's results alike, must have
// one type, and that type must be UiText for the span that coreTextTemplates returns.
// FAILURE_STATUS_TEMPLATES is listed index by index, 0 to 5, so an entry added to that table
// appears here only once its index is added. Wordings that differ only in a capital first letter
// or a closing full stop are each listed, one entry per wording. In the escape texts each doubled
// backslash in the literal is a single one in the text, so they read \xNN and \\.
constexpr std::array templates = {
    PIN_ROW_TITLE,
    PIN_ROW_NOT_IN_USE,
    PIN_INTERVAL_SENT,
    PIN_INTERVAL_NOT_SENT,
    PIN_NOT_SAVED,
    PIN_INTERVAL_ABOVE,
    PIN_INTERVAL_BELOW,
    MOUSE_X_TEMPLATE,
    MOUSE_Y_TEMPLATE,
    // The search for the device (discovery, search_texts).
    TAPPER_TEMPLATE("Device", "checking %1"),
    TAPPER_TEMPLATE("Device", "%1 successfully connected on %2"),
    // Its first line when the firmware is too old.
    TAPPER_TEMPLATE("Device", "%1 successfully connected on %2."),
    TAPPER_TEMPLATE("Device",
                    "%1: no USB Tapperdoon or Clunkel found. Please plug in your USB Tapperdoon "
                    "or Clunkel and click on connect."),
    TAPPER_TEMPLATE("Device", "No permission to open %1. %2"),
    TAPPER_TEMPLATE("Device", "no permission to open %1. %2"),
    TAPPER_TEMPLATE("Device", "there is no port %1"),
    TAPPER_TEMPLATE("Device", "There is no port %1"),
    TAPPER_TEMPLATE("Device", "%1 is in use by another program: close it and try again.%2"),
    TAPPER_TEMPLATE("Device", "cannot open %1: %2"),
    TAPPER_TEMPLATE("Device", "Cannot open %1: %2"),
    TAPPER_TEMPLATE("Device", "Tapperdoon or Clunkel, firmware %1"),
    TAPPER_TEMPLATE("Device", "Tapperdoon or Clunkel, firmware %1, too old (needs %2)"),
    // What the device took (device_protocol).
    TAPPER_TEMPLATE("Device", "CurrentListIdx=%1 set"),
    TAPPER_TEMPLATE("Device", "bsp=%1 set"),
    NOT_SENT_REASON,
    NO_ANSWER_REASON,
    FAILURE_STATUS_TEMPLATES[0],
    FAILURE_STATUS_TEMPLATES[1],
    FAILURE_STATUS_TEMPLATES[2],
    FAILURE_STATUS_TEMPLATES[3],
    FAILURE_STATUS_TEMPLATES[4],
    FAILURE_STATUS_TEMPLATES[5],
    NOT_FLASHED_STATUS,
    // The serial terminal (serial_terminal).
    TAPPER_TEMPLATE("Device", "Not sent: %1"),
    TAPPER_TEMPLATE("Device", "Not sent: line %1: %2"),
    TAPPER_TEMPLATE("Device", "sent %1"),
    // Which device the main window works with (connection_text).
    TAPPER_TEMPLATE("Device", "%1 (disconnected)"),
    TAPPER_TEMPLATE("Device", "%1, firmware %2"),
    TAPPER_TEMPLATE("Device", "%1, firmware %2, serial %3"),
    TAPPER_TEMPLATE("Device", "%1, serial %2"),
    TAPPER_TEMPLATE("Device", "Device disconnected from %1"),
    TAPPER_TEMPLATE("Device",
                    "The device's configuration could not be backed up to %1: %2.\n\nGo on "
                    "without a backup? What the device holds now cannot be restored then."),
    // Files (file_flows, config_import).
    TAPPER_TEMPLATE("Config", "The file %1 could not be loaded: %2. Nothing was changed."),
    TAPPER_TEMPLATE("Config", "Configuration successfully written: %1"),
    TAPPER_TEMPLATE("Config", "Configuration successfully loaded: %1"),
    TAPPER_TEMPLATE("Config", "This file contains %1 command lists- do you want to import them?"),
    TAPPER_TEMPLATE("Config",
                    "This file contains %1 pin configurations- do you want to import them?"),
    TAPPER_TEMPLATE("Config", "This file contains %1 strings- do you want to import them?"),
    // The main window's questions and the editor's steps, as Undo and Redo name them.
    TAPPER_TEMPLATE("Editor",
                    "Are you sure that you want to clear command list number %1 (only on PC "
                    "side)?"),
    TAPPER_TEMPLATE("Editor", "DATA%1: '%2' is not a number 0..65535"),
    TAPPER_TEMPLATE("Editor", "%1; write 0x%2, $%3 or %4"),
    TAPPER_TEMPLATE("Editor", "%1; write it in decimal, as 0x1F or as $1F"),
    TAPPER_TEMPLATE("Editor", "type of list %1 command %2"),
    TAPPER_TEMPLATE("Editor", "%1 of list %2 command %3"),
    TAPPER_TEMPLATE("Editor", "clear list %1"),
    TAPPER_TEMPLATE("Editor", "string %1"),
    TAPPER_TEMPLATE("Editor", "flags of list %1 command %2"),
    TAPPER_TEMPLATE("Editor", "pin %1 %2"),
    TAPPER_TEMPLATE("Editor", "load backup %1"),
    // Backups (backup_catalog).
    TAPPER_TEMPLATE("Editor", "1 difference: %1"),
    TAPPER_TEMPLATE("Editor", "%1 differences, first: %2"),
    TAPPER_TEMPLATE("Editor",
                    "No backups yet in %1. One is taken before anything replaces the device's "
                    "configuration."),
    TAPPER_TEMPLATE("Editor", "1 backup in %1, newest first (the newest %2 are kept):"),
    TAPPER_TEMPLATE("Editor", "%1 backups in %2, newest first (the newest %3 are kept):"),
    TAPPER_TEMPLATE("Editor",
                    "The backup of %1 is in the editor (Undo takes it back). \"Save to btn "
                    "mem/test\" or \"Save to btn flash\" writes it to the device."),
    TAPPER_TEMPLATE("Editor", "The backup %1 cannot be read: it is not a complete configuration."),
    // What a change is and what it comes to (config_diff).
    TAPPER_TEMPLATE("Editor", "list %1 command %2"),
    TAPPER_TEMPLATE("Editor", "%1: %2 -> %3"),
    TAPPER_TEMPLATE("Editor", "%1 changes, first: %2"),
    TAPPER_TEMPLATE("Editor", "%1 ms"),
    TAPPER_TEMPLATE("Editor", "%1 (unknown layout)"),
    // The Interpretation column (interpretation); key names stay as they are.
    TAPPER_TEMPLATE("Editor", "Type: %1"),
    TAPPER_TEMPLATE("Editor", "Delay %1 milliseconds"),
    TAPPER_TEMPLATE("Editor", "Delay %1 seconds"),
    TAPPER_TEMPLATE("Editor", "Set current list index to %1"),
    TAPPER_TEMPLATE("Editor", "Serial send: %1"),
    TAPPER_TEMPLATE("Editor", "Invalid string index %1"),
    TAPPER_TEMPLATE("Editor", "Mouse x=%1, y=%2"),
    TAPPER_TEMPLATE("Editor", "Mouse x=%1, y=%2 Click %3"),
    TAPPER_TEMPLATE("Editor", "Mouse Click %1"),
    // Strings and the keys that type them (string_edit, string_keys, string_refusal).
    TAPPER_TEMPLATE("Editor", "String %1 not changed: %2"),
    TAPPER_TEMPLATE("Editor",
                    "String %1 not changed: a string can hold at most %2 bytes, the text makes "
                    "%3."),
    TAPPER_TEMPLATE("Editor", "%1 / %2 bytes"),
    TAPPER_TEMPLATE("Editor",
                    "layout %1 has no key table: which keys the device presses is unknown"),
    TAPPER_TEMPLATE("Editor", "layout %1 (%2)"),
    TAPPER_TEMPLATE("Editor", "layout %1 (no key table)"),
    TAPPER_TEMPLATE("Editor", "%1 cannot be typed on %2."),
    TAPPER_TEMPLATE("Editor",
                    "%1 cannot be typed on %2. \\xNN writes any byte (NN: two hex digits), "
                    "\\\\ a backslash."),
    TAPPER_TEMPLATE("Editor",
                    "%1 cannot be typed on %2. %3: \\ starts an escape: write \\\\ for a "
                    "backslash or \\xNN for a byte (NN: two hex digits)."),
    TAPPER_TEMPLATE("Editor",
                    "%1: \\ starts an escape: write \\\\ for a backslash or \\xNN for a byte "
                    "(NN: two hex digits)."),
    // Key probing and recording (keyboard_layout_choice, key_capture, record_texts, type_text).
    TAPPER_TEMPLATE("KeyProbing",
                    "Keyboard layout changed to: %1. Please save to button mem for temporary or "
                    "to flash for permanent change."),
    TAPPER_TEMPLATE("KeyProbing", "button_dataCode=0x%1   English keyboard key: %2"),
    TAPPER_TEMPLATE("Recording", "%1 free"),
    TAPPER_TEMPLATE("Recording", "%1 free, %2 missing"),
    TAPPER_TEMPLATE("Recording", "%1 command for list %2. %3"),
    TAPPER_TEMPLATE("Recording", "%1 commands for list %2. %3"),
    TAPPER_TEMPLATE("Recording", "Insert at idx %1: %2. Replace the list: %3."),
    TAPPER_TEMPLATE("Recording", "Insert: no command selected. Replace the list: %1."),
    TAPPER_TEMPLATE("Recording", "They do not fit at idx %1 even without delays."),
    TAPPER_TEMPLATE("Recording", "They do not fit in the list even without delays."),
    TAPPER_TEMPLATE("Recording", "To make them fit at idx %1: %2."),
    TAPPER_TEMPLATE("Recording", "To make them fit in the list: %1."),
    TAPPER_TEMPLATE("Recording", "Text not taken: %1"),
    TAPPER_TEMPLATE("Recording", "Text not taken: there is nothing to type."),
    TAPPER_TEMPLATE("Recording",
                    "Text not taken: a string can hold at most %1 bytes, the text makes %2."),
    TAPPER_TEMPLATE("Recording",
                    "Text not taken: each of the %1 strings in use holds text or is typed or sent "
                    "by a command."),
};
}  // namespace

// The view stays valid for the whole run, because the array it shows has static storage.
std::span<const std::string_view> coreTextContexts() {
    return contexts;
}

// The span's length is the number of entries deduced for `templates`, so adding an entry needs no
// other change here.
std::span<const UiText> coreTextTemplates() {
    return templates;
}
