#include "device/device_protocol.h"

#include <chrono>

#include "config/config_frame.h"
#include "config/config_string.h"
#include "device/quiet_receive.h"
#include "logging/logger.h"

namespace {
constexpr std::size_t TRIM_ABOVE_LENGTH = 500;
using std::chrono::milliseconds;
constexpr milliseconds READ_WAIT{100};

class TerminalPollingPause {
  public:
    explicit TerminalPollingPause(DeviceEffects& effects)
        : effects_(effects), saved_(effects.terminalPolling()) {
        effects_.setTerminalPolling(false);
    }
    ~TerminalPollingPause() { effects_.setTerminalPolling(saved_); }
    TerminalPollingPause(const TerminalPollingPause&) = delete;
    TerminalPollingPause& operator=(const TerminalPollingPause&) = delete;

  private:
    DeviceEffects& effects_;
    bool saved_;
};

void logLinkError(const SerialLink& link, std::string_view timeoutLine,
                  std::string_view errorLine) {
    if (link.LastErrorCode() == LinkError::Timeout) {
        logger().log(LogLevel::ERROR, timeoutLine);
    } else {
        logger().logFmt(LogLevel::ERROR, "%s %s", std::string(errorLine), link.LastErrorDesc());
    }
}
}  // namespace

struct DeviceProtocol::ShortCommand {
    std::string_view errorLine;
    std::string_view failureText;
    milliseconds deadlockTimeout;
    milliseconds waitAfter;
};

struct DeviceProtocol::ConfigSend {
    std::string_view operation;
    std::string_view what;
    milliseconds commandTimeout;
    milliseconds stringTimeout;
    milliseconds waitBetween;
    milliseconds waitAfter;
};

namespace {
constexpr std::string_view READ_OK_TEXT = "Button configuration successfully read";
constexpr std::string_view READ_ERROR_TEXT = "Button configuration read error";
constexpr std::string_view WRITE_OK_TEXT = "Button configuration successfully written";
constexpr std::string_view WRITE_ERROR_TEXT = "Button configuration write error";
}  // namespace

std::string trimConfigAnswer(std::string_view answer) {
    const auto start = answer.find(static_cast<char>(magic_header_id));
    if (answer.size() <= TRIM_ABOVE_LENGTH || start == std::string_view::npos) {
        return std::string(answer);
    }
    const std::size_t end = answer.size() - ANSWER_TAIL_LENGTH;
    return std::string(answer.substr(start, end > start ? end - start : 0));
}

bool configAnswerComplete(std::string_view answer) {
    const auto start = answer.find(static_cast<char>(magic_header_id));
    if (start == std::string_view::npos) {
        return false;
    }
    const auto length = completeConfigLength(answer, start);
    return length && answer.size() >= start + *length + ANSWER_TAIL_LENGTH;
}

bool DeviceProtocol::sendFailed(std::string_view timeoutLine, std::string_view errorLine) {
    const SerialLink& link = *session_.link;
    if (link.LastErrorCode() == LinkError::Ok) {
        return false;
    }
    logLinkError(link, timeoutLine, errorLine);
    return true;
}

bool DeviceProtocol::getCfgStrFromBtn(std::string& configStr) {
    configStr.clear();
    if (!session_.ready()) {
        return false;
    }
    TerminalPollingPause pause(effects_);
    SerialLink& link = *session_.link;
    link.DeadlockTimeout = milliseconds{100};
    link.SendText("o;");
    if (sendFailed("o; command send timeout", "o; command send error:")) {
        return false;
    }
    effects_.wait(READ_WAIT);
    LinkError errorCode = LinkError::Ok;
    const std::string kept = trimConfigAnswer(
        receiveUntilQuiet(link, ANSWER_READ_LIMIT, errorCode, configAnswerComplete));
    if (errorCode != LinkError::Ok) {
        if (errorCode == LinkError::Timeout) {
            logger().log(LogLevel::ERROR, "o; command data receive timeout");
        } else {
            logger().logFmt(LogLevel::ERROR, "o; command data receive error: %s",
                            serialErrorText(errorCode));
        }
        return false;
    }
    logger().logHex("getCfgStrFromBtn - configStr", kept);
    session_.lastConfigStr = kept;
    configStr = kept;
    return true;
}

bool DeviceProtocol::Readconfig(ButtonConfig& cfg) {
    std::string configStr;
    // The parser logs the success line itself.
    const bool ok =
        session_.ready() && getCfgStrFromBtn(configStr) && parseConfigStr(configStr, cfg);
    effects_.showStatus(ok ? READ_OK_TEXT : READ_ERROR_TEXT);
    return ok;
}

