#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

#include "config/button_config.h"
#include "device/device_protocol.h"
#include "editor/pin_editor.h"
#include "editor/pin_texts.h"

class QCheckBox;
class QLabel;
class QModelIndex;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class PinGridView;
class PinTableModel;

// The pin configuration window: the pin table in a grid, a help page per column, the bitflags
// check group and the button state polling interval. Closing it only hides it. Its controls
// carry the names users and the log know (gridbtns, LabelStatus, SpinEditBsp ...).
class TFormPins : public QWidget {
    Q_OBJECT
  public:
    TFormPins(ConfigEditor& configEditor, DeviceProtocol& protocol, QWidget* parent = nullptr);

    // Refills the grid and the polling interval box from the configuration; done after every
    // read, import, undo and redo.
    void PinsToGrid();
    void BitflagsToChecks(std::int32_t value);

    PinTableModel* model() const { return model_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls(ConfigEditor& configEditor, DeviceProtocol& protocol);
    void buildGrid(ConfigEditor& configEditor, DeviceProtocol& protocol);
    QWidget* buildIntervalRow();
    void buildHelpPages();
    QWidget* buildMemoPage(QPlainTextEdit* memo);
    QWidget* buildBitflagsPage(QPlainTextEdit* memo);

    void gridbtnsSelectCell(const QModelIndex& current);
    void bitflagsItemClick();
    void SpinEditBspEditingDone();
    void checksFromRow(int row);
    void showChecks(const BitflagChecks& checks);
    int currentGridRow() const;
    void enableDeviceEdits(bool enabled);

    PinEditor& editor();
    const PinEditor& editor() const;

    PinTableModel* model_ = nullptr;

    // The controls the window changes after it is built.
    struct Controls {
        PinGridView* gridbtns = nullptr;
        QLabel* LabelStatus = nullptr;
        QSpinBox* SpinEditBsp = nullptr;
        QTabWidget* pc1 = nullptr;
        std::array<QCheckBox*, BITFLAG_COUNT> bitflagItems{};
    } ui_;
    ConfigEditor::Subscription editorChanges_;
    // The context of the connections whose handlers use this window: it goes first, so that
    // losing the focus while the window goes confirms no half-typed interval.
    QObject handlers_;
};
