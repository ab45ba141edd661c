#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/button_config.h"
#include "device/device_effects.h"
#include "device/device_session.h"
#include "logging/ui_text.h"

// What a protocol operation did: nothing to say when it succeeded, else why not, in words that
// fit after "could not ...: ", with the link's result when the link failed.
struct [[nodiscard]] ProtocolOutcome {
    std::string reason = {};
    LinkResult link = {};
    // What a status line says of it: the operation's success text, or its failure text followed
    // by the reason; empty for an operation that has none.
    std::string status = {};

    bool ok() const { return reason.empty(); }
    explicit operator bool() const { return ok(); }
    bool deviceGone() const { return link.code == LinkError::DeviceGone; }
};

// The reasons a failed operation gives, and the status texts of failures (each operation's
// failure text, then the reason), as templates the windows translate.
inline constexpr UiText NOT_SENT_REASON = TAPPER_TEMPLATE("Device", "%1 was not sent: %2");
inline constexpr UiText NO_ANSWER_REASON = TAPPER_TEMPLATE("Device", "no answer to %1: %2");
inline constexpr std::array FAILURE_STATUS_TEMPLATES = {
    TAPPER_TEMPLATE("Device", "Button configuration read error: %1"),
    TAPPER_TEMPLATE("Device", "Button configuration write error: %1"),
    TAPPER_TEMPLATE("Device", "Error flashing button memory to EEPROM: %1"),
    TAPPER_TEMPLATE("Device", "Error sending factory command: %1"),
    TAPPER_TEMPLATE("Device", "Error sending CLI command: %1"),
    TAPPER_TEMPLATE("Device", "Error sending BSP command: %1"),
};

// Whether a status line shows `outcome.status`: not when it is empty, nor when the device
// vanished in it, so that the loss the protocol told of stays the last word.
bool showsStatus(const ProtocolOutcome& outcome);

// A failure's status: "Button configuration write error: " and the like, then the reason.
std::string failureStatus(std::string_view failureText, std::string_view reason);

// What the windows show in a box after the flash and the factory command succeeded; the status
// says the same.
inline constexpr std::string_view FLASHED_TEXT =
    TAPPER_TR("Device", "Device successfully flashed.");
inline constexpr std::string_view FACTORY_SETTINGS_TEXT =
    TAPPER_TR("Device", "Device successfully set back to factory settings.");

// Every command the program sends to the device, with its send limits, waits and log lines. No
// operation throws or shows anything; each says what happened in its outcome, status text
// included, and the caller shows it. An operation whose link fails as a vanished device's does
// marks the session lost (logged once) and tells the effects (deviceLost).
class DeviceProtocol {
  public:
    DeviceProtocol(DeviceSession& session, DeviceEffects& effects)
        : session_(session), effects_(effects) {}

    const DeviceSession& session() const { return session_; }

    // Sends "o;" and returns the configuration string the device answers with (trimmed of the
    // text around it in long answers). The session awaits the answer meanwhile, so that the
    // terminal leaves it.
    ProtocolOutcome getCfgStrFromBtn(std::string& configStr);
    // Reads the configuration from the device into `cfg`.
    ProtocolOutcome Readconfig(ButtonConfig& cfg);
    // Sends "i;" and then the configuration string of `cfg`.
    ProtocolOutcome WriteConfigToSer(const ButtonConfig& cfg);
    // Sends "i;" and then `configStr` as it is; its outcome has no status text.
    ProtocolOutcome WriteConfigStrToSer(std::string_view configStr);
    // Sends "s;"; on success the status says FLASHED_TEXT.
    ProtocolOutcome SendFlashCMD();
    // Sends "factory;"; on success the status says FACTORY_SETTINGS_TEXT.
    ProtocolOutcome SendFactoryCMD();
    ProtocolOutcome SendCLI_CMD(std::uint8_t listIdx);
    ProtocolOutcome SendBSP_CMD(std::uint16_t intervalMs);

  private:
    struct ShortCommand;
    struct ConfigSend;
    ProtocolOutcome readConfigStr(std::string& configStr);
    // `outcome`, after noticing a vanished device in it.
    ProtocolOutcome noticed(ProtocolOutcome outcome);
    ProtocolOutcome sendShortCommand(const ShortCommand& cmd, const std::string& command,
                                     const std::string& successText);
    ProtocolOutcome sendConfigStr(const ConfigSend& send, std::string_view configStr);

    DeviceSession& session_;
    DeviceEffects& effects_;
};

// The bytes the device sends after the configuration string in its answer to "o;".
inline constexpr std::size_t ANSWER_TAIL_LENGTH = 7;

// Whether an answer to "o;" is whole: the configuration string that begins at its first
// magic_header_id is complete by its own counts, and the tail after it has come too. An answer
// that never becomes whole is read until the line is quiet.
bool configAnswerComplete(std::string_view answer);

// The configuration string inside an answer to "o;": from the first magic_header_id up to the
// last 7 bytes when the answer is longer than 500 bytes, else the answer unchanged.
std::string trimConfigAnswer(std::string_view answer);
