#pragma once

#include <QWidget>

#include "config/button_config.h"
#include "keycodes/key_capture.h"
#include "keycodes/key_probing_host.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QLayout;
class QTableView;
class CodeTableModel;
class KeyboardPicture;
class TKeyboardHook;

// Lists the code words of the keys held while it is active, copies the captured combination into
// the main window's command grid, shows the code tables and chooses the keyboard layout. Its
// controls: LabelInfo, MemoKeys, ButtonCopyMain, ImageKeyb, Label1, LabelMouse, LabelKeybLayout,
// ComboBoxKeybLayout, Label2, cbboxtable and infogrid.
class TFormKeyTbls : public QWidget {
    Q_OBJECT
  public:
    TFormKeyTbls(KeyProbingHost& host, QWidget* parent = nullptr);
    ~TFormKeyTbls() override;

    void ButtonCopyMainClick();
    void cbboxtableSelect(int item);
    void ComboBoxKeybLayoutSelect(int index);

    const KeyCapture& keys() const { return capture_; }
    CodeTableModel* codeTableModel() const { return codeTable_; }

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
    void buildCodeTable();
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormDeactivate();
    void MyInput();
    void KeyboardHookEvent(TKeyboardHook& hook);
    void showMemoUpdate(const MemoUpdate& update);
    void showInformation(const QString& text);

    KeyProbingHost& host_;
    KeyCapture capture_;
    CodeTableModel* codeTable_ = nullptr;

    // The controls the window changes after it is built.
    struct Controls {
        QPlainTextEdit* MemoKeys = nullptr;
        KeyboardPicture* ImageKeyb = nullptr;
        QLabel* LabelMouse = nullptr;
        QComboBox* ComboBoxKeybLayout = nullptr;
        QComboBox* cbboxtable = nullptr;
        QTableView* infogrid = nullptr;
    } ui_;
};
