#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "device/device_backup.h"
#include "device/device_effects.h"
#include "device/device_protocol.h"
#include "device/device_session.h"

inline constexpr std::chrono::milliseconds TERMINAL_POLL_INTERVAL{100};
inline constexpr std::chrono::milliseconds TERMINAL_WRITABLE_TIMEOUT{3000};
inline constexpr std::chrono::milliseconds TERMINAL_SEND_DEADLINE{100};
inline constexpr std::string_view LOOP_TEST_WORD = "LOOPTEST";
inline constexpr std::string_view SERIAL_SEND_TIMEOUT_TEXT = "Serial send timeout error";
inline constexpr std::string_view SERIAL_SEND_ERROR_TEXT = "Serial send error: ";

// Received bytes as text to show: printable ASCII and tabs as they are, CR LF, LF and CR as
// one line break, every other byte as "\xNN".
std::string receivedText(std::string_view bytes);

// A typed text as it goes to the device: every line break as CR LF.
std::string withCrLf(std::string_view text);

// Failed: the link reported an error other than a time-out, e.g. the device has gone away.
enum class TerminalSend { NotSent, Sent, TimedOut, Failed };

// The serial terminal's rules: the poll of its timer and its send with the loop test. The
// polling flag is the effects' terminalPolling().
class SerialTerminal {
  public:
    SerialTerminal(DeviceSession& session, DeviceEffects& effects, DeviceProtocol& protocol,
                   DeviceBackup* backup = nullptr)
        : session_(session), effects_(effects), protocol_(protocol), backup_(backup) {}

    // What the device has sent since the last poll, as one line to append to the receive
    // box; nothing while polling is off, without a connection or when nothing is waiting.
    std::optional<std::string> poll();

    // The loop test ("LOOPTEST" first, a configuration read before) writes the last read
    // configuration string back, after `backup` (when given) has saved it; when the backup
    // fails and the user does not go on, nothing is sent. Then the text goes out as typed, with
    // CR LF line breaks.
    TerminalSend send(std::string_view text);
    // The status text for the last send that timed out or failed.
    const std::string& failureText() const { return failureText_; }

  private:
    DeviceSession& session_;
    DeviceEffects& effects_;
    DeviceProtocol& protocol_;
    std::string failureText_;
    DeviceBackup* backup_;
};
