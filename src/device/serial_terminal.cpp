#include "device/serial_terminal.h"

#include <fmt/format.h>

#include "logging/logger.h"

namespace {
// 2 for CR LF, 1 for a lone CR or LF, 0 for anything else at `i`.
std::size_t lineBreakAt(std::string_view text, std::size_t i) {
    if (text[i] == '\r') {
        return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    }
    return text[i] == '\n' ? 1 : 0;
}

// The pieces of `text` between its line breaks: n breaks give n + 1 lines.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t lineBreak = lineBreakAt(text, i)) {
            lines.push_back(text.substr(start, i - start));
            i += lineBreak - 1;
            start = i + 1;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::string sentNote(std::string_view bytes) {
    std::string note(SENT_NOTE_TEXT);
    for (const char byte : bytes) {
        note += fmt::format(" {:02X}", static_cast<unsigned char>(byte));
    }
    return note;
}
}  // namespace

std::string receivedText(std::string_view bytes, const TerminalEncoding& encoding) {
    const std::vector<std::string_view> lines = linesOf(bytes);
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (n > 0) {
            text += '\n';
        }
        text += encoding.lineText(lines[n]);
    }
    return text;
}

TerminalBytes terminalBytes(std::string_view text, const TerminalEncoding& encoding) {
    const std::vector<std::string_view> lines = linesOf(text);
    TerminalBytes out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        EncodedLine line = encoding.lineBytes(lines[n]);
        if (!line.refusal.empty()) {
            const std::string where = lines.size() > 1 ? fmt::format("line {}: ", n + 1) : "";
            return {{}, std::string(NOT_SENT_TEXT) + where + line.refusal, {}};
        }
        if (line.bytes != lines[n]) {
            out.sentNotes.push_back(sentNote(line.bytes));
        }
        if (n > 0) {
            out.bytes += "\r\n";
        }
        out.bytes += line.bytes;
    }
    return out;
}

SerialTerminal::SerialTerminal(DeviceSession& session, DeviceProtocol& protocol,
                               DeviceBackup* backup,
                               std::unique_ptr<const TerminalEncoding> encoding)
    : session_(session),
      protocol_(protocol),
      backup_(backup),
      encoding_(encoding ? std::move(encoding) : std::make_unique<PlainTerminalEncoding>()) {}

std::optional<std::string> SerialTerminal::poll() {
    using std::chrono::milliseconds;
    if (!polling() || !session_.connected() ||
        !session_.link()->WaitReadable(milliseconds{0}).ok()) {
        return std::nullopt;
    }
    logger().log(LogLevel::INFO, "Received from btn:");
    // Whatever came is shown; a failure shows at the next send.
    const Received received = session_.link()->ReceiveAvailable(milliseconds{0});
    std::string text = receivedText(received.data, *encoding_);
    logger().log(LogLevel::REPORT, text);
    // The appended line ends there anyway; a closing break would leave an empty line.
    if (text.ends_with('\n')) {
        text.pop_back();
    }
    return text;
}

TerminalSend SerialTerminal::send(std::string_view text) {
    sentNotes_.clear();
    TerminalBytes typed = terminalBytes(text, *encoding_);
    if (!typed.refusal.empty()) {
        refusalText_ = std::move(typed.refusal);
        return TerminalSend::Refused;
    }
    if (text.starts_with(LOOP_TEST_WORD) && !session_.lastConfigStr().empty()) {
        if (backup_ != nullptr && !backup_->beforeReplacing(BEFORE_LOOPTEST)) {
            return TerminalSend::NotSent;
        }
        // The loop test goes on after a failed write: the log has its lines, and the typed text
        // still goes out for the user to see what the device answers.
        [[maybe_unused]] const ProtocolOutcome written =
            protocol_.WriteConfigStrToSer(session_.lastConfigStr());
    }
    const TerminalSend result = sendBytes(typed.bytes);
    if (result == TerminalSend::Sent) {
        sentNotes_ = std::move(typed.sentNotes);
    }
    return result;
}

TerminalSend SerialTerminal::sendBytes(const std::string& bytes) {
    if (!polling() || !session_.connected()) {
        return TerminalSend::NotSent;
    }
    SerialLink& link = *session_.link();
    if (!link.WaitWritable(TERMINAL_WRITABLE_TIMEOUT).ok()) {
        return TerminalSend::NotSent;
    }
    // What the user types may switch the device's list ("cli=N;", "factory;"): it is no longer
    // known.
    session_.forgetList();
    const LinkResult sent = link.Send(bytes, TERMINAL_SEND_DEADLINE);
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
