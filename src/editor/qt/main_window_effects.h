#pragma once

#include <QThread>

#include <functional>

#include "config/file_flow_effects.h"
#include "device/device_effects.h"

class QLabel;
class QWidget;

// Carries out what the device operations and file flows ask of the windows: the main window's
// status label, message boxes, file dialogs and the waits of the device protocol. Made before
// any window; the main window attaches itself once it is made.
class MainWindowEffects : public DeviceEffects, public FileFlowEffects {
  public:
    // Boxes and dialogs open over `window`, status texts go to `status`.
    void attachWindow(QWidget* window, QLabel* status) {
        window_ = window;
        status_ = status;
    }
    void detachWindow(const QWidget* window) {
        if (window_ == window) {
            attachWindow(nullptr, nullptr);
        }
    }
    void setConnectStatusLabel(QLabel* label) { connectStatus_ = label; }
    // Tests record the waits instead of sleeping through them.
    void setWaiter(std::function<void(std::chrono::milliseconds)> waiter) {
        waiter_ = std::move(waiter);
    }
    // While set, the windows go on drawing through the protocol's pauses (see drawing_pause.h).
    void setDrawDuringPauses(bool draw) { drawDuringPauses_ = draw; }
    // Runs once the device vanished and its status text is shown.
    void setDeviceLostHandler(std::function<void()> handler) {
        deviceLostHandler_ = std::move(handler);
    }

    void showStatus(std::string_view text) override;
    void showConnectStatus(std::string_view text) override;
    void showInformation(std::string_view title, std::string_view text) override;
    void showWarning(std::string_view text) override;
    QuestionAnswer ask(const Question& question) override;
    void processEvents() override;
    void wait(std::chrono::milliseconds time) override;
    void deviceLost(std::string_view port) override;

    std::optional<std::filesystem::path> chooseSaveFile(const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> chooseOpenFile(const FileDialogRequest& request) override;

  private:
    QWidget* window_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* connectStatus_ = nullptr;
    bool drawDuringPauses_ = false;
    std::function<void()> deviceLostHandler_;
    // How the protocol's pauses are spent; blocking the window is what the device expects.
    std::function<void(std::chrono::milliseconds)> waiter_ = [](std::chrono::milliseconds time) {
        QThread::msleep(static_cast<unsigned long>(time.count()));
    };
};
