/*
 * Records a timed sequence of keyboard code words from hook events. start clears everything and
 * takes the clock's reading as time zero. keyEvent keeps held_ as the set of pressed usages and
 * appends a press word or a release word, using RELEASE_ALL_KEYS when the last key goes up,
 * stamped with now(). It remembers the last release so that a press at the same system time can
 * undo it. stop and stopIfEscapeHeld end the recording and close any keys still held with
 * RELEASE_ALL_KEYS.
 */
#include "keycodes/key_recording.h"

#include <algorithm>
#include <chrono>

#include "keycodes/key_code_lookup.h"
#include "keycodes/key_code_names.h"
#include "logging/printf_text.h"

namespace {

constexpr std::uint16_t HID_USAGE_ESCAPE = 0x29;

std::int64_t steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The default clock is steady_clock, so differences between readings are elapsed milliseconds even
// if the wall clock is changed.
KeyRecorder::KeyRecorder() : clock_(steadyMilliseconds) {}

KeyRecorder::KeyRecorder(Clock clock) : clock_(std::move(clock)) {}

void KeyRecorder::setClock(Clock clock) {
    clock_ = std::move(clock);
}

std::int64_t KeyRecorder::now() const {
    // Time is measured from start(); before any start, startMs_ is 0 and the raw clock value is
    // returned.
    return clock_() - startMs_;
}

void KeyRecorder::start() {
    keys_.clear();
    held_.clear();
    lastRelease_.reset();
    startMs_ = clock_();
    recording_ = true;
}

void KeyRecorder::stop() {
    if (!recording_) {
        return;
    }
    recording_ = false;
    // held_ is only filled by a recorded press, so keys_ is not empty here and back() is valid.
    if (!held_.empty()) {
        // At the time of the last key, so that the release adds no pause of its own.
        keys_.push_back({RELEASE_ALL_KEYS, keys_.back().ms});
        held_.clear();
    }
}

bool KeyRecorder::escapeDown() const {
    return recording_ && !keys_.empty() &&
           keys_.back().word == hidUsageToKeyboardCode(HID_USAGE_ESCAPE) &&
           std::ranges::find(held_, HID_USAGE_ESCAPE) != held_.end();
}

bool KeyRecorder::stopIfEscapeHeld() {
    // Example: Escape pressed at 3000 ms; a call at 3999 returns false and a call at 4000 ends the
    // recording. Any later key event makes Escape no longer the last key, so the recording does
    // not end.
    if (!escapeDown() || now() - keys_.back().ms < ESCAPE_HOLD_TO_STOP_MS) {
        return false;
    }
    const std::int64_t escapeMs = keys_.back().ms;
    // The Escape press is removed from the recording; if other keys are still held, a
    // RELEASE_ALL_KEYS stamped with Escape's time closes them.
    keys_.pop_back();
    std::erase(held_, HID_USAGE_ESCAPE);
    if (!held_.empty()) {
        keys_.push_back({RELEASE_ALL_KEYS, escapeMs});
        held_.clear();
    }
    recording_ = false;
    return true;
}

bool KeyRecorder::takeBackRepeatedRelease(std::uint16_t usage, std::uint32_t systemTime) {
    // A system time of 0 means the hook gave none, so no repeat can be recognized.
    if (!lastRelease_ || systemTime == 0 || lastRelease_->usage != usage ||
        lastRelease_->systemTime != systemTime) {
        return false;
    }
    // lastRelease_ is set only while its release is the last recorded key, so pop_back removes
    // exactly that release. The key becomes held again, and the new press itself is not recorded.
    keys_.pop_back();
    held_.push_back(usage);
    lastRelease_.reset();
    return true;
}

bool KeyRecorder::keyEvent(std::uint16_t scanWord, bool keyUp, std::uint32_t systemTime) {
    const ms_hid_entry_type* row = findHidEntryByScanCode(scanWord);
    if (!recording_ || row == nullptr) {
        return false;
    }
    const std::uint16_t usage = row->usage;
    if (!keyUp && takeBackRepeatedRelease(usage, systemTime)) {
        return true;
    }
    const bool held = std::ranges::find(held_, usage) != held_.end();
    // A press of a held key (keyUp false, held true) and a release of a key not held (keyUp true,
    // held false) are both left out.
    if (keyUp != held) {
        return false;
    }
    std::uint16_t word = hidUsageToKeyboardCode(usage);
    lastRelease_.reset();
    if (keyUp) {
        std::erase(held_, usage);
        word =
            held_.empty() ? RELEASE_ALL_KEYS : static_cast<std::uint16_t>(word | KEY_FLAG_RELEASE);
        lastRelease_ = Release{usage, systemTime};
    } else {
        held_.push_back(usage);
    }
    keys_.push_back({word, now()});
    return true;
}

std::vector<std::string> recordedKeyLines(const std::vector<RecordedKey>& keys, std::size_t index,
                                          const ButtonConfig& config) {
    std::vector<std::string> lines;
    const RecordedKey& key = keys.at(index);
    // A delay line appears only when the time grew; two keys with the same ms get none. keys.at
    // throws std::out_of_range for an index past the end.
    if (index > 0 && key.ms > keys[index - 1].ms) {
        lines.push_back(printfText("Delay %d milliseconds", key.ms - keys[index - 1].ms));
    }
    lines.push_back(keyboardCodeName(key.word, config));
    return lines;
}
