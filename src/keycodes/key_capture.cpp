/*
 * Turns scan-code key events into updates of the held-key list and keeps the combination captured
 * at its first release. keyEvent maps the scan word to its hidRawTable row and hands the usage to
 * keyDown or keyUp. Both of these work on the public pressedKeys and capturedKeys arrays, and
 * clear empties both. A press puts the usage into a free slot and resends every held key. The
 * first release copies the held set into capturedKeys, and the release that leaves no key held
 * adds the 0x8000 marker.
 */
#include "keycodes/key_capture.h"

#include <algorithm>

#include "keycodes/key_code_lookup.h"
#include "keycodes/key_code_names.h"
#include "logging/printf_text.h"

// The code word is shown in hex: for example usage 0x04 gives 0x4004, with KEY_FLAG_RAW added by
// hidUsageToKeyboardCode, followed by the physical key's name.
std::string heldKeyLine(std::uint16_t usage) {
    return printfText("button_dataCode=0x%X   English keyboard key: %s",
                      hidUsageToKeyboardCode(usage), hidUsageName(usage));
}

std::optional<MemoUpdate> KeyCapture::keyEvent(std::uint16_t scanWord, bool keyUp) {
    const ms_hid_entry_type* row = findHidEntryByScanCode(scanWord);
    if (row == nullptr) {
        return std::nullopt;
    }
    // The parameter keyUp hides the member function of the same name, so the member is reached
    // through this.
    return keyUp ? this->keyUp(row->usage) : keyDown(row->usage);
}

void KeyCapture::clear() {
    pressedKeys.fill(0);
    capturedKeys.fill(0);
}

std::optional<MemoUpdate> KeyCapture::keyUp(std::uint16_t usage) {
    // A key pressed elsewhere (the Enter that closed a message box) is no part of a combination.
    if (std::find(pressedKeys.begin(), pressedKeys.end(), usage) == pressedKeys.end()) {
        return std::nullopt;
    }
    // Only the first release of a combination fills capturedKeys; later releases leave it as it
    // is, so pressing A and B and releasing B then A keeps both.
    if (capturedKeys[0] == 0) {
        std::copy(pressedKeys.begin(), pressedKeys.end(), capturedKeys.begin());
    }
    std::replace(pressedKeys.begin(), pressedKeys.end(), usage, std::uint16_t{0});
    const auto isFree = [](std::uint16_t slot) { return slot == 0; };
    if (!std::all_of(pressedKeys.begin(), pressedKeys.end(), isFree)) {
        return std::nullopt;
    }
    // The marker takes the first free slot among the first six captured slots.
    const auto capturedEnd = capturedKeys.begin() + PRESSED_SLOTS;
    const auto freeSlot = std::find_if(capturedKeys.begin(), capturedEnd, isFree);
    if (freeSlot != capturedEnd) {
        *freeSlot = 0x8000;
    }
    return MemoUpdate{false, {releaseAllKeysLine}};
}

std::optional<MemoUpdate> KeyCapture::keyDown(std::uint16_t usage) {
    const auto held = std::find(pressedKeys.begin(), pressedKeys.end(), usage);
    const auto freeSlot = std::find(pressedKeys.begin(), pressedKeys.end(), std::uint16_t{0});
    // A press of a key already held (key repeat), or a seventh key while all six slots are taken,
    // changes nothing.
    if (held != pressedKeys.end() || freeSlot == pressedKeys.end()) {
        return std::nullopt;
    }
    *freeSlot = usage;
    // A new press starts a new combination, so the earlier capture is dropped.
    capturedKeys.fill(0);
    MemoUpdate update{true, {}};
    for (std::uint16_t slot : pressedKeys) {
        if (slot != 0) {
            update.lines.push_back(heldKeyLine(slot));
        }
    }
    return update;
}
