#pragma once

#include <QThread>

#include <functional>

#include "config/file_flow_effects.h"
#include "device/device_effects.h"

class QLabel;
class QWidget;

// Carries out what the device operations and file flows ask of the main window: its status
// label, message boxes, file dialogs and the waits of the device protocol.
class MainWindowEffects : public DeviceEffects, public FileFlowEffects {
  public:
    explicit MainWindowEffects(QWidget* window) : window_(window) {}

    void setStatusLabel(QLabel* label) { status_ = label; }
    void setConnectStatusLabel(QLabel* label) { connectStatus_ = label; }
    void setUpdateGUI(std::function<void()> refresh) { refresh_ = std::move(refresh); }

    void showStatus(std::string_view text) override;
    void showConnectStatus(std::string_view text) override;
    void showInformation(std::string_view text) override;
    QuestionAnswer askQuestion(std::string_view text, bool withCancel) override;
    bool terminalPolling() const override { return pollingEnabled; }
    void setTerminalPolling(bool enabled) override { pollingEnabled = enabled; }
    void processEvents() override;
    void waitMs(int ms) override;

    std::optional<std::filesystem::path> chooseSaveFile(const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> chooseOpenFile(const FileDialogRequest& request) override;
    bool askYesNo(std::string_view title, std::string_view question) override;
    void showInformation(std::string_view title, std::string_view text) override;
    void setStatus(std::string_view text) override { showStatus(text); }
    void updateGUI() override;

    // The serial terminal's flag: while set, its timer takes what the device sends.
    bool pollingEnabled = false;
    // How the protocol's pauses are spent; blocking the window is what the device expects.
    std::function<void(int ms)> wait = [](int ms) {
        QThread::msleep(static_cast<unsigned long>(ms));
    };

  private:
    QWidget* window_;
    QLabel* status_ = nullptr;
    QLabel* connectStatus_ = nullptr;
    std::function<void()> refresh_;
};
