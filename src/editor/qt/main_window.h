#pragma once

#include <QWidget>

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "config/button_config.h"
#include "device/device_protocol.h"
#include "device/device_session.h"
#include "logging/logger.h"
#include "editor/main_commands.h"
#include "editor/qt/main_window_effects.h"

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class CommandTableModel;
class StringTableModel;
class TCallbackLogSink;
class TFormSerialExplorer;

class Tmainfrm : public QWidget, public MainWindowView {
    Q_OBJECT
  public:
    Tmainfrm(ButtonConfig& config, DeviceSession& session, std::string exeDir,
             QWidget* parent = nullptr);
    ~Tmainfrm() override;

    void updateGUI() override;
    void pinsToGrid() override;
    void listCountChanged(int count) override;
    // The first exchange after the connect window has accepted a device.
    void FirstTimeUpdate();

    // The windows the buttons open; each may be left unset.
    void setListingWindow(TFormSerialExplorer* window) { listingWindow_ = window; }
    void setConnectWindow(QWidget* window) { connectWindow_ = window; }
    void setPinsWindow(QWidget* window, std::function<void()> pinsToGrid);
    void setTerminalWindow(QWidget* window);
    void setKeyProbingWindow(QWidget* window);

    ButtonConfig& config() { return config_; }
    MainCommands& commands() { return commands_; }
    DeviceProtocol& protocol() { return protocol_; }
    MainWindowEffects& effects() { return effects_; }
    int currentList() const;
    CommandTableModel* commandModel() const { return commandModel_; }
    StringTableModel* stringModel() const { return stringModel_; }

    QLabel* LabelStatus = nullptr;
    QLabel* Label1 = nullptr;
    QSpinBox* SpinEditCMDLstNo = nullptr;
    QPushButton* ButtonClearList = nullptr;
    QTableView* gridact = nullptr;
    QGroupBox* CheckGroupFlags = nullptr;
    std::array<QCheckBox*, 3> flagItems{};
    QTableView* gridStr = nullptr;
    QPushButton* ButtonLoadfromfile = nullptr;
    QPushButton* ButtonSaveToFile = nullptr;
    QPushButton* ButtonShowSerialCMDs = nullptr;
    QPushButton* ButtonLoadFromBtn = nullptr;
    QPushButton* ButtonSaveToDevMem = nullptr;
    QPushButton* ButtonWriteToBtnFlash = nullptr;
    QPushButton* ButtonKeyProbTables = nullptr;
    QPushButton* ButtonPins = nullptr;
    QPushButton* ButtonFactory = nullptr;
    QPushButton* ButtonShowSerTerm = nullptr;
    QPlainTextEdit* MemoLog = nullptr;

    // One button of a row or column: the member it fills, its object name and caption.
    struct ButtonEntry {
        QPushButton* Tmainfrm::*member;
        const char* objectName;
        const char* caption;
    };

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void addButtons(std::span<const ButtonEntry> entries, QWidget* parent, QBoxLayout* layout);
    QWidget* buildEditorArea();
    QWidget* buildCommandGrid(QWidget* parent);
    QWidget* buildButtonRow();
    QWidget* buildRightColumn();
    void connectEditor();
    void connectButtons();

    void FormActivate();
    void gridactAfterSelection();
    void CheckGroupFlagsItemClick(int item);
    void ButtonSaveToFileClick();
    void ButtonLoadfromfileClick();
    void ButtonShowSerialCMDsClick();
    void updateFlags();
    Action* currentDataCell(int& dataIndex) const;
    void showLogLine(LogLevel level, std::string_view line);

    ButtonConfig& config_;
    DeviceSession& session_;
    std::string exeDir_;
    MainWindowEffects effects_;
    DeviceProtocol protocol_;
    MainCommands commands_;
    CommandTableModel* commandModel_ = nullptr;
    StringTableModel* stringModel_ = nullptr;
    TCallbackLogSink* logSink_ = nullptr;  // owned by the logger
    bool firstActivation_ = true;
    TFormSerialExplorer* listingWindow_ = nullptr;
    QWidget* connectWindow_ = nullptr;
    QWidget* pinsWindow_ = nullptr;
    std::function<void()> pinsToGrid_;
    QWidget* terminalWindow_ = nullptr;
    QWidget* keyProbingWindow_ = nullptr;
};
