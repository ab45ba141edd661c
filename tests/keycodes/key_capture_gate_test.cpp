#include "keycodes/key_capture_gate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uint16_t A = 0x1E;
constexpr std::uint16_t DOWN = 0x8050;
constexpr KeyGate C = KeyGate::Capture;
constexpr KeyGate P = KeyGate::Pass;

struct KeyStep {
    std::uint16_t word;
    bool keyUp;
    bool inCaptureArea;
    KeyGate gate;
};

struct GateCase {
    const char* name;
    std::vector<KeyStep> steps;
};

class KeyCaptureGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(KeyCaptureGateTest, CapturesWhatTheCaptureAreaGetsAndEveryReleaseOfIt) {
    KeyCaptureGate gate;
    int i = 0;
    for (const KeyStep& step : GetParam().steps) {
        EXPECT_EQ(gate.classify(step.word, step.keyUp, step.inCaptureArea), step.gate)
            << "step " << i;
        ++i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyCaptureGateTest,
    ::testing::Values(
        GateCase{"CaptureArea", {{A, false, true, C}, {A, true, true, C}}},
        GateCase{"AControlOperatedNotCaptured", {{DOWN, false, false, P}, {DOWN, true, false, P}}},
        // The focus moved away while the key was held: its release still ends the capture.
        GateCase{"ReleaseFollowsThePress", {{A, false, true, C}, {A, true, false, C}}},
        // A key pressed on a control and released in the capture area was never captured.
        GateCase{"NoReleaseWithoutPress", {{A, false, false, P}, {A, true, true, P}}},
        GateCase{"RepeatOfACapturedKey",
                 {{A, false, true, C}, {A, false, false, C}, {A, true, false, C}}},
        GateCase{"CtrlTabLeaves",
                 {{KeyCaptureGate::LEFT_CTRL, false, true, C},
                  {KeyCaptureGate::TAB, false, true, KeyGate::Leave},
                  {KeyCaptureGate::TAB, true, false, P},
                  // The Ctrl of Ctrl+Tab was no key for the capture.
                  {KeyCaptureGate::LEFT_CTRL, true, false, P}}},
        GateCase{"RightCtrlTabLeaves",
                 {{KeyCaptureGate::RIGHT_CTRL, false, true, C},
                  {KeyCaptureGate::TAB, false, true, KeyGate::Leave}}},
        GateCase{"TabAloneIsCaptured",
                 {{KeyCaptureGate::TAB, false, true, C}, {KeyCaptureGate::TAB, true, true, C}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
