#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/port_info.h"
#include "device/port_probe.h"
#include "logging/ui_text.h"

// The columns of the connect window's port list.
enum class PortColumn { Port, UsbDevice, UsbId, SerialNumber, Result };
inline constexpr std::array<std::string_view, 5> PORT_COLUMN_TITLES{
    TAPPER_TR("Device", "Port"), TAPPER_TR("Device", "USB device"), TAPPER_TR("Device", "USB id"),
    TAPPER_TR("Device", "Serial number"), TAPPER_TR("Device", "Result")};

inline constexpr std::string_view SEARCH_ALL_PORTS_TEXT = TAPPER_TR("Device", "Search all ports");

// The connect window's ports: the first row searches every port, each further row is one port
// the user may choose alone, with what the system tells of it and what it answered to the last
// search. Rows are the ports the system describes, then the ports named on the command line or
// added by the user.
class ConnectPorts {
  public:
    // `named`: the port -port names (or the virtual device), chosen at first; without one every
    // port is searched.
    explicit ConnectPorts(std::optional<std::string> named = std::nullopt);

    // What the system tells now: the ports it describes, and the ports a search of all asks,
    // in order. A chosen port that is no longer there leaves the choice on every port.
    void refresh(std::vector<PortInfo> described, std::vector<std::string> searched);
    // A port the system does not list (a pseudo-terminal, a port it has not found yet); it is
    // chosen. Blanks around the name are dropped; an empty name changes nothing.
    void add(std::string_view port);

    // Row 0 chooses every port.
    void choose(std::size_t row);
    std::size_t chosenRow() const;
    bool searchesAll() const { return !chosen_.has_value(); }
    // The chosen port alone, or every port: those a search of all asks, then those the system
    // describes besides, then the named and added ones.
    std::vector<std::string> portsToSearch() const;

    // What each port answered; ports not asked show nothing.
    void showResults(const std::vector<PortProbe>& probes, bool skipVersionCheck);

    std::size_t rowCount() const { return 1 + described_.size() + extra().size(); }
    std::string cell(std::size_t row, PortColumn column) const;

  private:
    // The named and added ports the system does not describe.
    std::vector<std::string> extra() const;
    std::string portOfRow(std::size_t row) const;
    PortInfo infoOfRow(std::size_t row) const;

    std::vector<PortInfo> described_;
    std::vector<std::string> searched_;
    std::vector<std::string> named_;
    std::optional<std::string> chosen_;
    std::map<std::string, std::string> results_;
};
