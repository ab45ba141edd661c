#include "device_doubles.h"

#include <algorithm>

#include <fmt/format.h>

std::string sendEntry(std::string_view bytes, std::chrono::milliseconds deadlock) {
    const auto deadlockTimeout = deadlock.count();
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

void RecordingEffects::showInformation(std::string_view, std::string_view text) {
    trace_.push_back("info: " + std::string(text));
}

QuestionAnswer RecordingEffects::ask(const Question& question) {
    trace_.push_back("ask: " + std::string(question.text));
    return QuestionAnswer::Yes;
}

void RecordingEffects::setTerminalPolling(bool enabled) {
    polling = enabled;
    trace_.push_back(enabled ? "polling on" : "polling off");
}

void RecordingEffects::processEvents() {
    trace_.push_back("events");
}

void RecordingEffects::wait(std::chrono::milliseconds time) {
    trace_.push_back(fmt::format("wait {}", time.count()));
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
    if (const auto failed = failedSends.find(sendCount_++); failed != failedSends.end()) {
        setLastError(failed->second);
        return;
    }
    sentBytes.emplace_back(data);
    inner_->DeadlockTimeout = DeadlockTimeout;
    inner_->SendText(data);
    takeError();
}

std::string TracingLink::ReceiveAvailable(std::chrono::milliseconds timeout) {
    trace_.push_back(fmt::format("recv {}", timeout.count()));
    std::string bytes = inner_->ReceiveAvailable(timeout);
    takeError();
    return bytes;
}

bool TracingLink::WaitReadable(std::chrono::milliseconds timeout) {
    const bool readable = inner_->WaitReadable(timeout);
    takeError();
    return readable;
}

bool TracingLink::WaitWritable(std::chrono::milliseconds timeout) {
    const bool writable = inner_->WaitWritable(timeout);
    takeError();
    return writable;
}

void TracingLink::Close() {
    trace_.push_back("close");
    inner_->Close();
    takeError();
}

std::string CannedLink::ReceiveAvailable(std::chrono::milliseconds) {
    if (pieces_.empty()) {
        setLastError(goneWhenEmpty ? LinkError::DeviceGone : LinkError::Timeout);
        return {};
    }
    std::string piece = std::move(pieces_.front());
    pieces_.pop_front();
    setLastError(LinkError::Ok);
    return piece;
}

void BoardLink::Open(const std::string& port) {
    open_.reset();
    if (board_.denied.contains(port)) {
        setLastError(LinkError::PermissionDenied);
        return;
    }
    const auto found = board_.devices.find(port);
    if (found == board_.devices.end()) {
        setLastError(LinkError::NoSuchPort);
        return;
    }
    open_ = std::make_unique<VirtualDeviceLink>(found->second);
    open_->Open(port);
    setLastError(open_->LastErrorCode());
}

bool BoardLink::ready() {
    if (open_ == nullptr) {
        setLastError(LinkError::NotOpen);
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

std::string BoardLink::ReceiveAvailable(std::chrono::milliseconds timeout) {
    if (!ready()) {
        return {};
    }
    std::string bytes = open_->ReceiveAvailable(timeout);
    setLastError(open_->LastErrorCode());
    return bytes;
}

bool BoardLink::WaitReadable(std::chrono::milliseconds timeout) {
    return ready() && open_->WaitReadable(timeout);
}

bool BoardLink::WaitWritable(std::chrono::milliseconds timeout) {
    return ready() && open_->WaitWritable(timeout);
}

void BoardLink::Close() {
    open_.reset();
    setLastError(LinkError::Ok);
}
