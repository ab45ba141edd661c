#pragma once

#include <chrono>
#include <string_view>

#include "config/user_prompts.h"

// What the device operations ask of their surroundings. The windows carry them out; tests
// record them, so waits and texts are checked without sleeping.
class DeviceEffects : public virtual UserPrompts {
  public:
    // The connect window's LabelStatus.
    virtual void showConnectStatus(std::string_view text) = 0;
    // The serial terminal's polling flag.
    virtual bool terminalPolling() const = 0;
    virtual void setTerminalPolling(bool enabled) = 0;
    virtual void processEvents() = 0;
    // The pauses the device protocol prescribes.
    virtual void wait(std::chrono::milliseconds time) = 0;
};
