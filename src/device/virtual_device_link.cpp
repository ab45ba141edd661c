#include "device/virtual_device_link.h"

VirtualDeviceLink::VirtualDeviceLink(std::shared_ptr<VirtualDevice> device)
    : device_(std::move(device)) {}

void VirtualDeviceLink::Open(const std::string&) {
    if (unplugged_) {
        setLastError(LinkError::NoSuchPort);
        return;
    }
    open_ = true;
    device_->discardOutput();
    setLastError(LinkError::Ok);
}

void VirtualDeviceLink::Configure(const LineSettings&) {
    setLastError(open_ ? LinkError::Ok : LinkError::NotOpen);
}

bool VirtualDeviceLink::usable() {
    if (unplugged_ && open_) {
        open_ = false;
        setLastError(LinkError::DeviceGone);
        return false;
    }
    if (!open_) {
        setLastError(unplugged_ ? LinkError::DeviceGone : LinkError::NotOpen);
        return false;
    }
    setLastError(LinkError::Ok);
    return true;
}

void VirtualDeviceLink::SendText(std::string_view data) {
    if (!usable()) {
        return;
    }
    if (device_->faults.stalled) {
        setLastError(LinkError::Timeout);
        return;
    }
    device_->receive(data);
}

std::string VirtualDeviceLink::ReceiveAvailable(std::chrono::milliseconds) {
    if (!usable()) {
        return {};
    }
    std::string bytes = device_->takeOutput();
    if (bytes.empty()) {
        setLastError(LinkError::Timeout);
    }
    return bytes;
}

bool VirtualDeviceLink::WaitReadable(std::chrono::milliseconds) {
    return usable() && device_->hasOutput();
}

bool VirtualDeviceLink::WaitWritable(std::chrono::milliseconds) {
    return usable() && !device_->faults.stalled;
}

void VirtualDeviceLink::Close() {
    open_ = false;
    setLastError(LinkError::Ok);
}

std::unique_ptr<SerialLink> makeDemoLink() {
    return std::make_unique<VirtualDeviceLink>(std::make_shared<VirtualDevice>());
}
