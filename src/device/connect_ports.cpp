/*
 * Keeps the rows of the connect window's port list. Row 0 searches all ports, then comes one row
 * per port the system describes, then the ports named by the user or the switches that the system
 * does not describe. A chosen port, if any, limits the search to itself, and choosing row 0 clears
 * it. refresh replaces the described and searched ports, and showResults keeps a result text per
 * port name for the Result column.
 */
#include "device/connect_ports.h"

#include <algorithm>

#include "device/search_texts.h"

namespace {
bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // find_last_not_of cannot fail here, since a non-blank character was found.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

ConnectPorts::ConnectPorts(std::optional<std::string> named) : chosen_(std::move(named)) {
    if (chosen_) {
        named_.push_back(*chosen_);
    }
}

void ConnectPorts::refresh(std::vector<PortInfo> described, std::vector<std::string> searched) {
    described_ = std::move(described);
    searched_ = std::move(searched);
    // A chosen port survives refresh while it is named or still described; otherwise the choice
    // falls back to searching all ports.
    if (chosen_ && !contains(named_, *chosen_) &&
        std::none_of(described_.begin(), described_.end(),
                     [this](const PortInfo& info) { return info.name == *chosen_; })) {
        chosen_.reset();
    }
}

void ConnectPorts::add(std::string_view port) {
    const std::string name(trimmed(port));
    if (name.empty()) {
        return;
    }
    // A name added twice is kept once but is chosen again.
    if (!contains(named_, name)) {
        named_.push_back(name);
    }
    chosen_ = name;
}

std::vector<std::string> ConnectPorts::extra() const {
    std::vector<std::string> ports;
    for (const std::string& name : named_) {
        // A named port that the system describes already has its described row, so it is listed
        // once.
        if (std::none_of(described_.begin(), described_.end(),
                         [&name](const PortInfo& info) { return info.name == name; })) {
            ports.push_back(name);
        }
    }
    return ports;
}

void ConnectPorts::choose(std::size_t row) {
    if (row == 0 || row >= rowCount()) {
        chosen_.reset();
    } else {
        chosen_ = portOfRow(row);
    }
}

std::size_t ConnectPorts::chosenRow() const {
    for (std::size_t row = 1; chosen_ && row < rowCount(); ++row) {
        if (portOfRow(row) == *chosen_) {
            return row;
        }
    }
    return 0;
}

std::vector<std::string> ConnectPorts::portsToSearch() const {
    if (chosen_) {
        return {*chosen_};
    }
    // The order is the plan's ports, then described, then named, each once: searched {COM3},
    // described {COM3, COM4} and named {COM9} give COM3, COM4, COM9.
    std::vector<std::string> ports = searched_;
    const auto append = [&ports](const std::string& name) {
        if (!contains(ports, name)) {
            ports.push_back(name);
        }
    };
    for (const PortInfo& info : described_) {
        append(info.name);
    }
    for (const std::string& name : named_) {
        append(name);
    }
    return ports;
}

void ConnectPorts::showResults(const std::vector<PortProbe>& probes, bool skipVersionCheck) {
    results_.clear();
    for (const PortProbe& probe : probes) {
        // Results are keyed by port name, so a port probed twice keeps its last text.
        results_[probe.port] = portResultText(probe, skipVersionCheck);
    }
}

std::string ConnectPorts::portOfRow(std::size_t row) const {
    return infoOfRow(row).name;
}

PortInfo ConnectPorts::infoOfRow(std::size_t row) const {
    if (row == 0 || row >= rowCount()) {
        return {};
    }
    // With two described ports and one extra, rows 1 and 2 are described ports and row 3 is
    // extra()[0].
    if (row <= described_.size()) {
        return described_[row - 1];
    }
    return {extra()[row - 1 - described_.size()]};
}

std::string ConnectPorts::cell(std::size_t row, PortColumn column) const {
    if (row == 0) {
        return column == PortColumn::Port ? std::string(SEARCH_ALL_PORTS_TEXT) : std::string();
    }
    const PortInfo info = infoOfRow(row);
    switch (column) {
        case PortColumn::Port:
            return info.name;
        case PortColumn::UsbDevice:
            return usbDeviceText(info);
        case PortColumn::UsbId:
            return usbIdText(info);
        case PortColumn::SerialNumber:
            return info.serialNumber;
        case PortColumn::Result: {
            const auto result = results_.find(info.name);
            return result != results_.end() ? result->second : std::string();
        }
    }
    return {};
}
