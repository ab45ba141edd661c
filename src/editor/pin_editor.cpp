/*
 * Keeps the pin window's grid as strings and moves edits between it, the editor's configuration
 * and the device. A cell edit is checked and stored in cells_, then parsed again by GridCellToPin
 * and applied through the editor as a named Field step. The cell is then refilled from the record,
 * and the whole configuration is written, with the status label reporting each stage. The polling
 * interval goes its own way: it is clamped, stored and sent with SendBSP_CMD.
 */
#include "editor/pin_editor.h"

#include <algorithm>

#include "config/parse_integer.h"
#include "logging/printf_text.h"
#include "logging/ui_text.h"

namespace {
// Grid rows count from 1 for idx 0, so row - 1 is the index shown: row 5 with 3 pins in use gives
// idx 4, 3 pins, idx 0..2.
std::string rowNotInUseText(int row, int pinsInUse) {
    return fillTemplate(PIN_ROW_NOT_IN_USE, {std::to_string(row - 1), std::to_string(pinsInUse),
                                             std::to_string(pinsInUse - 1)});
}

// The sent or not-sent part stands alone when the typed value applied unchanged. Otherwise it
// follows a lead naming the limit crossed: typed 5 gives the below text with 5, 10 and 10, then
// the sent part.
std::string intervalText(int typed, int applied, const ProtocolOutcome& sent) {
    const std::string sentText =
        sent.ok() ? fillTemplate(PIN_INTERVAL_SENT, {std::to_string(applied)})
                  : fillTemplate(PIN_INTERVAL_NOT_SENT, {std::to_string(applied), sent.reason});
    if (typed == applied) {
        return sentText;
    }
    const bool more = typed > applied;
    return fillTemplate(more ? PIN_INTERVAL_ABOVE : PIN_INTERVAL_BELOW,
                        {std::to_string(typed), std::to_string(more ? PIN_BSP_MAX : PIN_BSP_MIN),
                         std::to_string(applied), sentText});
}
}  // namespace

PinEditor::PinEditor(ConfigEditor& editor, DeviceProtocol& protocol, StatusSink showStatus)
    : editor_(editor), protocol_(protocol), showStatus_(std::move(showStatus)) {
    // The grid is filled once from the configuration the editor holds at construction.
    PinsToGrid();
}

