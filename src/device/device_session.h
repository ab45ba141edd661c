#pragma once

#include <memory>
#include <optional>
#include <string>

#include "device/serial_link.h"

// What a device told of itself when a search accepted it.
struct DeviceIdentity {
    std::string portName = {};
    std::string versionText = {};
    // The USB serial number of the port the device answered on, where the system tells it.
    std::string serialNumber = {};
};

// The connection to the device as the windows share it: a search accepts a device into it, the
// protocol operations and the terminal use it. It is connected exactly while it holds the link to
// an accepted device, and all it knows of that device goes when the link goes.
class DeviceSession {
  public:
    // `link` is open to the device that identified itself as `identity`; whatever the session
    // held before, a lost device included, is dropped. A session given no link is not connected.
    void accept(std::unique_ptr<SerialLink> link, DeviceIdentity identity);
    // Drops the link and all that came with the device.
    void disconnect();
    // The device vanished while in use: an operation's link failed as a pulled plug's does. Only
    // a connected session can lose its device; true when the loss is news. The next accepted
    // device clears it.
    bool markLost();
    // The configuration string just read from the device, for the terminal's loop test.
    void keepConfigStr(std::string configStr);
    // While a protocol operation awaits the device's answer, what arrives is the operation's: the
    // terminal leaves it on the line.
    void setAwaitingAnswer(bool awaiting) { awaitingAnswer_ = awaiting; }
    // The device took "cli=`list`;", whoever sent it.
    void noteList(int list);
    // The device's list may have changed in a way the program cannot tell.
    void forgetList() { list_.reset(); }

    bool connected() const { return link_ != nullptr; }
    // Null unless connected.
    SerialLink* link() const { return link_.get(); }
    bool lost() const { return lost_; }
    bool awaitingAnswer() const { return awaitingAnswer_; }
    const std::string& portName() const { return identity_.portName; }
    const std::string& versionText() const { return identity_.versionText; }
    const std::string& serialNumber() const { return identity_.serialNumber; }
    const std::string& lastConfigStr() const { return lastConfigStr_; }
    // The command list the device was last switched to; nothing when unknown (a new device).
    std::optional<int> currentList() const { return list_; }

  private:
    std::unique_ptr<SerialLink> link_;
    DeviceIdentity identity_;
    std::string lastConfigStr_;
    std::optional<int> list_;
    bool lost_ = false;
    bool awaitingAnswer_ = false;
};
