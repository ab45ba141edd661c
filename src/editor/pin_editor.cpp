#include "editor/pin_editor.h"

#include <algorithm>

#include <fmt/printf.h>

#include "config/parse_integer.h"

PinEditor::PinEditor(ConfigEditor& editor, DeviceProtocol& protocol, StatusSink showStatus)
    : editor_(editor),
      config_(editor.config()),
      protocol_(protocol),
      showStatus_(std::move(showStatus)) {
    PinsToGrid();
}

std::string& PinEditor::cell(int row, int column) {
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

const std::string& PinEditor::cellText(int row, int column) const {
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

void PinEditor::PinsToGrid() {
    cells_ = {};
    for (int column = 0; column < PIN_GRID_COLUMNS; ++column) {
        cell(0, column) = PIN_COLUMNS[static_cast<std::size_t>(column)].title;
    }
    const int inUse = std::min<int>(config_.btnPinsCnt, btnPinsCnt_max);
    for (int i = 0; i < inUse; ++i) {
        const BtnPin& pin = config_.pins[static_cast<std::size_t>(i)];
        cell(i + 1, 0) = fmt::sprintf("idx %d", i);
        for (int column = 1; column < PIN_GRID_COLUMNS; ++column) {
            cell(i + 1, column) = pinFieldText(pin, column);
        }
    }
}

bool PinEditor::gridbtnsValidateEntry(int row, int column, std::string_view text) {
    if (!editableRow(row) || column == PIN_TRIGGER_TIME_COLUMN ||
        !withPinField(BtnPin{}, column, 0) || !parseInteger(text) ||
        cellText(row, column) == text) {
        return false;
    }
    cell(row, column) = text;
    GridCellToPin(row, column);
    return true;
}

void PinEditor::GridCellToPin(int row, int column) {
    const auto value = parseInteger(cellText(row, column));
    if (!editableRow(row) || !value) {
        return;
    }
    BtnPin& pin = config_.pins[static_cast<std::size_t>(row - 1)];
    const auto changed = withPinField(pin, column, *value);
    if (!changed) {
        return;
    }
    pin = *changed;
    // The cell shows what the record now holds, so an out-of-range entry does not linger.
    cell(row, column) = pinFieldText(pin, column);
    editor_.commit(fmt::sprintf("pin %d %s", row - 1,
                                std::string(PIN_COLUMNS[static_cast<std::size_t>(column)].title)));
    showStatus_(PIN_SAVING_TEXT);
    protocol_.WriteConfigToSer(config_);
    showStatus_(PIN_SAVED_TEXT);
}

std::optional<BitflagChecks> PinEditor::rowBitflags(int row) const {
    if (!editableRow(row)) {
        return std::nullopt;
    }
    const auto value = parseInteger(cellText(row, PIN_BITFLAGS_COLUMN));
    if (!value) {
        return std::nullopt;
    }
    return bitflagsToChecks(*value);
}

bool PinEditor::bitflagsItemClick(int row, int column, const BitflagChecks& checks) {
    if (column != PIN_BITFLAGS_COLUMN || !editableRow(row)) {
        return false;
    }
    cell(row, PIN_BITFLAGS_COLUMN) = fmt::sprintf("%d", checksToBitflags(checks));
    GridCellToPin(row, PIN_BITFLAGS_COLUMN);
    return true;
}

int PinEditor::SpinEditBspEditingDone(int value) {
    const int interval = clampPollingInterval(value);
    config_.buttonStatePollingInterval = static_cast<std::uint16_t>(interval);
    editor_.commit("polling interval");
    protocol_.SendBSP_CMD(static_cast<std::uint16_t>(interval));
    return interval;
}
