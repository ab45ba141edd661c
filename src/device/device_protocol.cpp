/*
 * Carries out each device command over the session's serial link. A command is sent within its
 * deadline, the protocol's pauses are taken through the effects, and the result becomes a
 * ProtocolOutcome holding a reason, the link's result and a status text. A read sends "o;" and
 * gathers the answer until it is whole or the line goes quiet, then keeps the trimmed string in
 * the session. A write sends "i;" and then the string, and the short commands share one
 * send-and-wait path described by a ShortCommand. Public operations pass their outcome through
 * noticed, which marks the session lost and tells the effects when the link reports a vanished
 * device.
 */
#include "device/device_protocol.h"

#include <chrono>

#include <fmt/format.h>

#include "config/config_frame.h"
#include "config/config_string.h"
#include "device/connection_text.h"
#include "device/quiet_receive.h"
#include "logging/logger.h"
#include "logging/printf_text.h"
#include "logging/ui_text.h"

namespace {
// Answers no longer than this are kept whole; longer ones are cut down to the configuration
// string.
constexpr std::size_t TRIM_ABOVE_LENGTH = 500;
using std::chrono::milliseconds;
// READ_COMMAND_DEADLINE bounds sending "o;"; READ_WAIT is the pause taken before the answer is
// gathered.
constexpr milliseconds READ_COMMAND_DEADLINE{100};
constexpr milliseconds READ_WAIT{100};

// The terminal's poll may run during the operation's waits, and must not take its answer.
class AnswerAwaited {
  public:
    // Saves the previous flag so that nested guards restore it rather than clearing it. Copying is
    // deleted so that only this one object restores the flag.
    explicit AnswerAwaited(DeviceSession& session)
        : session_(session), saved_(session.awaitingAnswer()) {
        session_.setAwaitingAnswer(true);
    }
    ~AnswerAwaited() { session_.setAwaitingAnswer(saved_); }
    AnswerAwaited(const AnswerAwaited&) = delete;
    AnswerAwaited& operator=(const AnswerAwaited&) = delete;

  private:
    DeviceSession& session_;
    bool saved_;
};

// A timeout gets its own fixed line; any other failure appends the link's description to
// errorLine.
void logLinkError(const LinkResult& result, std::string_view timeoutLine,
                  std::string_view errorLine) {
    if (result.timedOut()) {
        logger().log(LogLevel::ERROR, timeoutLine);
    } else {
        logger().logFmt(LogLevel::ERROR, "%s %s", std::string(errorLine), result.describe());
    }
}

constexpr std::string_view NOT_CONNECTED = TAPPER_TR("Device", "not connected");
constexpr std::string_view INVALID_ANSWER =
    TAPPER_TR("Device", "the device's answer is no valid configuration");

// A non-empty reason is what makes ok() false. The link is left as a default LinkResult when no
// link call was involved.
ProtocolOutcome failed(std::string reason, LinkResult link = {}) {
    return {std::move(reason), std::move(link)};
}

// `what` did not leave; the failure is logged with the operation's own lines.
ProtocolOutcome notSent(std::string_view what, LinkResult link) {
    return failed(fillTemplate(NOT_SENT_REASON, {what, link.describe()}), std::move(link));
}
}  // namespace

// Constants for one short command: the log line for a failed send, the failure text its status
// begins with, the send deadline, and the pause after a successful send (zero skips the pause).
struct DeviceProtocol::ShortCommand {
    std::string_view errorLine;
    std::string_view failureText;
    milliseconds sendDeadline;
    milliseconds waitAfter;
};

// Timing of a configuration write: the deadlines for "i;" and for the string, the pause between
// them (zero skips it), and the pause after.
struct DeviceProtocol::ConfigSend {
    std::string_view operation;
    std::string_view what;
    milliseconds commandDeadline;
    milliseconds stringDeadline;
    milliseconds waitBetween;
    milliseconds waitAfter;
};

