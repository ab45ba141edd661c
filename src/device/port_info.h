#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the system tells of a serial port besides its name; each part may be unknown (empty).
struct PortInfo {
    std::string name;  // what SerialLink::Open takes
    std::string manufacturer = {};
    std::string product = {};
    std::optional<std::uint16_t> vendorId = std::nullopt;
    std::optional<std::uint16_t> productId = std::nullopt;
    std::string serialNumber = {};

    bool operator==(const PortInfo&) const = default;
};

using PortInfoLister = std::function<std::vector<PortInfo>()>;

// "2341:8036": the USB vendor and product id in four hex digits each; empty when either is
// unknown.
std::string usbIdText(const PortInfo& info);

// "Arduino LLC Leonardo": maker and product, as far as known.
std::string usbDeviceText(const PortInfo& info);

// "Arduino LLC Leonardo, 2341:8036, serial 8543931323": what is known of the port besides its
// name; empty when nothing is.
std::string portInfoText(const PortInfo& info);

// The entry of `infos` named `port`, or one that knows only the name.
PortInfo portInfoOf(const std::vector<PortInfo>& infos, const std::string& port);
