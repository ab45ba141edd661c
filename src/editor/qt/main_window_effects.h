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
    // Tests record the waits instead of sleeping through them.
    void setWaiter(std::function<void(std::chrono::milliseconds)> waiter) {
        waiter_ = std::move(waiter);
    }
    // While set, the windows go on drawing through the protocol's pauses (see drawing_pause.h).
    void setDrawDuringPauses(bool draw) { drawDuringPauses_ = draw; }

    void showStatus(std::string_view text) override;
    void showConnectStatus(std::string_view text) override;
    void showInformation(std::string_view title, std::string_view text) override;
    QuestionAnswer ask(const Question& question) override;
    bool terminalPolling() const override { return pollingEnabled; }
    void setTerminalPolling(bool enabled) override { pollingEnabled = enabled; }
    void processEvents() override;
    void wait(std::chrono::milliseconds time) override;

    std::optional<std::filesystem::path> chooseSaveFile(const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> chooseOpenFile(const FileDialogRequest& request) override;
    void updateGUI() override;

    // The serial terminal's flag: while set, its timer takes what the device sends.
    bool pollingEnabled = false;

  private:
    QWidget* window_;
    QLabel* status_ = nullptr;
    QLabel* connectStatus_ = nullptr;
    std::function<void()> refresh_;
    bool drawDuringPauses_ = false;
    // How the protocol's pauses are spent; blocking the window is what the device expects.
    std::function<void(std::chrono::milliseconds)> waiter_ = [](std::chrono::milliseconds time) {
        QThread::msleep(static_cast<unsigned long>(time.count()));
    };
};