namespace {
constexpr std::string_view READ_OK_TEXT =
    TAPPER_TR("Device", "Button configuration successfully read");
constexpr std::string_view READ_ERROR_TEXT = TAPPER_TR("Device", "Button configuration read error");
constexpr std::string_view WRITE_OK_TEXT =
    TAPPER_TR("Device", "Button configuration successfully written");
constexpr std::string_view WRITE_ERROR_TEXT =
    TAPPER_TR("Device", "Button configuration write error");
}  // namespace

bool showsStatus(const ProtocolOutcome& outcome) {
    // Example: a write that failed on a pulled plug has a status but deviceGone is true, so the
    // status is not shown.
    return !outcome.status.empty() && !outcome.deviceGone();
}

std::string failureStatus(std::string_view failureText, std::string_view reason) {
    return std::string(failureText) + ": " + std::string(reason);
}

std::string trimConfigAnswer(std::string_view answer) {
    // Example: a 600-byte answer with the header byte at 20 gives end 593 and keeps bytes 20 to
    // 592, dropping the 7-byte tail. An answer of 500 bytes or fewer, or one with no header byte,
    // is returned as it came.
    const auto start = answer.find(static_cast<char>(magic_header_id));
    if (answer.size() <= TRIM_ABOVE_LENGTH || start == std::string_view::npos) {
        return std::string(answer);
    }
    const std::size_t end = answer.size() - ANSWER_TAIL_LENGTH;
    // When the header byte lies inside the tail, end is not above start and the result is empty.
    return std::string(answer.substr(start, end > start ? end - start : 0));
}

bool configAnswerComplete(std::string_view answer) {
    // Example: with the header at 3 and a counted length of 40, the answer is complete once it
    // holds 3 + 40 + 7 = 50 bytes. When no length can be counted yet, the answer stays incomplete.
    const auto start = answer.find(static_cast<char>(magic_header_id));
    if (start == std::string_view::npos) {
        return false;
    }
    const auto length = completeConfigLength(answer, start);
    return length && answer.size() >= start + *length + ANSWER_TAIL_LENGTH;
}

ProtocolOutcome DeviceProtocol::noticed(ProtocolOutcome outcome) {
    // Only a vanished device's link error is acted on; other failures pass through untouched.
    if (outcome.link.code != LinkError::DeviceGone) {
        return outcome;
    }
    // markLost is true only the first time, so the loss is logged once. The effects are told on
    // every operation that meets the loss.
    if (session_.markLost()) {
        logger().log(LogLevel::ERROR, deviceLostText(session_.portName()));
    }
    effects_.deviceLost(session_.portName());
    return outcome;
}

ProtocolOutcome DeviceProtocol::getCfgStrFromBtn(std::string& configStr) {
    // Unlike Readconfig, no status text is set here.
    return noticed(readConfigStr(configStr));
}

ProtocolOutcome DeviceProtocol::readConfigStr(std::string& configStr) {
    // Cleared first, so that any failure leaves the caller's string empty.
    configStr.clear();
    if (!session_.connected()) {
        return failed(std::string(NOT_CONNECTED));
    }
    // The guard lasts until return, covering the send, the wait and the receive.
    const AnswerAwaited awaited(session_);
    // connected() was checked above, so link() is not null here.
    SerialLink& link = *session_.link();
    if (LinkResult sent = link.Send("o;", READ_COMMAND_DEADLINE); !sent.ok()) {
        logLinkError(sent, "o; command send timeout", "o; command send error:");
        return notSent("\"o;\"", std::move(sent));
    }
    effects_.wait(READ_WAIT);
    // Gathering stops once configAnswerComplete sees the whole answer, or else when the line goes
    // quiet, within ANSWER_READ_LIMIT.
    Received answer = receiveUntilQuiet(link, ANSWER_READ_LIMIT, configAnswerComplete);
    if (!answer.result.ok()) {
        if (answer.result.timedOut()) {
            logger().log(LogLevel::ERROR, "o; command data receive timeout");
        } else {
            logger().logFmt(LogLevel::ERROR, "o; command data receive error: %s",
                            serialErrorText(answer.result.code));
        }
        return failed(fillTemplate(NO_ANSWER_REASON, {"\"o;\"", answer.result.describe()}),
                      std::move(answer.result));
    }
    // The trimmed string is what the session keeps for later backups and the loop test, and what
    // the caller gets back.
    const std::string kept = trimConfigAnswer(answer.data);
    logger().logHex("getCfgStrFromBtn - configStr", kept);
    session_.keepConfigStr(kept);
    configStr = kept;
    return {};
}

