/*
 * Implements send. Every text is first turned into terminal bytes, before any I/O; then each line
 * is written in turn and its answer is gathered until the link goes quiet. Answers are decoded as
 * the terminal shows them and joined, each ending in a line break. Any link failure becomes a
 * CtlFailure that names the port and the step that failed.
 */
#include "text_commands.h"

#include <fmt/format.h>

#include "ctl_failure.h"
#include "device/quiet_receive.h"
#include "device/serial_terminal.h"

namespace {

std::vector<std::string> bytesToSend(const std::vector<std::string>& texts,
                                     const TerminalEncoding& encoding) {
    std::vector<std::string> bytes;
    for (const std::string& text : texts) {
        TerminalBytes typed = terminalBytes(text, encoding);
        if (!typed.refusal.empty()) {
            // The message quotes the text as it was given and adds the encoding's own reason.
            throw CtlUsageError(fmt::format("\"{}\": {} Nothing was sent.", text, typed.refusal));
        }
        // One line each, as typed into a terminal and ended with Enter: text between commands,
        // such as the listing's heading lines, stays on a line of its own.
        bytes.push_back(std::move(typed.bytes) + "\r\n");
    }
    return bytes;
}

// "could not send to the device on ttyV0: <why>".
CtlFailure linkFailure(std::string_view what, const DeviceSession& session,
                       const LinkResult& result) {
    return CtlFailure(fmt::format("could not {} the device on {}: {}", what, session.portName(),
                                  result.describe()));
}

}  // namespace

std::string sendTextCommands(DeviceSession& session, const std::vector<std::string>& texts,
                             const TerminalEncoding& encoding) {
    const std::vector<std::string> bytes = bytesToSend(texts, encoding);
    SerialLink& link = *session.link();
    std::string answers;
    for (const std::string& command : bytes) {
        // Each line waits first until the link is writable, then is sent within its deadline; a
        // failure in either step ends the run, and later lines stay unsent.
        if (const LinkResult writable = link.WaitWritable(TERMINAL_WRITABLE_TIMEOUT);
            !writable.ok()) {
            throw linkFailure("send to", session, writable);
        }
        if (const LinkResult sent = link.Send(command, TERMINAL_SEND_DEADLINE); !sent.ok()) {
            throw linkFailure("send to", session, sent);
        }
        const Received answer = receiveUntilQuiet(link, TEXT_ANSWER_WAIT);
        // A timeout only means the device said nothing in time; it counts as an empty answer, and
        // the loop goes on.
        if (!answer.result.ok() && !answer.result.timedOut()) {
            throw linkFailure("read the answer of", session, answer.result);
        }
        // A line that drew no answer adds nothing, not even an empty line.
        if (!answer.data.empty()) {
            answers += receivedText(answer.data, encoding);
            // The check looks at the whole buffer, which ends with this answer: "ok" becomes
            // "ok\n", and "ok\n" stays as it is.
            if (!answers.ends_with('\n')) {
                answers += '\n';
            }
        }
    }
    return answers;
}
