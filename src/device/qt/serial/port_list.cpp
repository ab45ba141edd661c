/*
 * Lists the system's serial ports through QSerialPortInfo and turns each into a PortInfo, taking
 * the short port name on Windows and the system location elsewhere. It sorts them with COM names
 * in number order and cuts the list at MAX_SEARCHED_PORTS. On Windows the names a search tries
 * come from windowsPortNames instead.
 */
#include "device/qt/serial/port_list.h"

#include <QSerialPortInfo>
#include <QtGlobal>

#include <algorithm>
#include <tuple>

#include "device/connect_options.h"
#include "device/discovery.h"

namespace {
PortInfo infoOf(const QSerialPortInfo& port) {
    PortInfo info{port.systemLocation().toStdString(), port.manufacturer().toStdString(),
                  port.description().toStdString()};
#if defined(Q_OS_WIN)
    info.name = port.portName().toStdString();
#endif
    // Ids are kept only as a pair, so a port that reports just one of them keeps neither.
    if (port.hasVendorIdentifier() && port.hasProductIdentifier()) {
        info.vendorId = port.vendorIdentifier();
        info.productId = port.productIdentifier();
    }
    info.serialNumber = port.serialNumber().toStdString();
    return info;
}

// COM ports by their number ("COM9" before "COM10"), then every other name in text order.
auto sortKey(const std::string& name) {
    const bool com =
        name.size() > 3 && name.starts_with("COM") &&
        std::all_of(name.begin() + 3, name.end(), [](char c) { return c >= '0' && c <= '9'; });
    // COM names of equal length compare as text, which for digits is number order: COM9 has length
    // 4 and sorts before COM10 with length 5, while every other name gets 0 and falls to plain
    // text order.
    return std::tuple<int, std::size_t, const std::string&>(com ? 0 : 1, com ? name.size() : 0,
                                                            name);
}
}  // namespace

std::vector<std::string> systemPortNames() {
#if defined(Q_OS_WIN)
    return windowsPortNames();
#else
    std::vector<std::string> names;
    for (const PortInfo& info : systemPortInfo()) {
        names.push_back(info.name);
    }
    return names;
#endif
}

std::vector<PortInfo> systemPortInfo() {
    std::vector<PortInfo> infos;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        infos.push_back(infoOf(port));
    }
    std::sort(infos.begin(), infos.end(), [](const PortInfo& a, const PortInfo& b) {
        return sortKey(a.name) < sortKey(b.name);
    });
    // Sorting comes first, so the cut keeps the lowest names.
    infos.resize(std::min(infos.size(), MAX_SEARCHED_PORTS));
    return infos;
}
