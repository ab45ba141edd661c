#pragma once

#include <chrono>
#include <string>
#include <string_view>

// The codes a link operation ends with. Callers test for Ok after Open and for Timeout after
// sends and receives; the others say why a port could not be used. The values are the ones the
// log has always shown.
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

// "Timeout during operation" and the like, for the codes above.
std::string serialErrorText(LinkError code);
// The code's text followed by the system's own words in parentheses, where there was a failure
// other than a time-out and the system said something.
std::string serialErrorText(LinkError code, std::string_view systemDetail);

// How one link operation ended.
struct [[nodiscard]] LinkResult {
    LinkError code = LinkError::Ok;
    // The system's own words for a failure, where it said any.
    std::string systemText = {};

    bool ok() const { return code == LinkError::Ok; }
    bool timedOut() const { return code == LinkError::Timeout; }
    // For the log and for the user: serialErrorText(code, systemText).
    std::string describe() const { return serialErrorText(code, systemText); }
};

// What a receive took off the line, and how it ended.
struct [[nodiscard]] Received {
    std::string data = {};
    LinkResult result = {};
};

struct LineSettings {
    int baudRate = 115200;
    int dataBits = 8;
    char parity = 'N';
    int stopBits = 1;
    bool softwareFlowControl = false;
    bool hardwareFlowControl = false;
};

inline constexpr LineSettings DEVICE_LINE_SETTINGS{};

// The one serial connection to the device. Every operation says how it ended in its result and
// takes its own deadline; no operation throws.
class SerialLink {
  public:
    SerialLink() = default;
    virtual ~SerialLink() = default;
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    // Opens the port for this program alone and discards pending input and output.
    virtual LinkResult Open(const std::string& port) = 0;
    virtual LinkResult Configure(const LineSettings& settings) = 0;
    // Returns when the port has taken every byte or `deadline` has passed; in the second case
    // the unsent rest is dropped and the code is LinkError::Timeout.
    virtual LinkResult Send(std::string_view data, std::chrono::milliseconds deadline) = 0;
    // All bytes received so far; with none, waits up to `timeout` for the first to arrive and
    // returns what is there then. Nothing at all gives no data and LinkError::Timeout.
    virtual Received ReceiveAvailable(std::chrono::milliseconds timeout) = 0;
    // Ok once there is something to receive; LinkError::Timeout when nothing came in time.
    virtual LinkResult WaitReadable(std::chrono::milliseconds timeout) = 0;
    // Ok once everything sent has left; LinkError::Timeout when it had not in time.
    virtual LinkResult WaitWritable(std::chrono::milliseconds timeout) = 0;
    // The same object can be opened again afterwards.
    virtual void Close() = 0;
};
