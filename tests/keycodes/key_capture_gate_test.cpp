#include "keycodes/key_capture_gate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uint16_t A = 0x1E;
constexpr std::uint16_t DOWN = 0x8050;

struct KeyStep {
    std::uint16_t word;
    bool keyUp;
    bool inCaptureArea;
    bool taken;
};

struct GateCase {
    const char* name;
    std::vector<KeyStep> steps;
};

class KeyCaptureGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(KeyCaptureGateTest, TakesWhatTheCaptureAreaGetsAndEveryReleaseOfIt) {
    KeyCaptureGate gate;
    int i = 0;
    for (const KeyStep& step : GetParam().steps) {
        EXPECT_EQ(gate.take(step.word, step.keyUp, step.inCaptureArea), step.taken) << "step " << i;
        ++i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyCaptureGateTest,
    ::testing::Values(
        GateCase{"CaptureArea", {{A, false, true, true}, {A, true, true, true}}},
        GateCase{"AControlOperatedNotCaptured",
                 {{DOWN, false, false, false}, {DOWN, true, false, false}}},
        // The focus moved away while the key was held: its release still ends the capture.
        GateCase{"ReleaseFollowsThePress", {{A, false, true, true}, {A, true, false, true}}},
        // A key pressed on a control and released in the capture area was never captured.
        GateCase{"NoReleaseWithoutPress", {{A, false, false, false}, {A, true, true, false}}},
        GateCase{"RepeatOfACapturedKey",
                 {{A, false, true, true}, {A, false, false, true}, {A, true, false, true}}},
        GateCase{"CtrlTabLeaves",
                 {{KeyCaptureGate::LEFT_CTRL, false, true, true},
                  {KeyCaptureGate::TAB, false, true, false},
                  {KeyCaptureGate::TAB, true, false, false},
                  {KeyCaptureGate::LEFT_CTRL, true, false, true}}},
        GateCase{"RightCtrlTabLeaves",
                 {{KeyCaptureGate::RIGHT_CTRL, false, true, true},
                  {KeyCaptureGate::TAB, false, true, false}}},
        GateCase{
            "TabAloneIsCaptured",
            {{KeyCaptureGate::TAB, false, true, true}, {KeyCaptureGate::TAB, true, true, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