ProtocolOutcome DeviceProtocol::Readconfig(ButtonConfig& cfg) {
    std::string configStr;
    // This calls readConfigStr rather than getCfgStrFromBtn so that noticed runs only once, after
    // the status has been set.
    ProtocolOutcome read = readConfigStr(configStr);
    // The parser logs the success line itself.
    if (read.ok() && !parseConfigStr(configStr, cfg)) {
        read = failed(std::string(INVALID_ANSWER));
    }
    // Example: an answer that does not parse gets the status "Button configuration read error: the
    // device's answer is no valid configuration".
    read.status =
        read.ok() ? std::string(READ_OK_TEXT) : failureStatus(READ_ERROR_TEXT, read.reason);
    return noticed(std::move(read));
}

ProtocolOutcome DeviceProtocol::sendConfigStr(const ConfigSend& send, std::string_view configStr) {
    const std::string op(send.operation);
    logger().logFmt(LogLevel::INFO, "%s:  %s len=%d", op, std::string(send.what), configStr.size());
    logger().logHex(op + " - " + std::string(send.what), configStr);
    // Both callers check connected() before calling, so link() is not null here.
    SerialLink& link = *session_.link();
    if (LinkResult sent = link.Send("i;", send.commandDeadline); !sent.ok()) {
        logLinkError(sent, op + ": Send timeout 0", op + ": Send error 0:");
        return notSent("\"i;\"", std::move(sent));
    }
    // WriteConfigStrToSer passes zero, so its string follows "i;" with no pause.
    if (send.waitBetween > milliseconds::zero()) {
        effects_.wait(send.waitBetween);
    }
    if (LinkResult sent = link.Send(configStr, send.stringDeadline); !sent.ok()) {
        logLinkError(sent, op + ": Send timeout 1", op + ": Send error 1:");
        return notSent("the configuration string", std::move(sent));
    }
    effects_.wait(send.waitAfter);
    return {};
}

ProtocolOutcome DeviceProtocol::WriteConfigToSer(const ButtonConfig& cfg) {
    // In field order: 100 ms to send "i;", 1000 ms to send the string, a 100 ms pause between
    // them, and a 300 ms pause after.
    static constexpr ConfigSend send{"WriteConfigToSer", "getConfigStr",    milliseconds{100},
                                     milliseconds{1000}, milliseconds{100}, milliseconds{300}};
    ProtocolOutcome written = session_.connected() ? sendConfigStr(send, getConfigStr(cfg))
                                                   : failed(std::string(NOT_CONNECTED));
    // The text is logged whether or not the write succeeded; the status adds the reason only on
    // failure.
    const std::string_view text = written.ok() ? WRITE_OK_TEXT : WRITE_ERROR_TEXT;
    written.status = written.ok() ? std::string(text) : failureStatus(text, written.reason);
    logger().logFmt(LogLevel::INFO, "%s", std::string(text));
    return noticed(std::move(written));
}

ProtocolOutcome DeviceProtocol::WriteConfigStrToSer(std::string_view configStr) {
    // Longer deadlines than WriteConfigToSer (200 ms and 2000 ms) and a 500 ms pause after, but no
    // pause between the command and the string.
    static constexpr ConfigSend send{"WriteConfigStrToSer", "configStr",     milliseconds{200},
                                     milliseconds{2000},    milliseconds{0}, milliseconds{500}};
    ProtocolOutcome written =
        session_.connected() ? sendConfigStr(send, configStr) : failed(std::string(NOT_CONNECTED));
    if (written.ok()) {
        // No answer is read here: the line names the command that went before the string.
        logger().log(LogLevel::INFO, "WriteConfigStrToSer: Serial data received:");
        logger().log(LogLevel::INFO, "i;");
        logger().log(LogLevel::INFO, "-------------");
    }
    logger().logFmt(LogLevel::INFO, "WriteConfigStrToSer: res=%d", written.ok() ? 1 : 0);
    return noticed(std::move(written));
}

