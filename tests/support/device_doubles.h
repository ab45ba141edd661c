#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "device/device_effects.h"
#include "device/serial_link.h"
#include "device/virtual_device_link.h"
#include "log_capture.h"

// One timeline of everything the code under test did to the link and to its surroundings.
using Trace = std::vector<std::string>;

// Records the effects into the trace instead of showing or sleeping.
class RecordingEffects : public DeviceEffects {
  public:
    explicit RecordingEffects(Trace& trace) : trace_(trace) {}

    void showStatus(std::string_view text) override;
    void showConnectStatus(std::string_view text) override;
    void showInformation(std::string_view title, std::string_view text) override;
    QuestionAnswer ask(const Question& question) override;
    bool terminalPolling() const override { return polling; }
    void setTerminalPolling(bool enabled) override;
    void processEvents() override;
    void wait(std::chrono::milliseconds time) override;

    bool polling = true;
    std::string mainStatus;
    std::string connectStatus;

  private:
    Trace& trace_;
};

// Wraps a link and writes each operation into the trace: sends with their bytes and the
// DeadlockTimeout in force, receives with their time-out. A send can be made to fail.
class TracingLink : public SerialLink {
  public:
    TracingLink(std::unique_ptr<SerialLink> inner, Trace& trace)
        : inner_(std::move(inner)), trace_(trace) {}

    void Open(const std::string& port) override;
    void Configure(const LineSettings& settings) override;
    void SendText(std::string_view data) override;
    std::string ReceiveAvailable(std::chrono::milliseconds timeout) override;
    bool WaitReadable(std::chrono::milliseconds timeout) override;
    bool WaitWritable(std::chrono::milliseconds timeout) override;
    void Close() override;
    std::string LastErrorDesc() const override {
        return LastErrorCode() == inner_->LastErrorCode() ? inner_->LastErrorDesc()
                                                          : serialErrorText(LastErrorCode());
    }

    // Sends counted from 0 that report this error without reaching the device.
    std::map<int, LinkError> failedSends;
    std::vector<std::string> sentBytes;

  private:
    void takeError() { setLastError(inner_->LastErrorCode()); }

    std::unique_ptr<SerialLink> inner_;
    Trace& trace_;
    int sendCount_ = 0;
};

// A device that answers each receive with the next canned piece, whatever was sent.
class CannedLink : public SerialLink {
  public:
    explicit CannedLink(std::deque<std::string> pieces) : pieces_(std::move(pieces)) {}

    void Open(const std::string&) override { setLastError(LinkError::Ok); }
    void Configure(const LineSettings&) override {}
    void SendText(std::string_view) override { setLastError(LinkError::Ok); }
    std::string ReceiveAvailable(std::chrono::milliseconds timeout) override;
    bool WaitReadable(std::chrono::milliseconds) override { return !pieces_.empty(); }
    bool WaitWritable(std::chrono::milliseconds) override { return true; }
    void Close() override {}

    // Once the pieces are used up, the device is gone instead of silent.
    bool goneWhenEmpty = false;

  private:
    std::deque<std::string> pieces_;
};

// Serial ports by name, each a virtual device, missing, or refused for lack of permission.
struct PortBoard {
    std::map<std::string, std::shared_ptr<VirtualDevice>> devices;
    std::set<std::string> denied;
    int linksMade = 0;
};

// The link a search makes: opens the board's ports by name.
class BoardLink : public SerialLink {
  public:
    explicit BoardLink(PortBoard& board) : board_(board) {}

    void Open(const std::string& port) override;
    void Configure(const LineSettings& settings) override;
    void SendText(std::string_view data) override;
    std::string ReceiveAvailable(std::chrono::milliseconds timeout) override;
    bool WaitReadable(std::chrono::milliseconds timeout) override;
    bool WaitWritable(std::chrono::milliseconds timeout) override;
    void Close() override;

  private:
    bool ready();

    PortBoard& board_;
    std::unique_ptr<VirtualDeviceLink> open_;
};

std::string sendEntry(std::string_view bytes, std::chrono::milliseconds deadlock);
