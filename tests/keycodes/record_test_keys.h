#pragma once

#include <cstdint>
#include <vector>

#include "keycodes/key_recording.h"

// Scan-code words as the keyboard hook reports them.
inline constexpr std::uint16_t SCAN_ESCAPE = 0x0001;
inline constexpr std::uint16_t SCAN_TAB = 0x000F;
inline constexpr std::uint16_t SCAN_Q = 0x0010;
inline constexpr std::uint16_t SCAN_LEFT_CTRL = 0x001D;
inline constexpr std::uint16_t SCAN_A = 0x001E;
inline constexpr std::uint16_t SCAN_LEFT_SHIFT = 0x002A;
inline constexpr std::uint16_t SCAN_C = 0x002E;
inline constexpr std::uint16_t SCAN_V = 0x002F;
inline constexpr std::uint16_t SCAN_B = 0x0030;
inline constexpr std::uint16_t SCAN_LEFT_ALT = 0x0038;
inline constexpr std::uint16_t SCAN_ALT_GR_CTRL = 0x021D;
inline constexpr std::uint16_t SCAN_ALT_GR_ALT = 0x8038;

struct HookEvent {
    std::uint16_t scan = 0;
    bool up = false;
    std::int64_t ms = 0;
};

inline HookEvent down(std::uint16_t scan, std::int64_t ms) {
    return {scan, false, ms};
}
inline HookEvent up(std::uint16_t scan, std::int64_t ms) {
    return {scan, true, ms};
}

// What a recorder makes of `events`, each at its time.
inline std::vector<RecordedKey> recorded(const std::vector<HookEvent>& events) {
    std::int64_t now = 0;
    KeyRecorder recorder([&now] { return now; });
    recorder.start();
    for (const HookEvent& e : events) {
        now = e.ms;
        recorder.keyEvent(e.scan, e.up);
    }
    recorder.stop();
    return recorder.keys();
}

// Ctrl+C, a pause, Alt+Tab, Ctrl+V, typed at 80 ms a key.
inline std::vector<HookEvent> copySwitchPaste() {
    return {down(SCAN_LEFT_CTRL, 0), down(SCAN_C, 80),          up(SCAN_C, 160),
            up(SCAN_LEFT_CTRL, 240), down(SCAN_LEFT_ALT, 1040), down(SCAN_TAB, 1120),
            up(SCAN_TAB, 1200),      up(SCAN_LEFT_ALT, 1280),   down(SCAN_LEFT_CTRL, 1580),
            down(SCAN_V, 1660),      up(SCAN_V, 1740),          up(SCAN_LEFT_CTRL, 1820)};
}
