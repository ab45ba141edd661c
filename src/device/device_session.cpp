/*
 * Keeps the session's state in step with its link. Accepting a device starts from a full
 * disconnect, and the device's configuration string and list are recorded only while a link is
 * held.
 */
#include "device/device_session.h"

void DeviceSession::accept(std::unique_ptr<SerialLink> link, DeviceIdentity identity) {
    disconnect();
    if (link == nullptr) {
        return;
    }
    link_ = std::move(link);
    identity_ = std::move(identity);
}

void DeviceSession::disconnect() {
    link_.reset();
    identity_ = {};
    lastConfigStr_.clear();
    list_.reset();
    lost_ = false;
}

bool DeviceSession::markLost() {
    if (!connected() || lost_) {
        return false;
    }
    lost_ = true;
    return true;
}

void DeviceSession::keepConfigStr(std::string configStr) {
    if (connected()) {
        lastConfigStr_ = std::move(configStr);
    }
}

void DeviceSession::noteList(int list) {
    if (connected()) {
        list_ = list;
    }
}
