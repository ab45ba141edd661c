#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/discovery.h"
#include "device/port_memory.h"
#include "logging/ui_text.h"

// The switches that choose where the device is searched.
struct ConnectOptions {
    bool demo = false;  // "-demo": the built-in virtual device
    std::string port;   // "-port NAME": only this port; empty searches all
};

// `args` are the command-line arguments after the program's path.
ConnectOptions parseConnectOptions(const std::vector<std::string>& args);
// Whether "-skipversionchk" is the first of `args` (any case), which accepts firmware older than
// 2.2.0; nowhere else does it count.
bool skipsVersionCheck(const std::vector<std::string>& args);

// The one port the switches name: the -port port, or the virtual device with -demo.
std::optional<std::string> namedPort(const ConnectOptions& options);

// "COM1" .. "COM63".
std::vector<std::string> windowsPortNames();

using PortLister = std::function<std::vector<std::string>()>;

// Which ports a search tries and how it makes its link.
struct SearchPlan {
    PortLister listPorts;
    LinkFactory makeLink;
    // What the system tells of its ports, for the connect window's list; may be unset.
    PortInfoLister describePorts = {};
    bool virtualDevice = false;  // the built-in virtual device, as with "-demo"
    // Only a search of the system's ports keeps the port that answered and asks there first.
    std::optional<PortMemory> portMemory = std::nullopt;
    // When set, a search of ports together opens and closes its links by them.
    std::shared_ptr<LinkWorkers> linkWorkers = nullptr;

    const PortMemory* memory() const { return portMemory ? &*portMemory : nullptr; }

    // A search of the ports listed now, with this plan's links; its port memory goes beside it.
    SearchRequest request(bool skipVersionCheck) const;
    // What describePorts tells now; nothing without it.
    std::vector<PortInfo> portInfo() const;
};

// "-demo" the virtual device, "-port" that port alone, otherwise the system's ports with the
// port memory in the user's settings folder. Both searches of serial ports describe the
// system's ports with `systemPortInfo`.
SearchPlan makeSearchPlan(const ConnectOptions& options, PortLister systemPorts,
                          LinkFactory serialLinks, PortInfoLister systemPortInfo = {});

// The search "-demo" asks for: the built-in virtual device.
SearchPlan virtualDeviceSearchPlan();

// Whether, after a search by `plan`, the connect window offers the virtual device: when no
// device was found, so that the program can be tried at once without one.
bool offersVirtualDevice(const SearchPlan& plan, SearchOutcome outcome);

inline constexpr std::string_view VIRTUAL_DEVICE_OFFER_CAPTION =
    TAPPER_TR("Device", "No device at hand? Open the built-in virtual device");
inline constexpr std::string_view VIRTUAL_DEVICE_OFFER_TIP = TAPPER_TR(
    "Device",
    "Try the program without a device: connects to a simulated Tapperdoon, the same as starting "
    "the program with -demo. Nothing is written to a real device.");
