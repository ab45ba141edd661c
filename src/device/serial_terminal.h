#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/device_backup.h"
#include "device/device_protocol.h"
#include "device/device_session.h"
#include "device/serial_terminal_encoding.h"

inline constexpr std::chrono::milliseconds TERMINAL_POLL_INTERVAL{100};
inline constexpr std::chrono::milliseconds TERMINAL_WRITABLE_TIMEOUT{3000};
inline constexpr std::chrono::milliseconds TERMINAL_SEND_DEADLINE{100};
inline constexpr std::string_view LOOP_TEST_WORD = "LOOPTEST";
inline constexpr std::string_view SERIAL_SEND_TIMEOUT_TEXT = "Serial send timeout error";
inline constexpr std::string_view SERIAL_SEND_ERROR_TEXT = "Serial send error: ";
inline constexpr std::string_view NOT_SENT_TEXT = "Not sent: ";
inline constexpr std::string_view SENT_NOTE_TEXT = "sent";

// Received bytes as text to show: CR LF, LF and CR as one line break, what lies between
// through `encoding`.
std::string receivedText(std::string_view bytes, const TerminalEncoding& encoding);

// A typed text as it goes to the device.
struct TerminalBytes {
    // Every line through the encoding, every line break as CR LF.
    std::string bytes;
    // Why nothing may be sent: "Not sent: ", "line N: " when the text has several lines, and
    // the reason of the first line the encoding refuses. Empty when all can go.
    std::string refusal;
    // For each line whose bytes are not the line's own text, what goes out in hex:
    // "sent 47 72 FC DF 65".
    std::vector<std::string> sentNotes;
};
TerminalBytes terminalBytes(std::string_view text, const TerminalEncoding& encoding);

// Refused: the encoding found a line it cannot send, and nothing was sent. Failed: the link
// reported an error other than a time-out, e.g. the device has gone away.
enum class TerminalSend { NotSent, Sent, TimedOut, Failed, Refused };

// The serial terminal's rules: the poll of its timer and its send with the loop test. It polls
// and sends only while switched on and while no operation awaits the device's answer
// (DeviceSession::awaitingAnswer). Text goes both ways through `encoding`; a terminal given none
// sends text as typed (PlainTerminalEncoding).
class SerialTerminal {
  public:
    SerialTerminal(DeviceSession& session, DeviceProtocol& protocol, DeviceBackup* backup = nullptr,
                   std::unique_ptr<const TerminalEncoding> encoding = nullptr);

    // Off at first; its window switches it on when first shown.
    void setPolling(bool on) { on_ = on; }
    // Switched on, and no operation awaits the device's answer.
    bool polling() const { return on_ && !session_.awaitingAnswer(); }

    // What the device has sent since the last poll, as one line to append to the receive
    // box; nothing while polling is off, without a connection or when nothing is waiting.
    std::optional<std::string> poll();

    // A text the encoding refuses sends nothing, not even the loop test. The loop test
    // ("LOOPTEST" first, a configuration read before) writes the last read configuration string
    // back, after `backup` (when given) has saved it; when the backup fails and the user does not
    // go on, nothing is sent. Then the text goes out as terminalBytes makes it.
    TerminalSend send(std::string_view text);
    // The status text for the last send that timed out or failed.
    const std::string& failureText() const { return failureText_; }
    // Why the last refused send was refused.
    const std::string& refusalText() const { return refusalText_; }
    // The last send's notes of what went out in hex (TerminalBytes); empty unless it was Sent.
    const std::vector<std::string>& sentNotes() const { return sentNotes_; }

  private:
    TerminalSend sendBytes(const std::string& bytes);

    DeviceSession& session_;
    DeviceProtocol& protocol_;
    bool on_ = false;
    std::string failureText_;
    std::string refusalText_;
    std::vector<std::string> sentNotes_;
    DeviceBackup* backup_;
    std::unique_ptr<const TerminalEncoding> encoding_;
};
