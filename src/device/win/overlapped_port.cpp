/*
 * Wraps a Windows serial port opened for overlapped I/O, with one reusable OVERLAPPED and one
 * manual-reset event, so only one transfer is in flight at a time. Each transfer starts with
 * begin, which clears the structure and resets the event, and ends with finish. finish waits up to
 * a deadline, cancels on expiry and gathers the byte count and error into a Transfer. The
 * constructor opens the port and clears the driver's time-outs, and configure sets the line
 * through the DCB. Reads, writes and the drain wait all build on begin and finish, with
 * ClearCommError supplying queue sizes.
 */
#include "device/win/overlapped_port.h"

#include <algorithm>
#include <array>

#include "logging/utf16_win.h"

namespace {
// No time-outs of the driver's: every call waits until it is done or our deadline cancels it.
// Reads ask for no more than the driver holds, so they never wait for more bytes to come.
constexpr COMMTIMEOUTS NO_TIMEOUTS{0, 0, 0, 0, 0};
// Largest single read; more queued input is taken over several rounds of readWaiting's loop.
constexpr DWORD READ_CHUNK = 4096;

struct ParityCode {
    char parity;
    BYTE code;
};
constexpr std::array<ParityCode, 5> parityCodes{{
    {'N', NOPARITY},
    {'E', EVENPARITY},
    {'O', ODDPARITY},
    {'M', MARKPARITY},
    {'S', SPACEPARITY},
}};

BYTE parityCode(char parity) {
    const auto* found = std::find_if(parityCodes.begin(), parityCodes.end(),
                                     [parity](const ParityCode& p) { return p.parity == parity; });
    // An unknown parity letter falls back to no parity.
    return found != parityCodes.end() ? found->code : NOPARITY;
}

// Negative durations become 0 and anything larger is capped one below INFINITE, so a long timeout
// never turns into an endless wait.
DWORD milliseconds(std::chrono::milliseconds time) {
    return static_cast<DWORD>(
        std::clamp<std::chrono::milliseconds::rep>(time.count(), 0, INFINITE - 1));
}

std::wstring devicePath(const std::string& portName) {
    constexpr std::string_view prefix = "\\\\.\\";
    return widen(portName.starts_with(prefix) ? portName : std::string(prefix) + portName);
}
}  // namespace

OverlappedPort::OverlappedPort(const std::string& portName) {
    // Share mode 0 opens the port exclusively; FILE_FLAG_OVERLAPPED is what lets finish cancel a
    // transfer at its deadline.
    handle_ = CreateFileW(devicePath(portName).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                          OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) {
        // The object stays closed and keeps the error for the caller.
        openError_ = GetLastError();
        return;
    }
    DCB state{};
    state.DCBlength = sizeof(state);
    // Manual reset: the event stays signalled until begin resets it, so finish's wait cannot miss
    // a completion.
    event_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // A name that opens but holds no serial line is no port. Write time-outs another program
    // left on the port would cut our sends short.
    COMMTIMEOUTS timeouts = NO_TIMEOUTS;
    if (event_ == nullptr || GetCommState(handle_, &state) == 0 ||
        SetCommTimeouts(handle_, &timeouts) == 0) {
        openError_ = GetLastError();
        CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }
}

OverlappedPort::~OverlappedPort() {
    if (isOpen()) {
        // Pending transfers are cancelled before the handle closes.
        CancelIoEx(handle_, nullptr);
        CloseHandle(handle_);
    }
    if (event_ != nullptr) {
        CloseHandle(event_);
    }
}

void OverlappedPort::configure(const LineSettings& settings) {
    DCB state{};
    state.DCBlength = sizeof(state);
    // Starting from the current state keeps the fields not set below as the driver has them.
    GetCommState(handle_, &state);
    state.BaudRate = static_cast<DWORD>(settings.baudRate);
    state.ByteSize = static_cast<BYTE>(settings.dataBits);
    state.Parity = parityCode(settings.parity);
    // Any value other than 2 means one stop bit.
    state.StopBits = settings.stopBits == 2 ? TWOSTOPBITS : ONESTOPBIT;
    state.fBinary = TRUE;
    state.fParity = state.Parity != NOPARITY;
    state.fOutxCtsFlow = settings.hardwareFlowControl;
    // Without hardware flow control, RTS stays on, as DTR does below.
    state.fRtsControl = settings.hardwareFlowControl ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
    state.fOutxDsrFlow = FALSE;
    state.fDsrSensitivity = FALSE;
    state.fDtrControl = DTR_CONTROL_ENABLE;
    state.fOutX = settings.softwareFlowControl;
    state.fInX = settings.softwareFlowControl;
    state.fErrorChar = FALSE;
    state.fNull = FALSE;
    state.fAbortOnError = FALSE;
    SetCommState(handle_, &state);
}

