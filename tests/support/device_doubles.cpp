#include "device_doubles.h"

#include <algorithm>

#include <fmt/format.h>

std::string sendEntry(std::string_view bytes, int deadlockTimeout) {
    const bool printable =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    return printable ? fmt::format("send {} dl={}", bytes, deadlockTimeout)
                     : fmt::format("send <{} bytes> dl={}", bytes.size(), deadlockTimeout);
}

void RecordingEffects::showStatus(std::string_view text) {
    mainStatus = text;
    trace_.push_back("status: " + mainStatus);
}

void RecordingEffects::showConnectStatus(std::string_view text) {
    connectStatus = text;
    trace_.push_back("connect: " + connectStatus);
}

void RecordingEffects::showInformation(std::string_view text) {
    trace_.push_back("info: " + std::string(text));
}

QuestionAnswer RecordingEffects::askQuestion(std::string_view text, bool) {
    trace_.push_back("ask: " + std::string(text));
    return QuestionAnswer::Yes;
}

void RecordingEffects::setTerminalPolling(bool enabled) {
    polling = enabled;
    trace_.push_back(enabled ? "polling on" : "polling off");
}

void RecordingEffects::processEvents() {
    trace_.push_back("events");
}

void RecordingEffects::waitMs(int ms) {
    trace_.push_back(fmt::format("wait {}", ms));
}

void TracingLink::Open(const std::string& port) {
    trace_.push_back("open " + port);
    inner_->Open(port);
    takeError();
}

void TracingLink::Configure(const LineSettings& settings) {
    inner_->Configure(settings);
    takeError();
}

void TracingLink::SendText(std::string_view data) {
    trace_.push_back(sendEntry(data, DeadlockTimeout));
    if (timedOutSends.contains(sendCount_++)) {
        setLastError(SERIAL_TIMEOUT);
        return;
    }
    sentBytes.emplace_back(data);
    inner_->DeadlockTimeout = DeadlockTimeout;
    inner_->SendText(data);
    takeError();
}

std::string TracingLink::ReceiveAvailable(int timeoutMs) {
    trace_.push_back(fmt::format("recv {}", timeoutMs));
    std::string bytes = inner_->ReceiveAvailable(timeoutMs);
    takeError();
    return bytes;
}

bool TracingLink::WaitReadable(int timeoutMs) {
    const bool readable = inner_->WaitReadable(timeoutMs);
    takeError();
    return readable;
}

bool TracingLink::WaitWritable(int timeoutMs) {
    const bool writable = inner_->WaitWritable(timeoutMs);
    takeError();
    return writable;
}

void TracingLink::Close() {
    trace_.push_back("close");
    inner_->Close();
    takeError();
}

std::string CannedLink::ReceiveAvailable(int) {
    if (pieces_.empty()) {
        setLastError(goneWhenEmpty ? SERIAL_DEVICE_GONE : SERIAL_TIMEOUT);
        return {};
    }
    std::string piece = std::move(pieces_.front());
    pieces_.pop_front();
    setLastError(SERIAL_OK);
    return piece;
}

void BoardLink::Open(const std::string& port) {
    open_.reset();
    if (board_.denied.contains(port)) {
        setLastError(SERIAL_PERMISSION_DENIED);
        return;
    }
    const auto found = board_.devices.find(port);
    if (found == board_.devices.end()) {
        setLastError(SERIAL_NO_SUCH_PORT);
        return;
    }
    open_ = std::make_unique<VirtualDeviceLink>(found->second);
    open_->Open(port);
    setLastError(open_->LastErrorCode());
}

bool BoardLink::ready() {
    if (open_ == nullptr) {
        setLastError(SERIAL_NOT_OPEN);
    }
    return open_ != nullptr;
}

void BoardLink::Configure(const LineSettings& settings) {
    if (ready()) {
        open_->Configure(settings);
        setLastError(open_->LastErrorCode());
    }
}

void BoardLink::SendText(std::string_view data) {
    if (ready()) {
        open_->SendText(data);
        setLastError(open_->LastErrorCode());
    }
}

std::string BoardLink::ReceiveAvailable(int timeoutMs) {
    if (!ready()) {
        return {};
    }
    std::string bytes = open_->ReceiveAvailable(timeoutMs);
    setLastError(open_->LastErrorCode());
    return bytes;
}

bool BoardLink::WaitReadable(int timeoutMs) {
    return ready() && open_->WaitReadable(timeoutMs);
}

bool BoardLink::WaitWritable(int timeoutMs) {
    return ready() && open_->WaitWritable(timeoutMs);
}

void BoardLink::Close() {
    open_.reset();
    setLastError(SERIAL_OK);
}
