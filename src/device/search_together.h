#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/device_effects.h"
#include "device/link_workers.h"
#include "device/port_probe.h"

// How often the ports still silent after the identification wait are looked at again, until
// their receive time is over.
inline constexpr std::chrono::milliseconds SILENT_PORT_LOOK{10};

using SearchClock = std::function<std::chrono::steady_clock::time_point()>;

// What asking ports came to: each port's answer in the order asked, and the device taken, if
// any, with its link, still open.
struct PortsAsked {
    std::vector<PortProbe> probes;
    std::optional<std::size_t> device = std::nullopt;  // in `probes`
    std::unique_ptr<SerialLink> link = nullptr;
};

// Opens every port on a link of its own and sends each "h;", then waits what is left of one
// identification wait counted from the first "h;" (by `clock`). After it the ports are read in
// order, and the first whose answer holds the company string is the device: every port before
// it was asked earlier and so had longer to answer. Ports that have sent nothing by then are not
// waited for once a device has answered, else they are looked at again every SILENT_PORT_LOOK
// until their receive time is over. Every link but the device's is closed. With `workers`, the
// ports are opened and asked by them, and the links left over closed aside, so that neither
// waits for the other ports.
PortsAsked askTogether(const std::vector<std::string>& ports, const LinkFactory& makeLink,
                       DeviceEffects& effects, const SearchClock& clock,
                       LinkWorkers* workers = nullptr);
