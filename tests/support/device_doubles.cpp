/*
 * Test doubles for the serial link and the device's effects, all writing into one shared Trace so
 * a test can check the order of sends, receives, waits and status changes as a single timeline.
 * TracingLink wraps another link, such as a CannedLink that replays fixed replies or a BoardLink
 * that picks a virtual device from a PortBoard by port name. It records each open, send, receive
 * and close before passing it on. RecordingEffects stands in for the user-facing side, recording
 * what would be shown and answering every question with Yes.
 */
#include "device_doubles.h"

#include <algorithm>

#include <fmt/format.h>

// Bytes from space to tilde go into the entry as they are; any other byte, including those at 0x80
// and above whether char is signed or not, leaves only the count. For example, "AB" with 50 ms
// gives "send AB dl=50", while "\r" gives "send <1 bytes> dl=50".
std::string sendEntry(std::string_view bytes, std::chrono::milliseconds deadline) {
    const auto deadlineMs = deadline.count();
    const bool printable =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    return printable ? fmt::format("send {} dl={}", bytes, deadlineMs)
                     : fmt::format("send <{} bytes> dl={}", bytes.size(), deadlineMs);
}

// Keeps the latest text in mainStatus for the test to inspect, besides appending it to the trace.
void RecordingEffects::showStatus(std::string_view text) {
    mainStatus = text;
    trace_.push_back("status: " + mainStatus);
}

void RecordingEffects::showConnectStatus(std::string_view text) {
    connectStatus = text;
    trace_.push_back("connect: " + connectStatus);
}

// The title is dropped; only the text reaches the trace.
void RecordingEffects::showInformation(std::string_view, std::string_view text) {
    trace_.push_back("info: " + std::string(text));
}

void RecordingEffects::showWarning(std::string_view text) {
    trace_.push_back("warning: " + std::string(text));
}

// Every question is answered Yes once it is recorded.
QuestionAnswer RecordingEffects::ask(const Question& question) {
    trace_.push_back("ask: " + std::string(question.text));
    return QuestionAnswer::Yes;
}

void RecordingEffects::processEvents() {
    trace_.push_back("events");
}

void RecordingEffects::wait(std::chrono::milliseconds time) {
    trace_.push_back(fmt::format("wait {}", time.count()));
    // The wait is recorded first, so any entries duringWait causes come after its "wait N" line.
    if (duringWait) {
        duringWait();
    }
}

void RecordingEffects::deviceLost(std::string_view port) {
    trace_.push_back("lost: " + std::string(port));
}

LinkResult TracingLink::Open(const std::string& port) {
    trace_.push_back("open " + port);
    return inner_->Open(port);
}

LinkResult TracingLink::Configure(const LineSettings& settings) {
    return inner_->Configure(settings);
}

LinkResult TracingLink::Send(std::string_view data, std::chrono::milliseconds deadline) {
    // The entry is written before the failure check, so a scripted failure still shows in the
    // trace.
    trace_.push_back(sendEntry(data, deadline));
    // The counter advances on every send, failed or not, so the keys of failedSends count all
    // sends. A failing send is neither stored in sentBytes nor forwarded.
    if (const auto failed = failedSends.find(sendCount_++); failed != failedSends.end()) {
        return {failed->second};
    }
    sentBytes.emplace_back(data);
    return inner_->Send(data, deadline);
}

Received TracingLink::ReceiveAvailable(std::chrono::milliseconds timeout) {
    trace_.push_back(fmt::format("recv {}", timeout.count()));
    return inner_->ReceiveAvailable(timeout);
}

// Configure and the two waits pass through without a trace entry.
LinkResult TracingLink::WaitReadable(std::chrono::milliseconds timeout) {
    return inner_->WaitReadable(timeout);
}

LinkResult TracingLink::WaitWritable(std::chrono::milliseconds timeout) {
    return inner_->WaitWritable(timeout);
}

void TracingLink::Close() {
    trace_.push_back("close");
    inner_->Close();
}

// With no pieces left, it returns empty bytes with DeviceGone if goneWhenEmpty is set, otherwise
// Timeout. The timeout argument is ignored.
Received CannedLink::ReceiveAvailable(std::chrono::milliseconds) {
    if (pieces_.empty()) {
        return {{}, {goneWhenEmpty ? LinkError::DeviceGone : LinkError::Timeout}};
    }
    std::string piece = std::move(pieces_.front());
    pieces_.pop_front();
    return {std::move(piece), {}};
}

LinkResult BoardLink::Open(const std::string& port) {
    // The previous device link is dropped first, so after any failure here the other calls report
    // NotOpen.
    open_.reset();
    // Checks run denied, then busy, then missing, so a port listed as both denied and busy reports
    // PermissionDenied.
    if (board_.denied.contains(port)) {
        return {LinkError::PermissionDenied};
    }
    if (board_.busy.contains(port)) {
        return {LinkError::PortBusy};
    }
    const auto found = board_.devices.find(port);
    if (found == board_.devices.end()) {
        return {LinkError::NoSuchPort};
    }
    open_ = std::make_unique<VirtualDeviceLink>(found->second);
    return open_->Open(port);
}

LinkResult BoardLink::Configure(const LineSettings& settings) {
    // Each operation forwards to the open device link, or reports NotOpen when there is none.
    return open_ ? open_->Configure(settings) : LinkResult{LinkError::NotOpen};
}

LinkResult BoardLink::Send(std::string_view data, std::chrono::milliseconds deadline) {
    return open_ ? open_->Send(data, deadline) : LinkResult{LinkError::NotOpen};
}

Received BoardLink::ReceiveAvailable(std::chrono::milliseconds timeout) {
    return open_ ? open_->ReceiveAvailable(timeout) : Received{{}, {LinkError::NotOpen}};
}

LinkResult BoardLink::WaitReadable(std::chrono::milliseconds timeout) {
    return open_ ? open_->WaitReadable(timeout) : LinkResult{LinkError::NotOpen};
}

LinkResult BoardLink::WaitWritable(std::chrono::milliseconds timeout) {
    return open_ ? open_->WaitWritable(timeout) : LinkResult{LinkError::NotOpen};
}

void BoardLink::Close() {
    // Closing only drops the link, so Open must succeed again before the other calls do anything
    // but report NotOpen.
    open_.reset();
}