std::string& PinEditor::cell(int row, int column) {
    // at() throws std::out_of_range for a row outside 0..PIN_GRID_ROWS-1 or a column outside
    // 0..PIN_GRID_COLUMNS-1.
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

const std::string& PinEditor::cellText(int row, int column) const {
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

int PinEditor::pinsInUse() const {
    // Capped at btnPinsCnt_max, whatever btnPinsCnt holds.
    return std::min<int>(config().btnPinsCnt, btnPinsCnt_max);
}

void PinEditor::PinsToGrid() {
    // Clearing first leaves rows past the pins in use empty, instead of keeping the texts of pins
    // no longer counted.
    cells_ = {};
    for (int column = 0; column < PIN_GRID_COLUMNS; ++column) {
        cell(0, column) = PIN_COLUMNS[static_cast<std::size_t>(column)].title;
    }
    for (int i = 0; i < pinsInUse(); ++i) {
        const BtnPin& pin = config().pins[static_cast<std::size_t>(i)];
        cell(i + 1, 0) = fillTemplate(PIN_ROW_TITLE, {std::to_string(i)});
        for (int column = 1; column < PIN_GRID_COLUMNS; ++column) {
            cell(i + 1, column) = pinFieldText(pin, column);
        }
    }
}

bool PinEditor::editableCell(int row, int column) const {
    // withPinField on a blank record serves only as a probe: it returns nothing for column 0 and
    // for any column it does not set, so those columns are never editable.
    return pinRow(row) && column != PIN_TRIGGER_TIME_COLUMN &&
           withPinField(BtnPin{}, column, 0).has_value();
}

void PinEditor::explainRefusal(int row, int column) {
    // Only two refusals are explained: a grid row past the pins in use, and triggerTime in a pin
    // row. Other refusals, such as the title row, leave the status as it was.
    if (row >= 1 && row < PIN_GRID_ROWS && !pinRow(row)) {
        showStatus_(rowNotInUseText(row, pinsInUse()));
    } else if (pinRow(row) && column == PIN_TRIGGER_TIME_COLUMN) {
        showStatus_(PIN_TRIGGER_TIME_REFUSAL);
    }
}

bool PinEditor::gridbtnsValidateEntry(int row, int column, std::string_view text) {
    // An unchanged text is rejected too, so confirming a cell without editing it records no step
    // and sends no write.
    if (!editableCell(row, column) || !parseInteger(text) || cellText(row, column) == text) {
        return false;
    }
    // The cell takes the typed text first, because GridCellToPin parses it again from the cell.
    cell(row, column) = text;
    GridCellToPin(row, column);
    return true;
}

void PinEditor::GridCellToPin(int row, int column) {
    const auto value = parseInteger(cellText(row, column));
    // The cell is rechecked here because bitflagsItemClick also calls this method directly after
    // writing the cell.
    if (!editableCell(row, column) || !value) {
        return;
    }
    const auto index = static_cast<std::size_t>(row - 1);
    // The step is named after the pin index and the column's title.
    editor_.edit(printfText("pin %d %s", row - 1,
                            std::string(PIN_COLUMNS[static_cast<std::size_t>(column)].title)),
                 ConfigUpdate::Field, [&](ButtonConfig& config) {
                     // Only the low 8 or 16 bits are kept, so 300 typed as bitflags is stored as
                     // 44.
                     config.pins[index] = *withPinField(config.pins[index], column, *value);
                 });
    // The cell shows what the record now holds, so an out-of-range entry does not linger.
    cell(row, column) = pinFieldText(config().pins[index], column);
    showStatus_(PIN_SAVING_TEXT);
    // The whole configuration is written, not just the pin. A failure leaves the edit in the
    // editor, and the status gives the write's reason.
    const ProtocolOutcome written = protocol_.WriteConfigToSer(config());
    showStatus_(written.ok() ? std::string(PIN_SAVED_TEXT)
                             : fillTemplate(PIN_NOT_SAVED, {written.reason}));
}

std::optional<BitflagChecks> PinEditor::rowBitflags(int row) const {
    if (!pinRow(row)) {
        return std::nullopt;
    }
    // The check group follows the cell text rather than the record, so it shows what the grid
    // shows.
    const auto value = parseInteger(cellText(row, PIN_BITFLAGS_COLUMN));
    if (!value) {
        return std::nullopt;
    }
    return bitflagsToChecks(*value);
}

CheckClick PinEditor::bitflagsItemClick(int row, int column, const BitflagChecks& checks) {
    // Outside the bitflags column a click only toggles the box; nothing is stored or sent.
    if (column != PIN_BITFLAGS_COLUMN) {
        return CheckClick::OnlyTheBox;
    }
    if (!editableCell(row, column)) {
        explainRefusal(row, column);
        return CheckClick::Refused;
    }
    // The checks become a number and take the same cell path as a typed entry: the first and third
    // boxes ticked store 5.
    cell(row, PIN_BITFLAGS_COLUMN) = printfText("%d", checksToBitflags(checks));
    GridCellToPin(row, PIN_BITFLAGS_COLUMN);
    return CheckClick::Stored;
}

int PinEditor::SpinEditBspEditingDone(int typed) {
    // Confirming the current value changes nothing: no step, no send and no status.
    if (typed == pollingInterval()) {
        return typed;
    }
    // 5000 becomes 2000 and 3 becomes 10. The stored value is the clamped one, so it fits
    // std::uint16_t.
    const int interval = clampPollingInterval(typed);
    editor_.edit(TAPPER_TR("Editor", "polling interval"), ConfigUpdate::Field,
                 [interval](ButtonConfig& config) {
                     config.buttonStatePollingInterval = static_cast<std::uint16_t>(interval);
                 });
    // The interval is sent as its own command, unlike pin edits, which write the whole
    // configuration. The configuration holds the value whether or not the send succeeds.
    const ProtocolOutcome sent = protocol_.SendBSP_CMD(static_cast<std::uint16_t>(interval));
    showStatus_(intervalText(typed, interval, sent));
    return interval;
}
