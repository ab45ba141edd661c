#include "device/serial_terminal.h"

#include <fmt/format.h>

#include "logging/logger.h"

namespace {
bool shownAsIs(unsigned char byte) {
    return (byte >= 0x20 && byte < 0x7F) || byte == '\t';
}

// 2 for CR LF, 1 for a lone CR or LF, 0 for anything else at `i`.
std::size_t lineBreakAt(std::string_view text, std::size_t i) {
    if (text[i] == '\r') {
        return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    }
    return text[i] == '\n' ? 1 : 0;
}
}  // namespace

std::string receivedText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (const std::size_t lineBreak = lineBreakAt(bytes, i)) {
            text += '\n';
            i += lineBreak - 1;
        } else if (shownAsIs(byte)) {
            text += static_cast<char>(byte);
        } else {
            text += fmt::format("\\x{:02X}", byte);
        }
    }
    return text;
}

std::string withCrLf(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t lineBreak = lineBreakAt(text, i)) {
            bytes += "\r\n";
            i += lineBreak - 1;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

std::optional<std::string> SerialTerminal::poll() {
    using std::chrono::milliseconds;
    if (!effects_.terminalPolling() || !session_.ready() ||
        !session_.link->WaitReadable(milliseconds{0}).ok()) {
        return std::nullopt;
    }
    logger().log(LogLevel::INFO, "Received from btn:");
    // Whatever came is shown; a failure shows at the next send.
    const Received received = session_.link->ReceiveAvailable(milliseconds{0});
    std::string text = receivedText(received.data);
    logger().log(LogLevel::REPORT, text);
    // The appended line ends there anyway; a closing break would leave an empty line.
    if (text.ends_with('\n')) {
        text.pop_back();
    }
    return text;
}

TerminalSend SerialTerminal::send(std::string_view text) {
    if (text.starts_with(LOOP_TEST_WORD) && !session_.lastConfigStr.empty()) {
        if (backup_ != nullptr && !backup_->beforeReplacing(BEFORE_LOOPTEST)) {
            return TerminalSend::NotSent;
        }
        // The loop test goes on after a failed write: the log has its lines, and the typed text
        // still goes out for the user to see what the device answers.
        [[maybe_unused]] const ProtocolOutcome written =
            protocol_.WriteConfigStrToSer(session_.lastConfigStr);
    }
    if (!effects_.terminalPolling() || !session_.ready()) {
        return TerminalSend::NotSent;
    }
    SerialLink& link = *session_.link;
    if (!link.WaitWritable(TERMINAL_WRITABLE_TIMEOUT).ok()) {
        return TerminalSend::NotSent;
    }
    const LinkResult sent = link.Send(withCrLf(text), TERMINAL_SEND_DEADLINE);
    switch (sent.code) {
        case LinkError::Ok:
            return TerminalSend::Sent;
        case LinkError::Timeout:
            failureText_ = SERIAL_SEND_TIMEOUT_TEXT;
            return TerminalSend::TimedOut;
        default:
            failureText_ = std::string(SERIAL_SEND_ERROR_TEXT) + sent.describe();
            logger().log(LogLevel::ERROR, failureText_);
            return TerminalSend::Failed;
    }
}
