#include "keycodes/key_capture_gate.h"

#include <algorithm>

bool KeyCaptureGate::held(std::uint16_t word) const {
    return std::find(taken_.begin(), taken_.end(), word) != taken_.end();
}

bool KeyCaptureGate::leavesCaptureArea(std::uint16_t word) const {
    return word == TAB && (held(LEFT_CTRL) || held(RIGHT_CTRL));
}

bool KeyCaptureGate::take(std::uint16_t word, bool keyUp, bool inCaptureArea) {
    if (keyUp) {
        const auto found = std::find(taken_.begin(), taken_.end(), word);
        if (found == taken_.end()) {
            return false;
        }
        taken_.erase(found);
        return true;
    }
    if (held(word)) {
        return true;  // a repeat of a captured key
    }
    if (!inCaptureArea || leavesCaptureArea(word)) {
        return false;
    }
    taken_.push_back(word);
    return true;
}
