#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/button_config.h"

// One key going down or up in a recording: its keyboard code word (a release carries
// KEY_FLAG_RELEASE; the release that leaves every key up is RELEASE_ALL_KEYS) and when it
// happened, in milliseconds since the recording started.
struct RecordedKey {
    std::uint16_t word = 0;
    std::int64_t ms = 0;

    bool operator==(const RecordedKey&) const = default;
};

inline constexpr std::int64_t ESCAPE_HOLD_TO_STOP_MS = 1000;

// Records the keys the keyboard hook reports, with the time of each from its clock.
class KeyRecorder {
  public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<std::int64_t()>;

    KeyRecorder();
    explicit KeyRecorder(Clock clock);

    void setClock(Clock clock);
    // Forgets the last recording and starts a new one.
    void start();
    // Ends the recording; keys still held then are released by a closing RELEASE_ALL_KEYS.
    void stop();
    // Ends the recording when Escape has been held for ESCAPE_HOLD_TO_STOP_MS; that Escape is
    // then no part of it. True when it ended.
    bool stopIfEscapeHeld();
    bool recording() const { return recording_; }

    // A key event as the hook reports it, with the window system's time of it (0: none); true
    // when the recording changed. Keys no table knows, presses of a key already held (key
    // repeat) and releases whose press was not recorded (the key that started the recording) are
    // left out. A release and a press of the same key at the same system time are a key repeat
    // that was not marked as one: the release is taken back.
    bool keyEvent(std::uint16_t scanWord, bool keyUp, std::uint32_t systemTime = 0);
    // The Escape key went down as the last recorded event and is still held.
    bool escapeDown() const;

    const std::vector<RecordedKey>& keys() const { return keys_; }

  private:
    std::int64_t now() const;
    bool takeBackRepeatedRelease(std::uint16_t usage, std::uint32_t systemTime);

    Clock clock_;
    bool recording_ = false;
    std::int64_t startMs_ = 0;
    std::vector<RecordedKey> keys_;
    std::vector<std::uint16_t> held_;  // HID usages
    // The last recorded release, while it is the last recorded key.
    struct Release {
        std::uint16_t usage = 0;
        std::uint32_t systemTime = 0;
    };
    std::optional<Release> lastRelease_;
};

// The lines that show recorded key `index` as it joins the sequence: the pause before it as
// "Delay %d milliseconds" (none before the first key or without a pause), then the key's name as
// the command interpretation names keyboard words.
std::vector<std::string> recordedKeyLines(const std::vector<RecordedKey>& keys, std::size_t index,
                                          const ButtonConfig& config);
