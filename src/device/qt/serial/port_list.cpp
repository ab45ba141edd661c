#include "device/qt/serial/port_list.h"

#include <QSerialPortInfo>
#include <QtGlobal>

#include <algorithm>

#include "device/connect_options.h"
#include "device/discovery.h"

std::vector<std::string> systemPortNames() {
#if defined(Q_OS_WIN)
    return windowsPortNames();
#else
    std::vector<std::string> names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        names.push_back(info.systemLocation().toStdString());
    }
    std::sort(names.begin(), names.end());
    if (names.size() > MAX_SEARCHED_PORTS) {
        names.resize(MAX_SEARCHED_PORTS);
    }
    return names;
#endif
}
