#include "device/serial_link.h"

#include <array>

#include <fmt/format.h>

namespace {
struct ErrorText {
    int code;
    std::string_view text;
};

constexpr std::array<ErrorText, 8> errorTexts{{
    {SERIAL_OK, "OK"},
    {SERIAL_TIMEOUT, "Timeout during operation"},
    {SERIAL_NO_SUCH_PORT, "Port does not exist"},
    {SERIAL_PERMISSION_DENIED, "No permission to open the port"},
    {SERIAL_PORT_BUSY, "Port is in use by another program"},
    {SERIAL_NOT_OPEN, "Port is not open"},
    {SERIAL_DEVICE_GONE, "Device disconnected"},
    {SERIAL_OTHER_ERROR, "Serial port error"},
}};
}  // namespace

std::string serialErrorText(int code) {
    for (const auto& entry : errorTexts) {
        if (entry.code == code) {
            return std::string(entry.text);
        }
    }
    return fmt::format("Serial error {}", code);
}

std::string SerialLink::LastErrorDesc() const {
    return serialErrorText(lastError_);
}
