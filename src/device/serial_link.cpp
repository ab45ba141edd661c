/*
 * Maps link codes to fixed English texts by a linear search of a small table, and appends the
 * system's own words where a real failure brought some.
 */
#include "device/serial_link.h"

#include <array>

#include <fmt/format.h>

namespace {
struct ErrorText {
    LinkError code;
    std::string_view text;
};

constexpr std::array<ErrorText, 8> errorTexts{{
    {LinkError::Ok, "OK"},
    {LinkError::Timeout, "Timeout during operation"},
    {LinkError::NoSuchPort, "Port does not exist"},
    {LinkError::PermissionDenied, "No permission to open the port"},
    {LinkError::PortBusy, "Port is in use by another program"},
    {LinkError::NotOpen, "Port is not open"},
    {LinkError::DeviceGone, "Device disconnected"},
    {LinkError::OtherError, "Serial port error"},
}};
}  // namespace

std::string serialErrorText(LinkError code) {
    for (const auto& entry : errorTexts) {
        if (entry.code == code) {
            return std::string(entry.text);
        }
    }
    // A code missing from the table, such as an int cast to LinkError, shows its number instead.
    return fmt::format("Serial error {}", static_cast<int>(code));
}

std::string serialErrorText(LinkError code, std::string_view systemDetail) {
    std::string text = serialErrorText(code);
    // For example, PortBusy with the detail "busy" reads "Port is in use by another program
    // (busy)".
    if (code != LinkError::Ok && code != LinkError::Timeout && !systemDetail.empty()) {
        text.append(" (").append(systemDetail).append(")");
    }
    return text;
}
