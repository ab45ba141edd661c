#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "config/button_config.h"
#include "device/device_protocol.h"
#include "editor/config_editor.h"
#include "editor/pin_fields.h"

// The pin window's grid as texts, with the rules that move them into the pin table and on to
// the device. Rows and columns count as in the grid: row 0 holds the titles, column 0 the index.
class PinEditor {
  public:
    using StatusSink = std::function<void(std::string_view)>;

    // `showStatus` is the pin window's own status label.
    PinEditor(ConfigEditor& editor, DeviceProtocol& protocol, StatusSink showStatus);

    // Rebuilds every cell from the pin table; rows past btnPinsCnt are left empty.
    void PinsToGrid();
    const std::string& cellText(int row, int column) const;

    // A finished cell edit: stores and writes the configuration, or returns false and leaves
    // the cell as it was (not a number, triggerTime, a row outside 1..6, an unchanged text).
    bool gridbtnsValidateEntry(int row, int column, std::string_view text);
    // Stores the cell's number into its pin record and writes the configuration.
    void GridCellToPin(int row, int column);

    // The check group for row `row`, when its bitflags cell holds a number.
    std::optional<BitflagChecks> rowBitflags(int row) const;
    // A click in the check group; changes the row only while the bitflags column is current.
    bool bitflagsItemClick(int row, int column, const BitflagChecks& checks);

    // Stores the polling interval, brought into 10..2000, and sends it; returns what it applied.
    int SpinEditBspEditingDone(int value);

  private:
    static bool editableRow(int row) { return row >= 1 && row < PIN_GRID_ROWS; }
    std::string& cell(int row, int column);

    ConfigEditor& editor_;
    ButtonConfig& config_;
    DeviceProtocol& protocol_;
    StatusSink showStatus_;
    std::array<std::array<std::string, PIN_GRID_COLUMNS>, PIN_GRID_ROWS> cells_;
};
