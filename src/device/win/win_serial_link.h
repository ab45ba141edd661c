#pragma once

#include <memory>
#include <optional>
#include <string>

#include "device/serial_link.h"

class OverlappedPort;

// SerialLink on the Windows serial calls, for programs without Qt: "COMn" opens `\\.\COMn` for
// this process alone, and every send, receive and wait ends by its own deadline.
class WinSerialLink : public SerialLink {
  public:
    WinSerialLink();
    ~WinSerialLink() override;

    LinkResult Open(const std::string& port) override;
    LinkResult Configure(const LineSettings& settings) override;
    LinkResult Send(std::string_view data, std::chrono::milliseconds deadline) override;
    Received ReceiveAvailable(std::chrono::milliseconds timeout) override;
    LinkResult WaitReadable(std::chrono::milliseconds timeout) override;
    LinkResult WaitWritable(std::chrono::milliseconds timeout) override;
    void Close() override;

  private:
    LinkResult usable() const;
    // Takes what the port holds into `received_`, waiting up to `timeout` when it holds nothing.
    // A port that failed is closed, and the result says why.
    LinkResult fetch(std::chrono::milliseconds timeout);
    LinkResult lose(unsigned long systemError);

    std::unique_ptr<OverlappedPort> port_;
    // Bytes taken off the port by a wait and not handed out yet.
    std::string received_;
    // Set once the port has failed for good: the system's words for why, which every later
    // operation repeats until the link is closed.
    std::optional<std::string> lostBecause_;
};
