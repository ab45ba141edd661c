#pragma once

#include <QString>
#include <QWidget>

#include "config/button_config.h"
#include "keycodes/key_capture.h"
#include "keycodes/key_capture_gate.h"
#include "keycodes/key_probing_host.h"

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QLayout;
class QStackedWidget;
class CodeTableModel;
class CodeTableView;
class KeyboardLayoutRow;
class RecordingPanel;
class TableChoiceRow;
class TKeyboardHook;

// Lists the code words of the keys held while it is active, copies the captured combination into
// the main window's command grid, records key sequences and texts into its command list, shows the
// code tables and chooses the keyboard layout. Its controls: LabelInfo, MemoKeys, ButtonCopyMain,
// ImageKeyb, Label1, LabelMouse, LabelKeybLayout, ComboBoxKeybLayout, Label2, cbboxtable,
// ButtonRecord, ButtonStop, ButtonTypeText, and in turns infogrid and the recording panel.
class TFormKeyTbls : public QWidget {
    Q_OBJECT
  public:
    TFormKeyTbls(KeyProbingHost& host, QWidget* parent = nullptr);
    ~TFormKeyTbls() override;

    void ButtonCopyMainClick();
    void cbboxtableSelect(int item);
    void ComboBoxKeybLayoutSelect(int index);
    void ButtonRecordClick();
    void ButtonStopClick();
    void ButtonTypeTextClick();

    const KeyCapture& keys() const { return capture_; }
    CodeTableModel* codeTableModel() const;
    // The clock the recording takes its times from.
    void setRecordingClock(std::function<std::int64_t()> clock);

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    QLayout* buildKeysRow();
    QWidget* buildKeyboardRow();
    QWidget* buildTableChoiceRow();
    QWidget* buildCodeTableArea();
    void followRecording(bool recording);
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormDeactivate();
    void MyInput();
    void KeyboardHookEvent(TKeyboardHook& hook);
    void showMemoUpdate(const MemoUpdate& update);
    void showInformation(const QString& text);
    bool inCaptureArea() const;
    bool captureAreaKey(QKeyEvent* event);
    void restoreCapture();

    KeyProbingHost& host_;
    KeyCapture capture_;
    KeyCaptureGate gate_;
    struct CaptureShown {
        KeyCapture keys;
        QString memo;
    } beforeCombination_;
    bool active_ = false;

    // The controls the window changes after it is built.
    struct Controls {
        QPlainTextEdit* MemoKeys = nullptr;
        QLabel* LabelMouse = nullptr;
        KeyboardLayoutRow* keyboard = nullptr;
        TableChoiceRow* tableChoice = nullptr;
        CodeTableView* infogrid = nullptr;
        QStackedWidget* tableArea = nullptr;
        RecordingPanel* recordingPanel = nullptr;
    } ui_;
};
