/*
 * Implements SerialLink over QSerialPort with blocking waits, each bounded by a timeout or
 * deadline. Every operation first asks usable(), so a link whose port failed for good answers
 * DeviceGone and a closed one NotOpen. Open failures are mapped to LinkError by their kind; later,
 * takePortError treats any error other than a timeout as the device vanishing, closing the port
 * and setting gone_ until the next Close or Open.
 */
#include "device/qt/serial/qt_serial_link.h"

#include <QDeadlineTimer>
#include <QFileInfo>

namespace {
// A port that exists and that we may read and write, but that the system refuses, is held by
// another program; otherwise the user lacks the right to it.
LinkError refusalCode(const QString& portName) {
    // A bare name such as ttyUSB0 is looked up under /dev/; a path starting with a slash is taken
    // as it is.
    const QFileInfo info(portName.startsWith('/') ? portName : "/dev/" + portName);
    return info.exists() && info.isReadable() && info.isWritable() ? LinkError::PortBusy
                                                                   : LinkError::PermissionDenied;
}

LinkError openErrorCode(const QSerialPort& port) {
    switch (port.error()) {
        case QSerialPort::DeviceNotFoundError:
            return LinkError::NoSuchPort;
        case QSerialPort::PermissionError:
            return refusalCode(port.portName());
        default:
            return LinkError::OtherError;
    }
}

QSerialPort::Parity parityOf(char parity) {
    switch (parity) {
        case 'E':
            return QSerialPort::EvenParity;
        case 'O':
            return QSerialPort::OddParity;
        // Any parity letter but E or O means no parity.
        default:
            return QSerialPort::NoParity;
    }
}
}  // namespace

QtSerialLink::~QtSerialLink() {
    Close();
}

LinkResult QtSerialLink::Open(const std::string& port) {
    // Closing first lets Open be called again on a used link and also resets gone_.
    Close();
    port_.setPortName(QString::fromStdString(port));
    if (!port_.open(QIODevice::ReadWrite)) {
        // The code and text are read before clearError, which would wipe them.
        LinkResult failed{openErrorCode(port_), port_.errorString().toStdString()};
        port_.clearError();
        return failed;
    }
    // Bytes left in both buffers from before are dropped, so the first read sees only what comes
    // after opening.
    port_.clear(QSerialPort::AllDirections);
    return {};
}

void QtSerialLink::moveToThread(QThread* thread) {
    port_.moveToThread(thread);
}

LinkResult QtSerialLink::Configure(const LineSettings& settings) {
    if (LinkResult state = usable(); !state.ok()) {
        return state;
    }
    // Each setting costs the system a round of calls: only those that change are made, so that
    // asking many ports at once stays quick.
    const auto dataBits = static_cast<QSerialPort::DataBits>(settings.dataBits);
    const QSerialPort::Parity parity = parityOf(settings.parity);
    const QSerialPort::StopBits stopBits =
        settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop;
    // Hardware flow control wins when both kinds are asked for.
    const QSerialPort::FlowControl flow =
        settings.hardwareFlowControl   ? QSerialPort::HardwareControl
        : settings.softwareFlowControl ? QSerialPort::SoftwareControl
                                       : QSerialPort::NoFlowControl;
    if (port_.baudRate() != settings.baudRate) {
        port_.setBaudRate(settings.baudRate);
    }
    if (port_.dataBits() != dataBits) {
        port_.setDataBits(dataBits);
    }
    if (port_.parity() != parity) {
        port_.setParity(parity);
    }
    if (port_.stopBits() != stopBits) {
        port_.setStopBits(stopBits);
    }
    if (port_.flowControl() != flow) {
        port_.setFlowControl(flow);
    }
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(true);
    // A pseudo-terminal has no modem lines; the outcome of the settings is not judged.
    port_.clearError();
    return {};
}

LinkResult QtSerialLink::usable() const {
    if (gone_) {
        return {LinkError::DeviceGone};
    }
    return {port_.isOpen() ? LinkError::Ok : LinkError::NotOpen};
}

LinkResult QtSerialLink::takePortError() {
    const QSerialPort::SerialPortError error = port_.error();
    port_.clearError();
    // A timeout is only a wait that ran out; it leaves the port open and usable.
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) {
        return {};
    }
    // The port's own text here tends to carry a stale system error; ours says what happened.
    port_.close();
    gone_ = true;
    return {LinkError::DeviceGone};
}

LinkResult QtSerialLink::waitForBytesWritten(std::chrono::milliseconds deadline) {
    const QDeadlineTimer timer(deadline);
    while (port_.bytesToWrite() > 0) {
        const auto left = timer.remainingTime();
        // Each pass waits only for the time still left, so the waits together stay within the
        // deadline.
        if (left == 0) {
            return {LinkError::Timeout};
        }
        // A failed wait whose error was only a timeout loops back, and the next pass returns
        // Timeout once no time is left.
        if (!port_.waitForBytesWritten(static_cast<int>(left))) {
            if (LinkResult failed = takePortError(); !failed.ok()) {
                return failed;
            }
        }
    }
    return {};
}

LinkResult QtSerialLink::Send(std::string_view data, std::chrono::milliseconds deadline) {
    if (LinkResult state = usable(); !state.ok()) {
        return state;
    }
    if (port_.write(data.data(), static_cast<qint64>(data.size())) < 0) {
        return takePortError();
    }
    LinkResult sent = waitForBytesWritten(deadline);
    if (sent.timedOut()) {
        // Bytes still queued after a timeout are dropped so that they do not go out ahead of a
        // later send.
        port_.clear(QSerialPort::Output);
    }
    return sent;
}

Received QtSerialLink::ReceiveAvailable(std::chrono::milliseconds timeout) {
    if (LinkResult state = usable(); !state.ok()) {
        return {{}, std::move(state)};
    }
    // Bytes already buffered are returned without waiting; otherwise it waits up to timeout for
    // new ones.
    if (port_.bytesAvailable() == 0 && !port_.waitForReadyRead(static_cast<int>(timeout.count()))) {
        if (LinkResult failed = takePortError(); !failed.ok()) {
            return {{}, std::move(failed)};
        }
    }
    std::string bytes = port_.readAll().toStdString();
    // Reading nothing counts as a timeout even when the wait reported no port error.
    const LinkError code = bytes.empty() ? LinkError::Timeout : LinkError::Ok;
    return {std::move(bytes), {code}};
}

LinkResult QtSerialLink::WaitReadable(std::chrono::milliseconds timeout) {
    if (LinkResult state = usable(); !state.ok()) {
        return state;
    }
    if (port_.bytesAvailable() > 0 || port_.waitForReadyRead(static_cast<int>(timeout.count()))) {
        return {};
    }
    LinkResult failed = takePortError();
    // A wait that ran out without a real port error becomes Timeout.
    return failed.ok() ? LinkResult{LinkError::Timeout} : failed;
}

LinkResult QtSerialLink::WaitWritable(std::chrono::milliseconds timeout) {
    if (LinkResult state = usable(); !state.ok()) {
        return state;
    }
    return waitForBytesWritten(timeout);
}

void QtSerialLink::Close() {
    if (port_.isOpen()) {
        port_.close();
    }
    // Clearing gone_ lets the link be opened again after the device vanished.
    gone_ = false;
}
