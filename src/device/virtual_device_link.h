#pragma once

#include <memory>
#include <string>

#include "device/serial_link.h"
#include "device/virtual_device.h"
#include "logging/ui_text.h"

inline constexpr std::string_view DEMO_PORT_NAME = TAPPER_TR("Device", "virtual device");

// A serial link wired in-process to a VirtualDevice: what is sent reaches the device at once,
// and its answers are there to receive at once. Nothing here sleeps.
class VirtualDeviceLink : public SerialLink {
  public:
    // The link keeps the device for its lifetime.
    explicit VirtualDeviceLink(std::shared_ptr<VirtualDevice> device);

    LinkResult Open(const std::string& port) override;
    LinkResult Configure(const LineSettings& settings) override;
    LinkResult Send(std::string_view data, std::chrono::milliseconds deadline) override;
    Received ReceiveAvailable(std::chrono::milliseconds timeout) override;
    LinkResult WaitReadable(std::chrono::milliseconds timeout) override;
    LinkResult WaitWritable(std::chrono::milliseconds timeout) override;
    void Close() override;

    VirtualDevice& device() { return *device_; }
    bool isOpen() const { return open_; }
    // A pulled plug: every later operation fails as on a vanished port.
    void unplug() { unplugged_ = true; }

  private:
    // Ok while open; a pulled plug closes it.
    LinkResult usable();

    std::shared_ptr<VirtualDevice> device_;
    bool open_ = false;
    bool unplugged_ = false;
};

// The link for "-demo": a new virtual device behind every new link.
std::unique_ptr<SerialLink> makeDemoLink();
