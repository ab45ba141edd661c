#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/button_config.h"
#include "device/device_effects.h"
#include "device/device_session.h"

// Every command the program sends to the device, with its send limits, waits, log lines and
// status texts. Each operation returns true on success and never throws.
class DeviceProtocol {
  public:
    DeviceProtocol(DeviceSession& session, DeviceEffects& effects)
        : session_(session), effects_(effects) {}

    // Sends "o;" and returns the configuration string the device answers with (trimmed of the
    // text around it in long answers). Pauses the terminal's polling meanwhile.
    bool getCfgStrFromBtn(std::string& configStr);
    // Reads the configuration from the device into `cfg` and reports on the status label.
    bool Readconfig(ButtonConfig& cfg);
    // Sends "i;" and then the configuration string of `cfg`.
    bool WriteConfigToSer(const ButtonConfig& cfg);
    // Sends "i;" and then `configStr` as it is; leaves the status label alone.
    bool WriteConfigStrToSer(std::string_view configStr);
    // Sends "s;"; on success shows "Device successfully flashed.".
    bool SendFlashCMD();
    bool SendFactoryCMD();
    bool SendCLI_CMD(std::uint8_t listIdx);
    bool SendBSP_CMD(std::uint16_t intervalMs);

  private:
    struct ShortCommand;
    struct ConfigSend;
    bool sendShortCommand(const ShortCommand& cmd, const std::string& command,
                          const std::string& successText);
    bool sendConfigStr(const ConfigSend& send, std::string_view configStr);
    bool sendFailed(std::string_view timeoutLine, std::string_view errorLine);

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
