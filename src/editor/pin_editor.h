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

// What a click in the bitflags check group did.
enum class CheckClick {
    OnlyTheBox,  // another column is current: the click ticks the box and changes nothing else
    Stored,      // the row's bitflags changed and were written
    Refused,     // the row holds no pin in use; the status label says why
};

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

    // A field of a pin in use other than triggerTime, which the device counts. Rows past the
    // pins in use are not: the configuration string would not carry their values.
    bool editableCell(int row, int column) const;
    // The user tried to edit a cell that is not editable: the status label says why.
    void explainRefusal(int row, int column);

    // A finished cell edit: stores and writes the configuration, or returns false and leaves
    // the cell as it was (not editable, not a number, an unchanged text).
    bool gridbtnsValidateEntry(int row, int column, std::string_view text);
    // Stores the cell's number into its pin record and writes the configuration.
    void GridCellToPin(int row, int column);

    // The check group for row `row`, when its bitflags cell holds a number.
    std::optional<BitflagChecks> rowBitflags(int row) const;
    // A click in the check group; changes the row only while the bitflags column is current.
    CheckClick bitflagsItemClick(int row, int column, const BitflagChecks& checks);

    // The polling interval the box shows: the configuration's.
    int pollingInterval() const { return config().buttonStatePollingInterval; }
    // The box was confirmed with `typed`. Only a value other than the configuration's is
    // applied: brought into 10..2000, stored and sent, and the status label says what was
    // applied and whether it reached the device. Returns what the box shows now.
    int SpinEditBspEditingDone(int typed);

  private:
    const ButtonConfig& config() const { return editor_.config(); }
    int pinsInUse() const;
    bool pinRow(int row) const { return row >= 1 && row <= pinsInUse(); }
    std::string& cell(int row, int column);

    ConfigEditor& editor_;
    DeviceProtocol& protocol_;
    StatusSink showStatus_;
    std::array<std::array<std::string, PIN_GRID_COLUMNS>, PIN_GRID_ROWS> cells_;
};
