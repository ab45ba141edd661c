#pragma once

#include <chrono>
#include <string_view>

#include "config/user_prompts.h"

// What the device operations ask of their surroundings. The windows carry them out; tests
// record them, so waits and texts are checked without sleeping.
class DeviceEffects : public virtual UserPrompts {
  public:
    // How the search for the device goes: the port it checks, the device it found, or why it
    // found none. A front end that words the search's outcome itself may show none of it.
    virtual void showConnectStatus(std::string_view text) = 0;
    // Lets a window front end draw and take input during a long operation.
    virtual void processEvents() = 0;
    // The pauses the device protocol prescribes.
    virtual void wait(std::chrono::milliseconds time) = 0;
    // The device on `port` vanished while in use (see DeviceSession::lost). A window tells the
    // user and offers to connect again; a front end whose failures say it already does nothing.
    virtual void deviceLost(std::string_view port) { static_cast<void>(port); }
};
