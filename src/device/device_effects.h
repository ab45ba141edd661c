#pragma once

#include <string_view>

enum class QuestionAnswer { Yes, No, Cancel };

// What the device operations ask of their surroundings. The windows carry them out; tests
// record them, so waits and texts are checked without sleeping.
class DeviceEffects {
  public:
    virtual ~DeviceEffects() = default;

    // The main window's LabelStatus (always red).
    virtual void showStatus(std::string_view text) = 0;
    // The connect window's LabelStatus.
    virtual void showConnectStatus(std::string_view text) = 0;
    // A box titled "Information" with an OK button.
    virtual void showInformation(std::string_view text) = 0;
    // A box titled "Confirmation": Yes/No, or Yes/No/Cancel with `withCancel`.
    virtual QuestionAnswer askQuestion(std::string_view text, bool withCancel) = 0;
    // The serial terminal's polling flag.
    virtual bool terminalPolling() const = 0;
    virtual void setTerminalPolling(bool enabled) = 0;
    virtual void processEvents() = 0;
    virtual void waitMs(int ms) = 0;
};
