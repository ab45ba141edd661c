#pragma once

#include <cstdint>
#include <optional>

// What the system's keyboard hook reports for one key going down or up.
struct KeyHookEvent {
    std::uint32_t scanCode = 0;  // set-1 make code
    bool extended = false;       // E0-prefixed
    bool keyUp = false;
    // The window system's time of the event in milliseconds; 0 when it gives none.
    std::uint32_t time = 0;
};

// The scan-code word that the hidRawTable rows carry.
inline std::uint16_t scanCodeWord(const KeyHookEvent& event) {
    const auto low = static_cast<std::uint16_t>(event.scanCode & 0xFFFF);
    return event.extended ? static_cast<std::uint16_t>(low | 0x8000) : low;
}

// The event the Windows hook would report for a scan-code word.
inline KeyHookEvent keyHookEventFromWord(std::uint16_t word, bool keyUp, std::uint32_t time = 0) {
    return {static_cast<std::uint32_t>(word & 0x7FFF), (word & 0x8000) != 0, keyUp, time};
}

// The scan-code word of a Linux input event code; none for a key the table does not know.
std::optional<std::uint16_t> scanCodeFromEvdev(std::uint32_t evdev);

// X11 and Wayland key codes are the Linux input event codes plus 8.
inline std::optional<std::uint16_t> scanCodeFromXkbKeycode(std::uint32_t keycode) {
    if (keycode < 8) {
        return std::nullopt;
    }
    return scanCodeFromEvdev(keycode - 8);
}
