#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "traced_device_session.h"
#include "editor/pin_editor.h"

// A pin editor over a reset configuration, writing through a traced link to a virtual device.
// The pin window's own status texts go into the trace as "pin status: ...".
class PinEditorFixture : public ::testing::Test, protected TracedDeviceSession {
  protected:
    PinEditorFixture() {
        config.resetConfig();
        editor.PinsToGrid();
    }

    ButtonConfig config;
    bool unflashed = false;
    PinEditor editor{config, protocol, unflashed, [this](std::string_view text) {
                         trace.push_back("pin status: " + std::string(text));
                     }};
};
