#pragma once

#include <functional>
#include <string>
#include <vector>

#include "device/discovery.h"

// The switches that choose where the device is searched.
struct ConnectOptions {
    bool demo = false;  // "-demo": the built-in virtual device
    std::string port;   // "-port NAME": only this port; empty searches all
};

// `args` are the command-line arguments after the program's path.
ConnectOptions parseConnectOptions(const std::vector<std::string>& args);

// "COM1" .. "COM63".
std::vector<std::string> windowsPortNames();

using PortLister = std::function<std::vector<std::string>()>;

// Which ports a search tries and how it makes its link.
struct SearchPlan {
    PortLister listPorts;
    LinkFactory makeLink;
};

SearchPlan makeSearchPlan(const ConnectOptions& options, PortLister systemPorts,
                          LinkFactory serialLinks);
