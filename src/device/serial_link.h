#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Codes of SerialLink::LastErrorCode(). Callers test for LinkError::Ok after Open and for
// LinkError::Timeout after sends and receives; the others say why a port could not be used.
// The values are the ones the log has always shown.
enum class LinkError : int {
    Ok = 0,
    NoSuchPort = 9001,
    PermissionDenied = 9002,
    PortBusy = 9003,
    NotOpen = 9004,
    DeviceGone = 9005,
    OtherError = 9006,
    Timeout = 9997,
};

inline constexpr std::chrono::milliseconds DEADLOCK_TIMEOUT_AT_CREATION{30000};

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
    // case the unsent rest is dropped and the code is LinkError::Timeout.
    virtual void SendText(std::string_view data) = 0;
    // All bytes received so far; with none, waits up to `timeout` for the first to arrive and
    // returns what is there then. Nothing at all gives an empty result and LinkError::Timeout.
    virtual std::string ReceiveAvailable(std::chrono::milliseconds timeout) = 0;
    virtual bool WaitReadable(std::chrono::milliseconds timeout) = 0;
    virtual bool WaitWritable(std::chrono::milliseconds timeout) = 0;
    // The same object can be opened again afterwards.
    virtual void Close() = 0;

    LinkError LastErrorCode() const { return lastError_; }
    // A readable reason for the last code, for the log.
    virtual std::string LastErrorDesc() const;

    // How long one send may wait for its bytes to leave.
    std::chrono::milliseconds DeadlockTimeout = DEADLOCK_TIMEOUT_AT_CREATION;

  protected:
    void setLastError(LinkError code) { lastError_ = code; }

  private:
    LinkError lastError_ = LinkError::Ok;
};

// "Timeout during operation" and the like, for the codes above.
std::string serialErrorText(LinkError code);
// The code's text followed by the system's own words in parentheses, where there was a failure
// other than a time-out and the system said something.
std::string serialErrorText(LinkError code, std::string_view systemDetail);
