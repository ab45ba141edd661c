/*
 * Adapts a VirtualDevice to the SerialLink interface without threads or waiting: a send calls the
 * device's receive directly, and a receive drains its queued output. Every operation except Open
 * and Configure first goes through usable, which turns the unplugged flag into DeviceGone and
 * closes the link the first time it is seen. Timeouts and deadlines are ignored; Timeout only
 * reports a stalled device or an empty queue.
 */
#include "device/virtual_device_link.h"

VirtualDeviceLink::VirtualDeviceLink(std::shared_ptr<VirtualDevice> device)
    : device_(std::move(device)) {}

LinkResult VirtualDeviceLink::Open(const std::string&) {
    if (unplugged_) {
        return {LinkError::NoSuchPort};
    }
    open_ = true;
    // Drops answers left from an earlier session so they are not read as replies to new commands.
    device_->discardOutput();
    return {};
}

LinkResult VirtualDeviceLink::Configure(const LineSettings&) {
    return {open_ ? LinkError::Ok : LinkError::NotOpen};
}

LinkResult VirtualDeviceLink::usable() {
    // The first call after unplug reports DeviceGone and closes; later calls report DeviceGone as
    // not open.
    if (unplugged_ && open_) {
        open_ = false;
        return {LinkError::DeviceGone};
    }
    if (!open_) {
        return {unplugged_ ? LinkError::DeviceGone : LinkError::NotOpen};
    }
    return {};
}

LinkResult VirtualDeviceLink::Send(std::string_view data, std::chrono::milliseconds) {
    if (LinkResult state = usable(); !state.ok()) {
        return state;
    }
    if (device_->faults.stalled) {
        return {LinkError::Timeout};
    }
    device_->receive(data);
    return {};
}

Received VirtualDeviceLink::ReceiveAvailable(std::chrono::milliseconds) {
    if (LinkResult state = usable(); !state.ok()) {
        return {{}, std::move(state)};
    }
    std::string bytes = device_->takeOutput();
    // An empty queue reports Timeout at once, without waiting.
    const LinkError code = bytes.empty() ? LinkError::Timeout : LinkError::Ok;
    return {std::move(bytes), {code}};
}

LinkResult VirtualDeviceLink::WaitReadable(std::chrono::milliseconds) {
    if (LinkResult state = usable(); !state.ok()) {
        return state;
    }
    return {device_->hasOutput() ? LinkError::Ok : LinkError::Timeout};
}

LinkResult VirtualDeviceLink::WaitWritable(std::chrono::milliseconds) {
    if (LinkResult state = usable(); !state.ok()) {
        return state;
    }
    return {device_->faults.stalled ? LinkError::Timeout : LinkError::Ok};
}

void VirtualDeviceLink::Close() {
    open_ = false;
}

std::unique_ptr<SerialLink> makeDemoLink() {
    return std::make_unique<VirtualDeviceLink>(std::make_shared<VirtualDevice>());
}
