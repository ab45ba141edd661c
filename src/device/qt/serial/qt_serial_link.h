#pragma once

#include <QSerialPort>
#include <QString>

#include "device/serial_link.h"

// SerialLink over QSerialPort, used blocking from the GUI thread: every wait has a deadline.
class QtSerialLink : public SerialLink {
  public:
    QtSerialLink() = default;
    ~QtSerialLink() override;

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
    // Takes over the port's error; a port that failed for good is closed. True when it failed.
    bool takePortError();
    bool waitForBytesWritten(std::chrono::milliseconds timeout);

    QSerialPort port_;
    QString portError_;
    bool gone_ = false;
};
