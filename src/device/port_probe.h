#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/serial_link.h"

using LinkFactory = std::function<std::unique_ptr<SerialLink>()>;

// What one port answered to "h;".
struct PortProbe {
    std::string port;
    LinkResult open = {};  // how opening the port ended
    bool found = false;
    std::string versionText = {};

    bool opened() const { return open.ok(); }
};
