#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "device/device_protocol.h"
#include "device/discovery.h"
#include "device/qt/serial/qt_serial_link.h"
#include "device_doubles.h"
#include "vdev_process.h"

// Records like the unit tests' effects, but really waits: the device on the other end of the
// pseudo-terminal needs the time the protocol gives it.
class PacedEffects : public RecordingEffects {
  public:
    using RecordingEffects::RecordingEffects;
    void wait(std::chrono::milliseconds time) override {
        RecordingEffects::wait(time);
        std::this_thread::sleep_for(time);
    }
};

// tapper-vdev on a pseudo-terminal, found by a search over the real Qt serial link.
class E2EFixture : public ::testing::Test {
  protected:
    void start(const std::vector<std::string>& switches = {}) {
        vdev = std::make_unique<VdevProcess>(switches);
        ASSERT_FALSE(vdev->path().empty()) << "tapper-vdev did not report its terminal";
    }

    SearchOutcome search(const std::vector<std::string>& ports) {
        return SearchDevice(
                   session, effects,
                   {.ports = ports, .makeLink = [] { return std::make_unique<QtSerialLink>(); }})
            .outcome;
    }

    void connect() {
        start();
        ASSERT_EQ(search({vdev->path()}), SearchOutcome::DeviceAccepted) << log.dump();
    }

    LogCapture log;
    std::unique_ptr<VdevProcess> vdev;
    Trace trace;
    PacedEffects effects{trace};
    DeviceSession session;
    DeviceProtocol protocol{session, effects};
};
