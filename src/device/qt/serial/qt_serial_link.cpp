#include "device/qt/serial/qt_serial_link.h"

#include <QDeadlineTimer>
#include <QFileInfo>

namespace {
// A port that exists and that we may read and write, but that the system refuses, is held by
// another program; otherwise the user lacks the right to it.
LinkError refusalCode(const QString& portName) {
    const QFileInfo info(portName.startsWith('/') ? portName : "/dev/" + portName);
    return info.exists() && info.isReadable() && info.isWritable() ? LinkError::PortBusy
                                                                   : LinkError::PermissionDenied;
}

QSerialPort::Parity parityOf(char parity) {
    switch (parity) {
        case 'E':
            return QSerialPort::EvenParity;
        case 'O':
            return QSerialPort::OddParity;
        default:
            return QSerialPort::NoParity;
    }
}
}  // namespace

QtSerialLink::~QtSerialLink() {
    Close();
}

void QtSerialLink::Open(const std::string& port) {
    Close();
    portError_.clear();
    port_.setPortName(QString::fromStdString(port));
    if (!port_.open(QIODevice::ReadWrite)) {
        portError_ = port_.errorString();
        switch (port_.error()) {
            case QSerialPort::DeviceNotFoundError:
                setLastError(LinkError::NoSuchPort);
                break;
            case QSerialPort::PermissionError:
                setLastError(refusalCode(port_.portName()));
                break;
            default:
                setLastError(LinkError::OtherError);
        }
        port_.clearError();
        return;
    }
    port_.clear(QSerialPort::AllDirections);
    setLastError(LinkError::Ok);
}

void QtSerialLink::Configure(const LineSettings& settings) {
    if (!usable()) {
        return;
    }
    port_.setBaudRate(settings.baudRate);
    port_.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits));
    port_.setParity(parityOf(settings.parity));
    port_.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port_.setFlowControl(settings.hardwareFlowControl   ? QSerialPort::HardwareControl
                         : settings.softwareFlowControl ? QSerialPort::SoftwareControl
                                                        : QSerialPort::NoFlowControl);
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(true);
    // A pseudo-terminal has no modem lines; the outcome of the settings is not judged.
    port_.clearError();
}

bool QtSerialLink::usable() {
    if (gone_) {
        setLastError(LinkError::DeviceGone);
        return false;
    }
    if (!port_.isOpen()) {
        setLastError(LinkError::NotOpen);
        return false;
    }
    setLastError(LinkError::Ok);
    return true;
}

bool QtSerialLink::takePortError() {
    const QSerialPort::SerialPortError error = port_.error();
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) {
        port_.clearError();
        return false;
    }
    // The port's own text here tends to carry a stale system error; ours says what happened.
    portError_.clear();
    port_.clearError();
    port_.close();
    gone_ = true;
    setLastError(LinkError::DeviceGone);
    return true;
}

bool QtSerialLink::waitForBytesWritten(std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout);
    while (port_.bytesToWrite() > 0) {
        const auto left = deadline.remainingTime();
        if (left == 0) {
            return false;
        }
        if (!port_.waitForBytesWritten(static_cast<int>(left)) && takePortError()) {
            return false;
        }
    }
    return true;
}

void QtSerialLink::SendText(std::string_view data) {
    if (!usable()) {
        return;
    }
    if (port_.write(data.data(), static_cast<qint64>(data.size())) < 0) {
        takePortError();
        return;
    }
    if (!waitForBytesWritten(DeadlockTimeout)) {
        if (!gone_) {
            port_.clear(QSerialPort::Output);
            setLastError(LinkError::Timeout);
        }
        return;
    }
    setLastError(LinkError::Ok);
}

std::string QtSerialLink::ReceiveAvailable(std::chrono::milliseconds timeout) {
    if (!usable()) {
        return {};
    }
    if (port_.bytesAvailable() == 0 && !port_.waitForReadyRead(static_cast<int>(timeout.count())) &&
        takePortError()) {
        return {};
    }
    const QByteArray bytes = port_.readAll();
    setLastError(bytes.isEmpty() ? LinkError::Timeout : LinkError::Ok);
    return bytes.toStdString();
}

bool QtSerialLink::WaitReadable(std::chrono::milliseconds timeout) {
    if (!usable()) {
        return false;
    }
    if (port_.bytesAvailable() > 0) {
        return true;
    }
    const bool readable = port_.waitForReadyRead(static_cast<int>(timeout.count()));
    if (!readable && !takePortError()) {
        setLastError(LinkError::Timeout);
    }
    return readable;
}

bool QtSerialLink::WaitWritable(std::chrono::milliseconds timeout) {
    if (!usable()) {
        return false;
    }
    if (!waitForBytesWritten(timeout)) {
        if (!gone_) {
            setLastError(LinkError::Timeout);
        }
        return false;
    }
    return true;
}

void QtSerialLink::Close() {
    if (port_.isOpen()) {
        port_.close();
    }
    gone_ = false;
    setLastError(LinkError::Ok);
}

std::string QtSerialLink::LastErrorDesc() const {
    return serialErrorText(LastErrorCode(), portError_.toStdString());
}
