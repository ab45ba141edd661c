#pragma once

#include <deque>
#include <functional>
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
    void showWarning(std::string_view text) override;
    QuestionAnswer ask(const Question& question) override;
    void processEvents() override;
    void wait(std::chrono::milliseconds time) override;
    void deviceLost(std::string_view port) override;

    // Runs at every wait once it is recorded: what the surroundings do meanwhile, as a window's
    // timer does while the protocol waits.
    std::function<void()> duringWait;
    std::string mainStatus;
    std::string connectStatus;

  private:
    Trace& trace_;
};

// Wraps a link and writes each operation into the trace: sends with their bytes and deadline,
// receives with their time-out. A send can be made to fail.
class TracingLink : public SerialLink {
  public:
    TracingLink(std::unique_ptr<SerialLink> inner, Trace& trace)
        : inner_(std::move(inner)), trace_(trace) {}

    LinkResult Open(const std::string& port) override;
    LinkResult Configure(const LineSettings& settings) override;
    LinkResult Send(std::string_view data, std::chrono::milliseconds deadline) override;
    Received ReceiveAvailable(std::chrono::milliseconds timeout) override;
    LinkResult WaitReadable(std::chrono::milliseconds timeout) override;
    LinkResult WaitWritable(std::chrono::milliseconds timeout) override;
    void Close() override;

    // Sends counted from 0 that report this error without reaching the device.
    std::map<int, LinkError> failedSends;
    std::vector<std::string> sentBytes;
    // How many sends there were, failed ones included.
    int sends() const { return sendCount_; }

  private:
    std::unique_ptr<SerialLink> inner_;
    Trace& trace_;
    int sendCount_ = 0;
};

// A device that answers each receive with the next canned piece, whatever was sent.
class CannedLink : public SerialLink {
  public:
    explicit CannedLink(std::deque<std::string> pieces) : pieces_(std::move(pieces)) {}

    LinkResult Open(const std::string&) override { return {}; }
    LinkResult Configure(const LineSettings&) override { return {}; }
    LinkResult Send(std::string_view, std::chrono::milliseconds) override { return {}; }
    Received ReceiveAvailable(std::chrono::milliseconds timeout) override;
    LinkResult WaitReadable(std::chrono::milliseconds) override {
        return {pieces_.empty() ? LinkError::Timeout : LinkError::Ok};
    }
    LinkResult WaitWritable(std::chrono::milliseconds) override { return {}; }
    void Close() override {}

    // Once the pieces are used up, the device is gone instead of silent.
    bool goneWhenEmpty = false;

  private:
    std::deque<std::string> pieces_;
};

// Serial ports by name, each a virtual device, missing, refused for lack of permission, or held
// by another program.
struct PortBoard {
    std::map<std::string, std::shared_ptr<VirtualDevice>> devices;
    std::set<std::string> denied;
    std::set<std::string> busy;
    int linksMade = 0;
};

// The link a search makes: opens the board's ports by name.
class BoardLink : public SerialLink {
  public:
    explicit BoardLink(PortBoard& board) : board_(board) {}

    LinkResult Open(const std::string& port) override;
    LinkResult Configure(const LineSettings& settings) override;
    LinkResult Send(std::string_view data, std::chrono::milliseconds deadline) override;
    Received ReceiveAvailable(std::chrono::milliseconds timeout) override;
    LinkResult WaitReadable(std::chrono::milliseconds timeout) override;
    LinkResult WaitWritable(std::chrono::milliseconds timeout) override;
    void Close() override;

  private:
    PortBoard& board_;
    std::unique_ptr<VirtualDeviceLink> open_;
};

// The trace's line for a send of `bytes` with `deadline`.
std::string sendEntry(std::string_view bytes, std::chrono::milliseconds deadline);
