#pragma once

#include <QWidget>

#include <functional>

#include "config/button_config.h"
#include "keycodes/key_capture.h"
#include "keycodes/key_probing_host.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class CodeTableModel;
class KeyboardPicture;
class TKeyboardHook;

// Lists the code words of the keys held while it is active, copies the captured combination into
// the main window's command grid, shows the code tables and chooses the keyboard layout.
class TFormKeyTbls : public QWidget {
    Q_OBJECT
  public:
    TFormKeyTbls(ButtonConfig& config, KeyProbingHost& host, QWidget* parent = nullptr);
    ~TFormKeyTbls() override;

    void KeyboardHookEvent(TKeyboardHook& hook);
    void ButtonCopyMainClick();
    void cbboxtableSelect(int item);
    void ComboBoxKeybLayoutSelect(int index);

    const KeyCapture& keys() const { return capture_; }
    CodeTableModel* codeTableModel() const { return codeTable_; }
    // Shows an information box; tests answer it themselves.
    std::function<void(const QString& text)> showInformation;

    QLabel* LabelInfo = nullptr;
    QPlainTextEdit* MemoKeys = nullptr;
    QPushButton* ButtonCopyMain = nullptr;
    KeyboardPicture* ImageKeyb = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LabelMouse = nullptr;
    QLabel* LabelKeybLayout = nullptr;
    QComboBox* ComboBoxKeybLayout = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cbboxtable = nullptr;
    QTableView* infogrid = nullptr;

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    QWidget* buildKeyboardRow();
    QWidget* buildTableChoiceRow();
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormDeactivate();
    void MyInput();
    void showMemoUpdate(const MemoUpdate& update);

    ButtonConfig& config_;
    KeyProbingHost& host_;
    KeyCapture capture_;
    CodeTableModel* codeTable_ = nullptr;
};
