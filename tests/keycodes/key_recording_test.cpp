#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keycodes/key_recording.h"
#include "record_test_keys.h"

namespace {

constexpr std::uint16_t UNKNOWN_SCAN = 0x8038;

class KeyRecorderTest : public ::testing::Test {
  protected:
    KeyRecorderTest() : recorder([this] { return now; }) {
        now = 5000;
        recorder.start();
    }
    bool at(std::int64_t ms, std::uint16_t scan, bool up) {
        now = 5000 + ms;
        return recorder.keyEvent(scan, up);
    }
    bool stopsWithEscapeAt(std::int64_t ms) {
        now = 5000 + ms;
        return recorder.stopIfEscapeHeld();
    }

    std::int64_t now = 0;
    KeyRecorder recorder;
};

TEST_F(KeyRecorderTest, RecordsWordsWithTheirTimeSinceTheStart) {
    EXPECT_TRUE(at(10, SCAN_LEFT_CTRL, false));
    EXPECT_TRUE(at(60, SCAN_A, false));
    EXPECT_TRUE(at(90, SCAN_A, true));
    EXPECT_TRUE(at(140, SCAN_LEFT_CTRL, true));
    EXPECT_EQ(recorder.keys(),
              (std::vector<RecordedKey>{{0x2000, 10}, {0x4004, 60}, {0xC004, 90}, {0x8000, 140}}));
}

TEST_F(KeyRecorderTest, LeavesOutWhatIsNoKeyChange) {
    EXPECT_FALSE(at(0, SCAN_A, true)) << "released, but pressed before the start";
    EXPECT_FALSE(at(5, UNKNOWN_SCAN, false)) << "no table knows it";
    EXPECT_TRUE(at(10, SCAN_B, false));
    EXPECT_FALSE(at(40, SCAN_B, false)) << "key repeat";
    recorder.stop();
    EXPECT_FALSE(recorder.recording());
    EXPECT_FALSE(at(50, SCAN_A, false)) << "after the stop";
    EXPECT_EQ(recorder.keys(), (std::vector<RecordedKey>{{0x4005, 10}, {0x8000, 10}}));
}

TEST_F(KeyRecorderTest, StartingAgainForgetsTheLastRecording) {
    at(10, SCAN_A, false);
    recorder.stop();
    recorder.start();
    EXPECT_TRUE(recorder.keys().empty());
    EXPECT_FALSE(at(20, SCAN_A, true)) << "held before the new start";
}

TEST_F(KeyRecorderTest, EscapeHeldForASecondStopsAndIsNoPartOfTheRecording) {
    at(0, SCAN_A, false);
    at(50, SCAN_A, true);
    at(500, SCAN_ESCAPE, false);
    EXPECT_TRUE(recorder.escapeDown());
    EXPECT_FALSE(stopsWithEscapeAt(1499));
    EXPECT_TRUE(recorder.recording());
    EXPECT_TRUE(stopsWithEscapeAt(1500));
    EXPECT_FALSE(recorder.recording());
    EXPECT_EQ(recorder.keys(), (std::vector<RecordedKey>{{0x4004, 0}, {0x8000, 50}}));
}

TEST_F(KeyRecorderTest, EscapeHeldReleasesTheKeysHeldWithIt) {
    at(0, SCAN_LEFT_CTRL, false);
    at(100, SCAN_ESCAPE, false);
    EXPECT_TRUE(stopsWithEscapeAt(1100));
    EXPECT_EQ(recorder.keys(), (std::vector<RecordedKey>{{0x2000, 0}, {0x8000, 100}}));
}

TEST_F(KeyRecorderTest, EscapeTappedIsRecorded) {
    at(0, SCAN_ESCAPE, false);
    at(200, SCAN_ESCAPE, true);
    EXPECT_FALSE(recorder.escapeDown());
    EXPECT_FALSE(stopsWithEscapeAt(5000));
    EXPECT_EQ(recorder.keys(), (std::vector<RecordedKey>{{0x4029, 0}, {0x8000, 200}}));
}

// X11 may report a held key as releases and presses at one system time, unmarked as repeats.
TEST_F(KeyRecorderTest, AReleaseAndPressAtOneSystemTimeAreARepeat) {
    now = 5000;
    EXPECT_TRUE(recorder.keyEvent(SCAN_A, false, 700));
    for (std::uint32_t t = 1360; t < 1600; t += 40) {
        now = 5000 + t - 700;
        EXPECT_TRUE(recorder.keyEvent(SCAN_A, true, t));
        EXPECT_TRUE(recorder.keyEvent(SCAN_A, false, t));
    }
    EXPECT_EQ(recorder.keys(), (std::vector<RecordedKey>{{0x4004, 0}}));
    now = 6000;
    EXPECT_TRUE(recorder.keyEvent(SCAN_A, true, 1700));
    EXPECT_TRUE(recorder.keyEvent(SCAN_A, false, 1790)) << "pressed again by the user";
    now = 6100;
    EXPECT_TRUE(recorder.keyEvent(SCAN_A, true, 0));
    EXPECT_TRUE(recorder.keyEvent(SCAN_A, false, 0)) << "no system time: no repeat";
    EXPECT_EQ(recorder.keys(),
              (std::vector<RecordedKey>{
                  {0x4004, 0}, {0x8000, 1000}, {0x4004, 1000}, {0x8000, 1100}, {0x4004, 1100}}));
}

TEST_F(KeyRecorderTest, EscapeHeldWithUnmarkedRepeatsStillStops) {
    now = 5000;
    recorder.keyEvent(SCAN_ESCAPE, false, 100);
    now = 5700;
    recorder.keyEvent(SCAN_ESCAPE, true, 800);
    recorder.keyEvent(SCAN_ESCAPE, false, 800);
    EXPECT_TRUE(recorder.escapeDown());
    EXPECT_TRUE(stopsWithEscapeAt(1000));
    EXPECT_TRUE(recorder.keys().empty());
}

TEST_F(KeyRecorderTest, AKeyPressedAfterEscapeKeepsTheRecordingGoing) {
    at(0, SCAN_ESCAPE, false);
    at(300, SCAN_A, false);
    EXPECT_FALSE(recorder.escapeDown());
    EXPECT_FALSE(stopsWithEscapeAt(2000));
}

TEST(RecordedKeyLinesTest, EachKeyIsNamedAfterThePauseBeforeIt) {
    const std::vector<RecordedKey> keys = recorded(
        {down(SCAN_LEFT_SHIFT, 0), down(SCAN_A, 0), up(SCAN_LEFT_SHIFT, 120), up(SCAN_A, 180)});
    const ButtonConfig config;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::vector<std::string> more = recordedKeyLines(keys, i, config);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(lines[0].starts_with("KEY_LEFT_SHIFT")) << lines[0];
    EXPECT_EQ(lines[1], "a|A");
    EXPECT_EQ(lines[2], "Delay 120 milliseconds");
    EXPECT_TRUE(lines[3].starts_with("KEY_LEFT_SHIFT")) << lines[3];
    EXPECT_TRUE(lines[3].ends_with("(RELEASE)")) << lines[3];
    EXPECT_EQ(lines[4], "Delay 60 milliseconds");
    EXPECT_EQ(lines[5], "RELEASE_ALL_KEYS");
}

}  // namespace
