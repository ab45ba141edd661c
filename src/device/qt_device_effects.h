#pragma once

#include <QString>

#include <functional>

#include "device/device_effects.h"

class QWidget;

// The device operations' effects on the windows. Each window that owns a part hooks itself in:
// the main window its status label, the connect window its own, the terminal its polling flag.
class QtDeviceEffects : public DeviceEffects {
  public:
    void showStatus(std::string_view text) override;
    void showConnectStatus(std::string_view text) override;
    void showInformation(std::string_view text) override;
    QuestionAnswer askQuestion(std::string_view text, bool withCancel) override;
    bool terminalPolling() const override;
    void setTerminalPolling(bool enabled) override;
    void processEvents() override;
    void waitMs(int ms) override;

    std::function<void(const QString&)> mainStatus;
    std::function<void(const QString&)> connectStatus;
    std::function<bool()> pollingEnabled;
    std::function<void(bool)> setPollingEnabled;
    QWidget* dialogParent = nullptr;
};

// The core's texts use CR and CR LF for line breaks; Qt's labels want LF.
QString labelText(std::string_view text);
