#pragma once

#include <string>
#include <utility>

#include "device/port_probe.h"

// A port's probe as a search leaves it, built member by member: GCC 12 at -O3 takes nested
// braces around the probe's LinkResult for reads of an uninitialised string
// (-Wmaybe-uninitialized), wrongly.
inline PortProbe probeOf(std::string port, LinkError open, bool found = false,
                         std::string versionText = {}, std::string systemText = {}) {
    PortProbe probe;
    probe.port = std::move(port);
    probe.open.code = open;
    probe.open.systemText = std::move(systemText);
    probe.found = found;
    probe.versionText = std::move(versionText);
    return probe;
}
