#pragma once

#include <QTimer>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "keycodes/command_placement.h"
#include "keycodes/key_probing_host.h"
#include "keycodes/key_recording.h"
#include "keycodes/record_to_commands.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// Records a key sequence, or takes a text to type, and shows the commands it makes and how they
// fit the main window's current list; puts them into the list as one step of the edit history.
// Its controls: ComboBoxTiming, SpinDropUnder, SpinFixedDelay, CheckBetweenCombinations,
// SpinPausesKept, MemoRecorded, MemoCommands, LabelFit, ButtonInsert, ButtonReplace,
// ButtonShowTables and LabelFitChoices.
class RecordingPanel : public QWidget {
    Q_OBJECT
  public:
    RecordingPanel(KeyProbingHost& host, QWidget* parent = nullptr);

    void startRecording();
    void stopRecording();
    bool recording() const { return recorder_.recording(); }
    // A key event from the keyboard hook, with the window system's time of it (0: none).
    void keyEvent(std::uint16_t scanWord, bool keyUp, std::uint32_t systemTime);
    // Takes `text` as what to put in; says why in `refusal` when it cannot.
    bool takeText(const std::string& text, std::string& refusal);
    // The list, its commands or the current command may have changed.
    void refresh();
    void setClock(KeyRecorder::Clock clock) { recorder_.setClock(std::move(clock)); }

    // Its wrapped texts share the room it has; it never asks the window for more.
    bool hasHeightForWidth() const override { return false; }

  Q_SIGNALS:
    void recordingChanged(bool recording);
    void tablesWanted();

  private:
    QLayout* buildOptionsRow();
    QLayout* buildPreviewRow();
    QLayout* buildFitRow();
    void connectOptions();
    RecordOptions options() const;
    void showOptions(const RecordOptions& options);
    std::optional<CommandPlacement> insertPlacement() const;
    std::vector<Action> commands(const ButtonConfig& config) const;
    void showRecordedKeys();
    void showCommands(const std::vector<Action>& commands);
    void showFit(std::size_t needed);
    void chooseFitting(std::size_t choice);
    void checkEscapeHold();
    void finishRecording();
    void apply(std::optional<int> insertAt);

    KeyProbingHost& host_;
    KeyRecorder recorder_;
    // Set while a typed text, not the recording, is what goes in.
    std::optional<std::string> text_;
    QTimer* escapeTimer_ = nullptr;
    std::vector<RecordOptions> fittingOptions_;

    struct Controls {
        QComboBox* timing = nullptr;
        QSpinBox* dropUnder = nullptr;
        QSpinBox* fixedDelay = nullptr;
        QCheckBox* betweenCombinations = nullptr;
        QSpinBox* pausesKept = nullptr;
        QPlainTextEdit* recorded = nullptr;
        QPlainTextEdit* commands = nullptr;
        QLabel* fit = nullptr;
        QLabel* fitChoices = nullptr;
        QPushButton* insert = nullptr;
        QPushButton* replace = nullptr;
    } ui_;
};
