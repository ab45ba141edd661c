/*
 * Turns command-line switches into a search plan: the virtual device for -demo, one port for
 * -port, and otherwise the system's ports, with port memory when a memory file is known. A plan's
 * request lists its ports anew each time it is called.
 */
#include "device/connect_options.h"

#include "device/virtual_device_link.h"
#include "logging/logger.h"
#include "logging/path_text.h"

bool skipsVersionCheck(const std::vector<std::string>& args) {
    // Only the first argument is checked, lowered in ASCII so that "-SkipVersionChk" counts too.
    return !args.empty() && asciiLower(args.front()) == "-skipversionchk";
}

ConnectOptions parseConnectOptions(const std::vector<std::string>& args) {
    ConnectOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string name = asciiLower(args[i]);
        if (name == "-demo") {
            options.demo = true;
        } else if (name == "-port") {
            if (i + 1 < args.size()) {
                // Taking the value with ++i keeps it from being read as a switch; a later -port
                // replaces an earlier one.
                options.port = args[++i];
            } else {
                logger().log(LogLevel::WARNING, "-port needs a port name; searching all ports");
            }
        }
    }
    return options;
}

std::optional<std::string> namedPort(const ConnectOptions& options) {
    if (options.demo) {
        // -demo wins over -port, as in makeSearchPlan.
        return std::string(DEMO_PORT_NAME);
    }
    if (!options.port.empty()) {
        return options.port;
    }
    return std::nullopt;
}

std::vector<std::string> windowsPortNames() {
    std::vector<std::string> names;
    for (std::size_t n = 1; n <= MAX_SEARCHED_PORTS; ++n) {
        names.push_back("COM" + std::to_string(n));
    }
    return names;
}

SearchPlan makeSearchPlan(const ConnectOptions& options, PortLister systemPorts,
                          LinkFactory serialLinks, PortInfoLister systemPortInfo) {
    if (options.demo) {
        return virtualDeviceSearchPlan();
    }
    if (!options.port.empty()) {
        // A single named port gets no port memory.
        return {[port = options.port] { return std::vector<std::string>{port}; },
                std::move(serialLinks), std::move(systemPortInfo)};
    }
    const std::filesystem::path memoryFile = portMemoryFile();
    SearchPlan plan{std::move(systemPorts), std::move(serialLinks), std::move(systemPortInfo)};
    // An empty path means the plan has no port memory.
    if (!memoryFile.empty()) {
        plan.portMemory.emplace(memoryFile);
    }
    return plan;
}

SearchPlan virtualDeviceSearchPlan() {
    return {[] { return std::vector<std::string>{std::string(DEMO_PORT_NAME)}; },
            makeDemoLink,
            {},
            true};
}

SearchRequest SearchPlan::request(bool skipVersionCheck) const {
    // listPorts is called every time and must be set; describePorts may be empty.
    return {.ports = listPorts(),
            .makeLink = makeLink,
            .skipVersionCheck = skipVersionCheck,
            .workers = linkWorkers.get(),
            .known = portInfo()};
}

std::vector<PortInfo> SearchPlan::portInfo() const {
    return describePorts ? describePorts() : std::vector<PortInfo>{};
}

bool offersVirtualDevice(const SearchPlan& plan, SearchOutcome outcome) {
    // A plan that already uses the virtual device never offers it again.
    return outcome == SearchOutcome::NoDevice && !plan.virtualDevice;
}
