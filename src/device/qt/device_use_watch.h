#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

#include "device/device_session.h"

// How often a window looks whether the device vanished or came back.
inline constexpr std::chrono::milliseconds DEVICE_USE_LOOK{100};

// Keeps a window's device operations in step with the device, as the main window's: off once
// the device vanished (DeviceSession::lost), whichever window's operation met it, and on again
// once a search found a device. Looks at once, then every DEVICE_USE_LOOK, and tells `enable`
// only of a change.
class DeviceUseWatch : public QObject {
    Q_OBJECT
  public:
    DeviceUseWatch(const DeviceSession& session, std::function<void(bool)> enable, QObject* parent);

    // Looks now, as after an operation of the window's own.
    void look();

  private:
    const DeviceSession& session_;
    std::function<void(bool)> enable_;
    std::optional<bool> enabled_;
};