void OverlappedPort::purge(DWORD flags) {
    PurgeComm(handle_, flags);
}

OVERLAPPED* OverlappedPort::begin() {
    overlapped_ = OVERLAPPED{};
    overlapped_.hEvent = event_;
    ResetEvent(event_);
    return &overlapped_;
}

OverlappedPort::Transfer OverlappedPort::finish(BOOL started, DWORD waitMs) {
    Transfer result;
    // A call that completed at once still goes through the wait, which returns immediately because
    // the event is already signalled.
    if (started == 0 && GetLastError() != ERROR_IO_PENDING) {
        result.error = GetLastError();
        return result;
    }
    const bool late = WaitForSingleObject(event_, waitMs) == WAIT_TIMEOUT;
    if (late) {
        // CancelIoEx only requests the cancel; GetOverlappedResult with its wait flag TRUE then
        // blocks until the driver has finished, so overlapped_ and the buffer are not reused while
        // still in use.
        CancelIoEx(handle_, &overlapped_);
    }
    if (GetOverlappedResult(handle_, &overlapped_, &result.bytes, TRUE) == 0) {
        result.error = GetLastError();
    }
    // Cancelled by us: what moved before counts, the rest timed out.
    if (late && (result.error == ERROR_OPERATION_ABORTED || result.error == ERROR_SUCCESS)) {
        // A 100-byte write cancelled after 40 bytes returns 40 bytes with ERROR_TIMEOUT.
        result.error = ERROR_TIMEOUT;
    }
    return result;
}

// Reads only as much as the driver reports queued, chunk by chunk, and stops when the queue is
// empty, so it never blocks for bytes still to come: 5000 queued bytes are read as 4096, then 904.
OverlappedPort::Transfer OverlappedPort::readWaiting(std::string& into) {
    Transfer total;
    std::array<char, READ_CHUNK> buffer{};
    for (;;) {
        const Transfer queued = inputQueued();
        if (queued.error != ERROR_SUCCESS || queued.bytes == 0) {
            total.error = queued.error;
            return total;
        }
        const DWORD size = std::min(queued.bytes, READ_CHUNK);
        const Transfer chunk =
            finish(ReadFile(handle_, buffer.data(), size, nullptr, begin()), INFINITE);
        into.append(buffer.data(), chunk.bytes);
        total.bytes += chunk.bytes;
        if (chunk.error != ERROR_SUCCESS) {
            total.error = chunk.error;
            return total;
        }
    }
}

OverlappedPort::Transfer OverlappedPort::readFirst(std::string& into,
                                                   std::chrono::milliseconds timeout) {
    // A zero or negative timeout leaves the port untouched and returns an empty Transfer.
    if (timeout.count() <= 0) {
        return {};
    }
    char byte = 0;
    // One byte is asked for, so the call ends as soon as anything arrives; readWaiting can then
    // take the rest.
    Transfer result = finish(ReadFile(handle_, &byte, 1, nullptr, begin()), milliseconds(timeout));
    into.append(&byte, result.bytes);
    // Nothing arriving in time is no error here: the caller sees zero bytes and success.
    if (result.timedOut()) {
        result.error = ERROR_SUCCESS;
    }
    return result;
}

OverlappedPort::Transfer OverlappedPort::write(std::string_view data,
                                               std::chrono::milliseconds timeout) {
    return finish(
        WriteFile(handle_, data.data(), static_cast<DWORD>(data.size()), nullptr, begin()),
        milliseconds(timeout));
}

OverlappedPort::Transfer OverlappedPort::queued(bool input) {
    Transfer result;
    DWORD errors = 0;
    COMSTAT status{};
    if (ClearCommError(handle_, &errors, &status) == 0) {
        result.error = GetLastError();
        return result;
    }
    // The error bits ClearCommError fills in are not used; only the queue counts are.
    result.bytes = input ? status.cbInQue : status.cbOutQue;
    return result;
}

// The result is the number of bytes still in the output queue; zero bytes with success means the
// queue emptied.
OverlappedPort::Transfer OverlappedPort::waitOutputEmpty(std::chrono::milliseconds timeout) {
    // The mask is set before the queue is looked at: an emptying in between still ends the wait.
    if (SetCommMask(handle_, EV_TXEMPTY) == 0) {
        return {0, GetLastError()};
    }
    const Transfer queued = outputQueued();
    if (queued.error != ERROR_SUCCESS || queued.bytes == 0) {
        return queued;
    }
    DWORD events = 0;
    const Transfer waited = finish(WaitCommEvent(handle_, &events, begin()), milliseconds(timeout));
    // After the event fires, the queue is read again, so the caller gets a byte count rather than
    // the event mask.
    return waited.error != ERROR_SUCCESS ? waited : outputQueued();
}
