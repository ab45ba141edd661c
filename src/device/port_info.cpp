/*
 * Builds readable descriptions of a serial port from what the system reports about it: maker and
 * product, the USB id pair and the serial number, each left out when unknown and joined with
 * commas. portInfoOf finds a port's entry by name, or returns one that knows only the name, so
 * there is always something to describe.
 */
#include "device/port_info.h"

#include <algorithm>

#include <fmt/format.h>

std::string usbIdText(const PortInfo& info) {
    if (!info.vendorId || !info.productId) {
        return {};
    }
    return fmt::format("{:04x}:{:04x}", *info.vendorId, *info.productId);
}

std::string usbDeviceText(const PortInfo& info) {
    // An unknown maker, or a product that already starts with the maker's name, shows only one of
    // them, so the maker is not repeated: maker "Acme" and product "Acme Board" give "Acme Board".
    if (info.manufacturer.empty() || info.product.starts_with(info.manufacturer)) {
        return info.product.empty() ? info.manufacturer : info.product;
    }
    return info.product.empty() ? info.manufacturer : info.manufacturer + " " + info.product;
}

std::string portInfoText(const PortInfo& info) {
    std::string text;
    for (const std::string& part :
         {usbDeviceText(info), usbIdText(info),
          info.serialNumber.empty() ? "" : "serial " + info.serialNumber}) {
        if (!part.empty()) {
            // The separator only goes between non-empty parts, so missing parts leave no stray
            // commas.
            text += (text.empty() ? "" : ", ") + part;
        }
    }
    return text;
}

PortInfo portInfoOf(const std::vector<PortInfo>& infos, const std::string& port) {
    const auto found = std::find_if(infos.begin(), infos.end(),
                                    [&port](const PortInfo& info) { return info.name == port; });
    return found != infos.end() ? *found : PortInfo{port};
}
