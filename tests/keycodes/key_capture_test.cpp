/*
 * Tests KeyCapture, which turns scan-code key events into memo lines giving each new key's
 * button_dataCode and English key name, and keeps the combination. pressedKeys holds the usages of
 * up to six held keys, and capturedKeys gets the combination once keys are released, with 0x8000
 * appended as release-all after the last key goes up. The fixture applies each returned MemoUpdate
 * as the window would, clearing the memo when replace is set before appending lines. Tests cover
 * repeats, AltGr's pair of events, unknown codes, a seventh key, stray releases and starting a
 * fresh combination.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keycodes/key_capture.h"

namespace {

constexpr std::uint16_t LEFT_CTRL = 0x001D;
constexpr std::uint16_t KEY_A = 0x001E;
constexpr std::uint16_t KEY_B = 0x0030;
// AltGr arrives as two events, 0x021D and then the extended Alt word 0x8038.
constexpr std::uint16_t ALT_GR_CTRL = 0x021D;
constexpr std::uint16_t ALT_GR_ALT = 0x8038;
constexpr std::uint16_t BACKSLASH = 0x002B;

// 0x2000 is LEFT_CTRL's Ctrl-flagged code, and 0x4004 is the raw code of usage 0x04, the A key.
const std::string ctrlLine = "button_dataCode=0x2000   English keyboard key: LEFT_CTRL";
const std::string aLine = "button_dataCode=0x4004   English keyboard key: aA";

// Keeps the memo as the window would.
class KeyCaptureTest : public ::testing::Test {
  protected:
    void press(std::uint16_t scan) { apply(capture.keyEvent(scan, false)); }
    void release(std::uint16_t scan) { apply(capture.keyEvent(scan, true)); }
    void apply(const std::optional<MemoUpdate>& update) {
        // An empty result means the event changes nothing shown.
        if (!update) {
            return;
        }
        if (update->replace) {
            memo.clear();
        }
        memo.insert(memo.end(), update->lines.begin(), update->lines.end());
    }

    KeyCapture capture;
    std::vector<std::string> memo;
};

TEST_F(KeyCaptureTest, CtrlAThenReleaseListsCodesAndCapturesTheCombination) {
    press(LEFT_CTRL);
    EXPECT_EQ(memo, (std::vector<std::string>{ctrlLine}));
    press(KEY_A);
    EXPECT_EQ(memo, (std::vector<std::string>{ctrlLine, aLine}));
    release(KEY_A);
    EXPECT_EQ(memo.size(), 2u);
    release(LEFT_CTRL);
    EXPECT_EQ(memo, (std::vector<std::string>{ctrlLine, aLine, releaseAllKeysLine}));
    // 0xE0 is left Ctrl and 0x04 is A, followed by the 0x8000 release-all marker; pressedKeys is
    // empty again once every key is up.
    EXPECT_EQ(capture.capturedKeys, (std::array<std::uint16_t, 7>{0xE0, 0x04, 0x8000, 0, 0, 0, 0}));
    EXPECT_EQ(capture.pressedKeys, (std::array<std::uint16_t, 6>{}));
}

TEST_F(KeyCaptureTest, KeyRepeatChangesNothing) {
    press(LEFT_CTRL);
    press(KEY_A);
    const auto pressed = capture.pressedKeys;
    // A repeated press of a held key gives no update and leaves pressedKeys alone.
    EXPECT_FALSE(capture.keyEvent(KEY_A, false));
    EXPECT_FALSE(capture.keyEvent(LEFT_CTRL, false));
    EXPECT_EQ(capture.pressedKeys, pressed);
    EXPECT_EQ(memo.size(), 2u);
}

TEST_F(KeyCaptureTest, AltGrIsListedOnceByItsCtrlEvent) {
    press(ALT_GR_CTRL);
    // The Alt event after AltGr's Ctrl event adds no line, and the one line shows 0x2006.
    press(ALT_GR_ALT);
    EXPECT_EQ(memo,
              (std::vector<std::string>{"button_dataCode=0x2006   English keyboard key: ALT_GR"}));
}

TEST_F(KeyCaptureTest, BackslashHasNoName) {
    press(BACKSLASH);
    EXPECT_EQ(memo, (std::vector<std::string>{"button_dataCode=0x4031   English keyboard key: "}));
}

TEST_F(KeyCaptureTest, UnknownScanCodesAreIgnored) {
    // 0x8038 alone, without the preceding 0x021D, counts as unknown too, like the two codes no
    // table holds.
    for (std::uint16_t scan :
         {std::uint16_t{0x8038}, std::uint16_t{0x7FFF}, std::uint16_t{0x80FF}}) {
        EXPECT_FALSE(capture.keyEvent(scan, false)) << scan;
        EXPECT_FALSE(capture.keyEvent(scan, true)) << scan;
    }
    EXPECT_TRUE(memo.empty());
}

TEST_F(KeyCaptureTest, ASeventhKeyIsNotRecordedAndAllSixCapturedLeaveNoRoomForReleaseAll) {
    const std::uint16_t keys[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16};
    for (std::uint16_t k : keys) {
        press(k);
    }
    EXPECT_EQ(memo.size(), 6u);
    // Scan codes 0x10 to 0x15 become usages 0x14 to 0x1C; the seventh, 0x16, finds no free slot
    // and gets no line.
    EXPECT_EQ(capture.pressedKeys,
              (std::array<std::uint16_t, 6>{0x14, 0x1A, 0x08, 0x15, 0x17, 0x1C}));
    for (std::uint16_t k : keys) {
        release(k);
    }
    EXPECT_EQ(memo.back(), releaseAllKeysLine);
    EXPECT_EQ(memo.size(), 7u) << "the unrecorded seventh key's release adds nothing";
    // Six keys fill slots 0 to 5, and the seventh slot stays 0 instead of taking 0x8000.
    EXPECT_EQ(capture.capturedKeys,
              (std::array<std::uint16_t, 7>{0x14, 0x1A, 0x08, 0x15, 0x17, 0x1C, 0}));
}

// The Enter that closed a message box comes up in the probing window without its press.
TEST_F(KeyCaptureTest, AReleaseWhosePressWasNotSeenAddsNothing) {
    // A release with no press seen gives no update and captures nothing.
    EXPECT_FALSE(capture.keyEvent(KEY_A, true));
    EXPECT_EQ(capture.capturedKeys, (std::array<std::uint16_t, 7>{}));

    press(LEFT_CTRL);
    EXPECT_FALSE(capture.keyEvent(KEY_A, true));
    EXPECT_EQ(capture.capturedKeys, (std::array<std::uint16_t, 7>{}));
    release(LEFT_CTRL);
    // A's stray release while Ctrl is held leaves A out, so the capture is just Ctrl and then
    // 0x8000.
    EXPECT_EQ(memo, (std::vector<std::string>{ctrlLine, releaseAllKeysLine}));
    EXPECT_EQ(capture.capturedKeys, (std::array<std::uint16_t, 7>{0xE0, 0x8000, 0, 0, 0, 0, 0}));

    EXPECT_FALSE(capture.keyEvent(LEFT_CTRL, true)) << "a second release of the same key";
    EXPECT_EQ(memo.size(), 2u);
}

TEST_F(KeyCaptureTest, APressAfterACaptureStartsAFreshCombination) {
    press(LEFT_CTRL);
    release(LEFT_CTRL);
    // The first press after a finished capture replaces the memo and empties capturedKeys.
    press(KEY_B);
    EXPECT_EQ(memo,
              (std::vector<std::string>{"button_dataCode=0x4005   English keyboard key: bB"}));
    EXPECT_EQ(capture.capturedKeys, (std::array<std::uint16_t, 7>{}));
}

TEST_F(KeyCaptureTest, TheFirstReleaseFreezesTheCombinationWhileOthersAreHeld) {
    press(LEFT_CTRL);
    press(KEY_A);
    press(KEY_B);
    release(KEY_B);
    release(KEY_A);
    // Once B and A are up, the capture already holds all three keys though Ctrl is still held;
    // 0x8000 follows only when the last key is released.
    EXPECT_EQ(capture.capturedKeys, (std::array<std::uint16_t, 7>{0xE0, 0x04, 0x05, 0, 0, 0, 0}));
    EXPECT_EQ(capture.pressedKeys, (std::array<std::uint16_t, 6>{0xE0, 0, 0, 0, 0, 0}));
    release(LEFT_CTRL);
    EXPECT_EQ(capture.capturedKeys,
              (std::array<std::uint16_t, 7>{0xE0, 0x04, 0x05, 0x8000, 0, 0, 0}));
}

}  // namespace
