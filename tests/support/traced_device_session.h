#pragma once

#include <memory>

#include "device/device_protocol.h"
#include "device/device_session.h"
#include "device/virtual_device_link.h"
#include "device_doubles.h"
#include "log_capture.h"

// A connected session whose link leads through a tracing link to a virtual device, with the
// protocol on top and its effects recorded into the same trace.
struct TracedDeviceSession {
    TracedDeviceSession() { connectTo(std::make_unique<VirtualDeviceLink>(device)); }

    void connectTo(std::unique_ptr<SerialLink> inner) {
        // A link that does not open is kept too: it stands for a device that has gone away.
        [[maybe_unused]] const LinkResult opened = inner->Open("test port");
        auto tracing = std::make_unique<TracingLink>(std::move(inner), trace);
        link = tracing.get();
        session.link = std::move(tracing);
        session.connected = true;
    }

    LogCapture log;
    std::shared_ptr<VirtualDevice> device = std::make_shared<VirtualDevice>();
    Trace trace;
    RecordingEffects effects{trace};
    DeviceSession session;
    TracingLink* link = nullptr;
    DeviceProtocol protocol{session, effects};
};
