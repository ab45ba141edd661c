/*
 * Decides for each key event whether the key probing window captures it. taken_ holds the scan
 * words whose presses were captured, so that their repeats and their releases go the same way as
 * the press did.
 */
#include "keycodes/key_capture_gate.h"

#include <algorithm>

bool KeyCaptureGate::held(std::uint16_t word) const {
    return std::find(taken_.begin(), taken_.end(), word) != taken_.end();
}

KeyGate KeyCaptureGate::classify(std::uint16_t word, bool keyUp, bool inCaptureArea) {
    if (keyUp) {
        const auto found = std::find(taken_.begin(), taken_.end(), word);
        if (found == taken_.end()) {
            return KeyGate::Pass;
        }
        // The word is forgotten here, so its next press is judged afresh by where the focus is.
        taken_.erase(found);
        return KeyGate::Capture;
    }
    if (held(word)) {
        return KeyGate::Capture;  // a repeat of a captured key
    }
    if (!inCaptureArea) {
        return KeyGate::Pass;
    }
    // On Ctrl+Tab the held Ctrl words are dropped, and their later releases then pass instead of
    // being captured.
    if (word == TAB && (held(LEFT_CTRL) || held(RIGHT_CTRL))) {
        std::erase(taken_, LEFT_CTRL);
        std::erase(taken_, RIGHT_CTRL);
        return KeyGate::Leave;
    }
    taken_.push_back(word);
    return KeyGate::Capture;
}
