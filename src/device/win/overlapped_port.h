#pragma once

#include <windows.h>

#include <chrono>
#include <string>
#include <string_view>

#include "device/serial_link.h"

// One open COM port, used with overlapped I/O so that every call ends by a deadline of its own:
// what has not completed by then is cancelled. Only the win/ files include this.
class OverlappedPort {
  public:
    // How a read or write ended: the bytes moved, and the system's error code when it failed.
    struct Transfer {
        DWORD bytes = 0;
        DWORD error = ERROR_SUCCESS;
        bool timedOut() const { return error == ERROR_TIMEOUT || error == ERROR_SEM_TIMEOUT; }
    };

    // Opens `\\.\COMn` for this process alone. On failure `handle()` is invalid and `openError()`
    // holds the system's code.
    explicit OverlappedPort(const std::string& portName);
    ~OverlappedPort();
    OverlappedPort(const OverlappedPort&) = delete;
    OverlappedPort& operator=(const OverlappedPort&) = delete;

    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    DWORD openError() const { return openError_; }

    // Line settings with DTR and RTS asserted. Not judged: a pseudo-terminal behind Wine's COM
    // port refuses the modem lines.
    void configure(const LineSettings& settings);
    // Drops unsent output, unread input, or both (PURGE_* flags).
    void purge(DWORD flags);

    // Every byte the port holds now, without waiting.
    Transfer readWaiting(std::string& into);
    // The first byte to arrive within `timeout`; none arrived gives 0 bytes.
    Transfer readFirst(std::string& into, std::chrono::milliseconds timeout);
    // All of `data`, or what the port took by `timeout`.
    Transfer write(std::string_view data, std::chrono::milliseconds timeout);
    // Bytes the driver holds, received or still to send, as ClearCommError reports them.
    Transfer inputQueued() { return queued(true); }
    Transfer outputQueued() { return queued(false); }
    // Until the driver's output queue runs empty or `timeout` passes.
    Transfer waitOutputEmpty(std::chrono::milliseconds timeout);

  private:
    Transfer queued(bool input);
    // A fresh `overlapped_` for the next call.
    OVERLAPPED* begin();
    // Waits for the call just started on `overlapped_` to finish, cancelling it after `waitMs`.
    Transfer finish(BOOL started, DWORD waitMs);

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    HANDLE event_ = nullptr;
    OVERLAPPED overlapped_{};
    DWORD openError_ = ERROR_SUCCESS;
};
