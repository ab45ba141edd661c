#pragma once

#include <string>
#include <string_view>

// Codes of SerialLink::LastErrorCode(). Callers test for SERIAL_OK after Open and for
// SERIAL_TIMEOUT after sends and receives; the others say why a port could not be used.
inline constexpr int SERIAL_OK = 0;
inline constexpr int SERIAL_TIMEOUT = 9997;
inline constexpr int SERIAL_NO_SUCH_PORT = 9001;
inline constexpr int SERIAL_PERMISSION_DENIED = 9002;
inline constexpr int SERIAL_PORT_BUSY = 9003;
inline constexpr int SERIAL_NOT_OPEN = 9004;
inline constexpr int SERIAL_DEVICE_GONE = 9005;
inline constexpr int SERIAL_OTHER_ERROR = 9006;

inline constexpr int DEADLOCK_TIMEOUT_AT_CREATION = 30000;

struct LineSettings {
    int baudRate = 115200;
    int dataBits = 8;
    char parity = 'N';
    int stopBits = 1;
    bool softwareFlowControl = false;
    bool hardwareFlowControl = false;
};

inline constexpr LineSettings DEVICE_LINE_SETTINGS{};

// The one serial connection to the device. Errors are reported through LastErrorCode() alone;
// no operation throws.
class SerialLink {
  public:
    SerialLink() = default;
    virtual ~SerialLink() = default;
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    // Opens the port for this program alone and discards pending input and output.
    virtual void Open(const std::string& port) = 0;
    virtual void Configure(const LineSettings& settings) = 0;
    // Returns when the port has taken every byte or DeadlockTimeout has passed; in the second
    // case the unsent rest is dropped and the code is SERIAL_TIMEOUT.
    virtual void SendText(std::string_view data) = 0;
    // All bytes received so far; with none, waits up to `timeoutMs` for the first to arrive and
    // returns what is there then. Nothing at all gives an empty result and SERIAL_TIMEOUT.
    virtual std::string ReceiveAvailable(int timeoutMs) = 0;
    virtual bool WaitReadable(int timeoutMs) = 0;
    virtual bool WaitWritable(int timeoutMs) = 0;
    // The same object can be opened again afterwards.
    virtual void Close() = 0;

    int LastErrorCode() const { return lastError_; }
    // A readable reason for the last code, for the log.
    virtual std::string LastErrorDesc() const;

    // Milliseconds one send may wait for its bytes to leave.
    int DeadlockTimeout = DEADLOCK_TIMEOUT_AT_CREATION;

  protected:
    void setLastError(int code) { lastError_ = code; }

  private:
    int lastError_ = SERIAL_OK;
};

// "Timeout during operation" and the like, for the codes above.
std::string serialErrorText(int code);
