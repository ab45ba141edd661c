#pragma once

#include <string>
#include <vector>

#include "device/port_probe.h"
#include "device/serial_link.h"

// A port that could not be opened, with the link's code and description.
struct PortOpenFailure {
    std::string port;
    LinkError code = LinkError::Ok;
    std::string description;
};

// Why the port could not be used and what helps: no such port, held by another program, no
// permission (with the fix for this system), or the link's own description.
std::string openFailureText(const PortOpenFailure& failure);

// "COM1..63" for the Windows names, "first..last" elsewhere.
std::string portRangeText(const std::vector<std::string>& ports);

// Who reads why a search found no device: the connect window's status label, which ends in
// "click on connect", or a command line, whose --port switch names the device's port.
enum class NoDeviceReader { ConnectWindow, CommandLine };

// Why no device answered on `ports`, with what kept `failures` from being opened.
std::string noDeviceText(const std::vector<std::string>& ports,
                         const std::vector<PortOpenFailure>& failures, NoDeviceReader reader);

// What asking one port came to, in the words the connect window's port list and `tapperctl ports
// --probe` share: the device and its firmware (too old, unless the check is skipped), no device,
// or why the port could not be opened (openFailureText).
std::string portResultText(const PortProbe& probe, bool skipVersionCheck);

// The failure in `probe`'s opening, for openFailureText.
PortOpenFailure openFailureOf(const PortProbe& probe);
