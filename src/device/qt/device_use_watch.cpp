/*
 * Polls the session's lost flag on a timer and calls the enable callback only when the flag flips;
 * since enabled_ starts unset, the first look from the constructor always reports.
 */
#include "device/qt/device_use_watch.h"

#include <QTimer>

DeviceUseWatch::DeviceUseWatch(const DeviceSession& session, std::function<void(bool)> enable,
                               QObject* parent)
    : QObject(parent), session_(session), enable_(std::move(enable)) {
    setObjectName(QStringLiteral("DeviceUseWatch"));
    auto* timer = new QTimer(this);
    timer->setInterval(DEVICE_USE_LOOK);
    connect(timer, &QTimer::timeout, this, [this] { look(); });
    timer->start();
    look();
}

void DeviceUseWatch::look() {
    const bool enabled = !session_.lost();
    if (enabled_ != enabled) {
        enabled_ = enabled;
        enable_(enabled);
    }
}