bool DeviceProtocol::sendConfigStr(const ConfigSend& send, std::string_view configStr) {
    const std::string op(send.operation);
    logger().logFmt(LogLevel::INFO, "%s:  %s len=%d", op, std::string(send.what), configStr.size());
    logger().logHex(op + " - " + std::string(send.what), configStr);
    SerialLink& link = *session_.link;
    link.DeadlockTimeout = send.commandTimeout;
    link.SendText("i;");
    if (sendFailed(op + ": Send timeout 0", op + ": Send error 0:")) {
        return false;
    }
    if (send.waitBetween > milliseconds::zero()) {
        effects_.wait(send.waitBetween);
    }
    link.DeadlockTimeout = send.stringTimeout;
    link.SendText(configStr);
    if (sendFailed(op + ": Send timeout 1", op + ": Send error 1:")) {
        return false;
    }
    effects_.wait(send.waitAfter);
    return true;
}

bool DeviceProtocol::WriteConfigToSer(const ButtonConfig& cfg) {
    static constexpr ConfigSend send{"WriteConfigToSer", "getConfigStr",    milliseconds{100},
                                     milliseconds{1000}, milliseconds{100}, milliseconds{300}};
    const bool ok = session_.ready() && sendConfigStr(send, getConfigStr(cfg));
    const std::string_view text = ok ? WRITE_OK_TEXT : WRITE_ERROR_TEXT;
    effects_.showStatus(text);
    logger().logFmt(LogLevel::INFO, "%s", std::string(text));
    return ok;
}

bool DeviceProtocol::WriteConfigStrToSer(std::string_view configStr) {
    static constexpr ConfigSend send{"WriteConfigStrToSer", "configStr",     milliseconds{200},
                                     milliseconds{2000},    milliseconds{0}, milliseconds{500}};
    const bool ok = session_.ready() && sendConfigStr(send, configStr);
    if (ok) {
        // No answer is read here: the line names the command that went before the string.
        logger().log(LogLevel::INFO, "WriteConfigStrToSer: Serial data received:");
        logger().log(LogLevel::INFO, "i;");
        logger().log(LogLevel::INFO, "-------------");
    }
    logger().logFmt(LogLevel::INFO, "WriteConfigStrToSer: res=%d", ok ? 1 : 0);
    return ok;
}

bool DeviceProtocol::sendShortCommand(const ShortCommand& cmd, const std::string& command,
                                      const std::string& successText) {
    if (session_.link == nullptr) {
        return false;
    }
    SerialLink& link = *session_.link;
    link.DeadlockTimeout = cmd.deadlockTimeout;
    link.SendText(command);
    if (sendFailed(cmd.errorLine, cmd.errorLine)) {
        effects_.showStatus(cmd.failureText);
        logger().logFmt(LogLevel::INFO, "%s", std::string(cmd.failureText));
        return false;
    }
    if (cmd.waitAfter > milliseconds::zero()) {
        effects_.wait(cmd.waitAfter);
    }
    effects_.showStatus(successText);
    logger().logFmt(LogLevel::INFO, "%s", successText);
    return true;
}

bool DeviceProtocol::SendFlashCMD() {
    static constexpr ShortCommand cmd{"SendFlashCMD: error!",
                                      "Error flashing button memory to EEPROM", milliseconds{100},
                                      milliseconds{300}};
    static constexpr std::string_view done = "Device successfully flashed.";
    if (!sendShortCommand(cmd, "s;", std::string(done))) {
        return false;
    }
    effects_.showInformation(INFORMATION_TITLE, done);
    return true;
}

bool DeviceProtocol::SendFactoryCMD() {
    static constexpr ShortCommand cmd{"SendFactoryCMD: error!", "Error sending factory command",
                                      milliseconds{100}, milliseconds{300}};
    static constexpr std::string_view done = "Device successfully set back to factory settings.";
    if (!sendShortCommand(cmd, "factory;", std::string(done))) {
        return false;
    }
    effects_.showInformation(INFORMATION_TITLE, done);
    return true;
}

bool DeviceProtocol::SendCLI_CMD(std::uint8_t listIdx) {
    static constexpr ShortCommand cmd{"SendCLI_CMD: error!", "Error sending CLI command",
                                      milliseconds{50}, milliseconds{0}};
    return sendShortCommand(cmd, fmt::sprintf("cli=%d;", int{listIdx}),
                            fmt::sprintf("CurrentListIdx=%d set", int{listIdx}));
}

bool DeviceProtocol::SendBSP_CMD(std::uint16_t intervalMs) {
    static constexpr ShortCommand cmd{"SendBSP_CMD: error!", "Error sending BSP command",
                                      milliseconds{50}, milliseconds{0}};
    return sendShortCommand(cmd, fmt::sprintf("bsp=%d;", int{intervalMs}),
                            fmt::sprintf("bsp=%d set", int{intervalMs}));
}
