#pragma once

#include <memory>
#include <string>

#include "device/serial_link.h"

// The connection to the device as the windows share it: the search fills it, the protocol
// operations and the terminal use it.
struct DeviceSession {
    std::unique_ptr<SerialLink> link;
    bool connected = false;
    // The last configuration string read from the device; for the terminal's loop test.
    std::string lastConfigStr;
    std::string versionText;
    std::string portName;
    // The USB serial number of the port the device answered on, where the system tells it.
    std::string serialNumber;
    // The device vanished while in use: an operation's link failed as a pulled plug's does. The
    // next search clears it.
    bool lost = false;

    bool ready() const { return connected && link != nullptr; }
};
