#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

#include "config/button_config.h"
#include "device/device_protocol.h"
#include "editor/pin_editor.h"
#include "editor/pin_texts.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QModelIndex;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QTableView;
class PinTableModel;

// The pin configuration window: the pin table in a grid, a help page per column, the bitflags
// check group and the button state polling interval. Closing it only hides it.
class TFormPins : public QWidget {
    Q_OBJECT
  public:
    TFormPins(ConfigEditor& configEditor, DeviceProtocol& protocol, QWidget* parent = nullptr);

    // Refills the grid from the pin table; the main window calls it after a device read.
    void PinsToGrid();
    void BitflagsToChecks(std::int32_t value);

    PinTableModel* model() const { return model_; }

    QTableView* gridbtns = nullptr;
    QLabel* LabelStatus = nullptr;
    QLabel* LabelBsp = nullptr;
    QSpinBox* SpinEditBsp = nullptr;
    QLabel* Label1 = nullptr;
    QTabWidget* pc1 = nullptr;
    // Memo1..Memo9, the help text of grid column 1..9.
    std::array<QPlainTextEdit*, PIN_GRID_COLUMNS - 1> memos{};
    QGroupBox* bitflags = nullptr;
    std::array<QCheckBox*, BITFLAG_COUNT> bitflagItems{};

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void buildGrid();
    QWidget* buildIntervalRow();
    void buildHelpPages();
    QWidget* buildBitflagsPage(QPlainTextEdit* memo);

    void gridbtnsSelectCell(const QModelIndex& current);
    void bitflagsItemClick();
    void SpinEditBspEditingDone();
    void checksFromRow(int row);
    void showChecks(const BitflagChecks& checks);
    int currentGridRow() const;

    PinEditor editor_;
    PinTableModel* model_ = nullptr;
};
