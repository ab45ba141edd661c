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

    // The session accepts `inner`, as a search accepts a device that identified itself as
    // `identity`.
    void connectTo(std::unique_ptr<SerialLink> inner, DeviceIdentity identity = {}) {
        // A link that does not open is kept too: it stands for a device that has gone away.
        [[maybe_unused]] const LinkResult opened = inner->Open("test port");
        auto tracing = std::make_unique<TracingLink>(std::move(inner), trace);
        link = tracing.get();
        session.accept(std::move(tracing), std::move(identity));
    }
    // Connected anew to the same device, as a reconnect finds it.
    void reconnect(DeviceIdentity identity = {}) {
        connectTo(std::make_unique<VirtualDeviceLink>(device), std::move(identity));
    }
    void disconnect() {
        session.disconnect();
        link = nullptr;
    }

    LogCapture log;
    std::shared_ptr<VirtualDevice> device = std::make_shared<VirtualDevice>();
    Trace trace;
    RecordingEffects effects{trace};
    DeviceSession session;
    TracingLink* link = nullptr;
    DeviceProtocol protocol{session, effects};
};
