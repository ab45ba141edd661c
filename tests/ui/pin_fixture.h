#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "device/device_protocol.h"
#include "device/virtual_device_link.h"
#include "device_doubles.h"
#include "ui/pin_editor.h"

// A pin editor over a reset configuration, writing through a traced link to a virtual device.
// The pin window's own status texts go into the trace as "pin status: ...".
class PinEditorFixture : public ::testing::Test {
  protected:
    PinEditorFixture() {
        config.resetConfig();
        auto inner = std::make_unique<VirtualDeviceLink>(device);
        inner->Open("test port");
        auto tracing = std::make_unique<TracingLink>(std::move(inner), trace);
        link = tracing.get();
        session.link = std::move(tracing);
        session.connected = true;
        editor.PinsToGrid();
    }

    LogCapture log;
    ButtonConfig config;
    std::shared_ptr<VirtualDevice> device = std::make_shared<VirtualDevice>();
    Trace trace;
    RecordingEffects effects{trace};
    DeviceSession session;
    TracingLink* link = nullptr;
    DeviceProtocol protocol{session, effects};
    bool unflashed = false;
    PinEditor editor{config, protocol, unflashed, [this](std::string_view text) {
                         trace.push_back("pin status: " + std::string(text));
                     }};
};
