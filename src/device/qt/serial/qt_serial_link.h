#pragma once

#include <QSerialPort>
#include <QString>

#include "device/serial_link.h"

// SerialLink over QSerialPort, used blocking from the thread its port belongs to (the GUI
// thread, or a search's worker): every wait has a deadline.
class QtSerialLink : public SerialLink {
  public:
    QtSerialLink() = default;
    ~QtSerialLink() override;

    LinkResult Open(const std::string& port) override;
    LinkResult Configure(const LineSettings& settings) override;
    LinkResult Send(std::string_view data, std::chrono::milliseconds deadline) override;
    Received ReceiveAvailable(std::chrono::milliseconds timeout) override;
    LinkResult WaitReadable(std::chrono::milliseconds timeout) override;
    LinkResult WaitWritable(std::chrono::milliseconds timeout) override;
    void Close() override;

    // Hands the port to `thread`, to be used there from now on; called on the port's thread.
    void moveToThread(QThread* thread);

  private:
    LinkResult usable() const;
    // Takes over the port's error; a port that failed for good is closed and the result says
    // so. Ok when it did not fail.
    LinkResult takePortError();
    // Ok once the port holds nothing to write; Timeout at `deadline`, or the port's failure.
    LinkResult waitForBytesWritten(std::chrono::milliseconds deadline);

    QSerialPort port_;
    bool gone_ = false;
};