// When not connected, this returns without a status or a call to noticed. A failed send sets the
// status and passes through noticed here, so callers can return the outcome as it is.
ProtocolOutcome DeviceProtocol::sendShortCommand(const ShortCommand& cmd,
                                                 const std::string& command,
                                                 const std::string& successText) {
    if (!session_.connected()) {
        return failed(std::string(NOT_CONNECTED));
    }
    if (LinkResult sent = session_.link()->Send(command, cmd.sendDeadline); !sent.ok()) {
        // The same line is used for a timeout and for an error; an error is followed by the link's
        // description.
        logLinkError(sent, cmd.errorLine, cmd.errorLine);
        logger().logFmt(LogLevel::INFO, "%s", std::string(cmd.failureText));
        ProtocolOutcome outcome = notSent("\"" + command + "\"", std::move(sent));
        outcome.status = failureStatus(cmd.failureText, outcome.reason);
        return noticed(std::move(outcome));
    }
    if (cmd.waitAfter > milliseconds::zero()) {
        effects_.wait(cmd.waitAfter);
    }
    logger().logFmt(LogLevel::INFO, "%s", successText);
    // The success text doubles as the status.
    return {.status = successText};
}

ProtocolOutcome DeviceProtocol::SendFlashCMD() {
    static constexpr ShortCommand cmd{"SendFlashCMD: error!",
                                      TAPPER_TR("Device", "Error flashing button memory to EEPROM"),
                                      milliseconds{100}, milliseconds{300}};
    return sendShortCommand(cmd, "s;", std::string(FLASHED_TEXT));
}

ProtocolOutcome DeviceProtocol::SendFactoryCMD() {
    static constexpr ShortCommand cmd{"SendFactoryCMD: error!",
                                      TAPPER_TR("Device", "Error sending factory command"),
                                      milliseconds{100}, milliseconds{300}};
    // Whatever came of it, the device may have started again on another list.
    session_.forgetList();
    return sendShortCommand(cmd, "factory;", std::string(FACTORY_SETTINGS_TEXT));
}

ProtocolOutcome DeviceProtocol::SendCLI_CMD(std::uint8_t listIdx) {
    static constexpr ShortCommand cmd{"SendCLI_CMD: error!",
                                      TAPPER_TR("Device", "Error sending CLI command"),
                                      milliseconds{50}, milliseconds{0}};
    // Example: listIdx 3 sends "cli=3;" and reports "CurrentListIdx=3 set". The index is widened
    // to int to match %d.
    ProtocolOutcome sent = sendShortCommand(cmd, printfText("cli=%d;", int{listIdx}),
                                            printfText("CurrentListIdx=%d set", int{listIdx}));
    // A send that failed part of the way may or may not have switched the device.
    if (sent.ok()) {
        // noteList ignores the index unless the session is still connected.
        session_.noteList(listIdx);
    } else {
        session_.forgetList();
    }
    return sent;
}

ProtocolOutcome DeviceProtocol::SendBSP_CMD(std::uint16_t intervalMs) {
    static constexpr ShortCommand cmd{"SendBSP_CMD: error!",
                                      TAPPER_TR("Device", "Error sending BSP command"),
                                      milliseconds{50}, milliseconds{0}};
    // Example: 250 sends "bsp=250;". Any uint16_t, up to 65535, fits the int that %d expects.
    return sendShortCommand(cmd, printfText("bsp=%d;", int{intervalMs}),
                            printfText("bsp=%d set", int{intervalMs}));
}
