#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "editor/pin_editor.h"
#include "traced_device_session.h"

// A pin editor over a reset configuration, writing through a traced link to a virtual device.
// The pin window's own status texts go into the trace as "pin status: ...".
class PinEditorFixture : public ::testing::Test, protected TracedDeviceSession {
  protected:
    PinEditorFixture() { editor.PinsToGrid(); }

    // Sets the configuration up as a read from the device would.
    template <typename Change>
    void setUp(Change&& change) {
        configEditor.restart(std::forward<Change>(change));
        editor.PinsToGrid();
    }
    const ButtonConfig& config() const { return configEditor.config(); }

    ConfigEditor configEditor;
    PinEditor editor{configEditor, protocol, [this](std::string_view text) {
                         trace.push_back("pin status: " + std::string(text));
                     }};

    bool unflashed() const { return configEditor.unflashedChanges(); }
};
