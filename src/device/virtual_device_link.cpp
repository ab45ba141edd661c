#include "device/virtual_device_link.h"

VirtualDeviceLink::VirtualDeviceLink(std::shared_ptr<VirtualDevice> device)
    : device_(std::move(device)) {}

void VirtualDeviceLink::Open(const std::string&) {
    if (unplugged_) {
        setLastError(SERIAL_NO_SUCH_PORT);
        return;
    }
    open_ = true;
    device_->discardOutput();
    setLastError(SERIAL_OK);
}

void VirtualDeviceLink::Configure(const LineSettings&) {
    setLastError(open_ ? SERIAL_OK : SERIAL_NOT_OPEN);
}

bool VirtualDeviceLink::usable() {
    if (unplugged_ && open_) {
        open_ = false;
        setLastError(SERIAL_DEVICE_GONE);
        return false;
    }
    if (!open_) {
        setLastError(unplugged_ ? SERIAL_DEVICE_GONE : SERIAL_NOT_OPEN);
        return false;
    }
    setLastError(SERIAL_OK);
    return true;
}

void VirtualDeviceLink::SendText(std::string_view data) {
    if (!usable()) {
        return;
    }
    if (device_->faults.stalled) {
        setLastError(SERIAL_TIMEOUT);
        return;
    }
    device_->receive(data);
}

std::string VirtualDeviceLink::ReceiveAvailable(int) {
    if (!usable()) {
        return {};
    }
    std::string bytes = device_->takeOutput();
    if (bytes.empty()) {
        setLastError(SERIAL_TIMEOUT);
    }
    return bytes;
}

bool VirtualDeviceLink::WaitReadable(int) {
    return usable() && device_->hasOutput();
}

bool VirtualDeviceLink::WaitWritable(int) {
    return usable() && !device_->faults.stalled;
}

void VirtualDeviceLink::Close() {
    open_ = false;
    setLastError(SERIAL_OK);
}

std::unique_ptr<SerialLink> makeDemoLink() {
    return std::make_unique<VirtualDeviceLink>(std::make_shared<VirtualDevice>());
}
