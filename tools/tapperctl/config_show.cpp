/*
 * Renders a ButtonConfig for reading, as aligned text or as JSON. showText walks the command lists
 * first, leaving out commands of type CMD_NONE and lists that hold no other command; then it lists
 * the non-empty strings, every pin record, the layout and the polling interval. commandText
 * formats one command line for that walk. showJson builds the same filtered command lists as an
 * array and sets them, with the layout's name, on the object configToJson returns.
 */
#include "config_show.h"

#include <fmt/format.h>
#include <fmt/format.h>

#include "config/command_text.h"
#include "config/command_types.h"
#include "config/pin_field_table.h"
#include "keycodes/code_table_titles.h"
#include "keycodes/interpretation.h"
#include "keycodes/string_text.h"

namespace {

// True as soon as any of the first ACTION_COUNT commands has a type other than CMD_NONE; a list
// for which this is false gets no heading in showText.
bool listInUse(const ActionList& list, const ButtonConfig& cfg) {
    for (int j = 0; j < cfg.ACTION_COUNT; ++j) {
        if (list[j].type != CMD_NONE) {
            return true;
        }
    }
    return false;
}

// A layout number past the end of keyboardLayoutNames yields "unknown layout" instead of indexing
// out of range.
std::string layoutName(std::uint8_t layout) {
    return layout < keyboardLayoutNames.size() ? std::string(keyboardLayoutNames[layout])
                                               : "unknown layout";
}

// One " name=value" pair per entry of pinFields, in the table's order, each value read through the
// field's own getter; the leading space separates the first pair from the pin's index.
std::string pinText(const BtnPin& pin) {
    std::string text;
    for (const PinField& field : pinFields) {
        text += fmt::format(" {}={}", field.name, field.get(pin));
    }
    return text;
}

}  // namespace

std::string commandText(const Action& action, const ButtonConfig& cfg) {
    // The type is padded to 15 columns and each data word to 16, so commands line up under each
    // other; every one of the DATA_COUNT words is shown, whether the type uses it or not.
    std::string text = fmt::format("{:<15}", typeText(action.type));
    for (int d = 0; d < cfg.DATA_COUNT; ++d) {
        text += fmt::format(" {:<16}", wordText(action.data[d]));
    }
    return text + " " + interpretAction(action, cfg);
}

std::string showText(const ButtonConfig& cfg) {
    std::string text = fmt::format("Command lists: {} lists of {} commands, {} data words\n",
                                   cfg.ACTLIST_COUNT, cfg.ACTION_COUNT, cfg.DATA_COUNT);
    for (int i = 0; i < cfg.ACTLIST_COUNT; ++i) {
        if (!listInUse(cfg.lists[i], cfg)) {
            continue;
        }
        text += fmt::format("List {}\n", i);
        for (int j = 0; j < cfg.ACTION_COUNT; ++j) {
            if (cfg.lists[i][j].type != CMD_NONE) {
                // The index is the command's position in its list, so positions of CMD_NONE
                // commands show up as gaps in the numbering.
                text += fmt::format("  {:>2}  {}\n", j, commandText(cfg.lists[i][j], cfg));
            }
        }
    }
    text += fmt::format("Strings: {}\n", cfg.strLst_Count);
    for (int k = 0; k < cfg.strLst_Count; ++k) {
        // Empty strings still count in the header's total but get no line.
        if (!cfg.strings[k].empty()) {
            text +=
                fmt::format("  {:>2}  \"{}\"\n", k, stringText(cfg.strings[k], cfg.keyboardLayout));
        }
    }
    text += fmt::format("Pins: {}\n", cfg.btnPinsCnt);
    for (int k = 0; k < cfg.btnPinsCnt; ++k) {
        text += fmt::format("  {:>2} {}\n", k, pinText(cfg.pins[k]));
    }
    text +=
        fmt::format("Keyboard layout: {} {}\n", cfg.keyboardLayout, layoutName(cfg.keyboardLayout));
    text += fmt::format("Button state polling interval: {} ms\n", cfg.buttonStatePollingInterval);
    return text;
}

Json showJson(const ButtonConfig& cfg) {
    Json lists = Json::array();
    for (int i = 0; i < cfg.ACTLIST_COUNT; ++i) {
        Json commands = Json::array();
        for (int j = 0; j < cfg.ACTION_COUNT; ++j) {
            const Action& action = cfg.lists[i][j];
            if (action.type == CMD_NONE) {
                continue;
            }
            Json words = Json::array();
            for (int d = 0; d < cfg.DATA_COUNT; ++d) {
                words.push_back(wordText(action.data[d]));
            }
            commands.push_back(Json{{"position", j},
                                    {"type", typeText(action.type)},
                                    {"data", words},
                                    {"interpretation", interpretAction(action, cfg)}});
        }
        // A list whose commands were all CMD_NONE is left out, as in the text view.
        if (!commands.empty()) {
            lists.push_back(Json{{"list", i}, {"commands", commands}});
        }
    }
    // Assigning these two keys replaces any value configToJson put under the same names.
    Json json = configToJson(cfg);
    json["commandLists"] = lists;
    json["keyboardLayoutName"] = layoutName(cfg.keyboardLayout);
    return json;
}
