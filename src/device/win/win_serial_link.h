#pragma once

#include <memory>
#include <string>

#include "device/serial_link.h"

class OverlappedPort;

// SerialLink on the Windows serial calls, for programs without Qt: "COMn" opens `\\.\COMn` for
// this process alone, and every send, receive and wait ends by its own deadline.
class WinSerialLink : public SerialLink {
  public:
    WinSerialLink();
    ~WinSerialLink() override;

    void Open(const std::string& port) override;
    void Configure(const LineSettings& settings) override;
    void SendText(std::string_view data) override;
    std::string ReceiveAvailable(std::chrono::milliseconds timeout) override;
    bool WaitReadable(std::chrono::milliseconds timeout) override;
    bool WaitWritable(std::chrono::milliseconds timeout) override;
    void Close() override;
    std::string LastErrorDesc() const override;

  private:
    bool usable();
    // Takes what the port holds into `received_`, waiting up to `timeout` when it holds nothing.
    // False when the port failed, which closes it.
    bool fetch(std::chrono::milliseconds timeout);
    void lose(unsigned long systemError);

    std::unique_ptr<OverlappedPort> port_;
    // Bytes taken off the port by a wait and not handed out yet.
    std::string received_;
    unsigned long systemError_ = 0;
    bool gone_ = false;
};
