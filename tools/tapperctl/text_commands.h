#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "device/device_session.h"
#include "device/serial_terminal_encoding.h"

// How long `send` waits for the first byte of each answer; then it takes what follows until
// the line is quiet (quiet_receive.h).
inline constexpr std::chrono::milliseconds TEXT_ANSWER_WAIT{500};

// Sends each text to the device as the program's serial terminal sends it (terminalBytes with
// `encoding`), one after the other, each as one line ending in CR LF, and returns what the device
// answered to each as the terminal shows it, every answer ending in a line break. All texts are
// checked before the first goes out: one the encoding refuses throws CtlUsageError saying why, and
// nothing is sent. A link that fails throws CtlFailure.
std::string sendTextCommands(DeviceSession& session, const std::vector<std::string>& texts,
                             const TerminalEncoding& encoding);
