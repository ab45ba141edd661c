/*
 * Implements SerialLink over OverlappedPort. Open builds a port and purges both directions, and
 * every later call first checks usable(), which reports a lost port before a missing one. Reads go
 * through fetch, which fills received_ with waiting bytes, or waits for a first byte and then
 * drains what came with it. ReceiveAvailable hands out and empties that buffer, while WaitReadable
 * only fills it. Any system error other than a timeout goes to lose, which drops the port and the
 * buffer and keeps the system's words, so later calls report DeviceGone until Close or Open clears
 * them.
 */
#include "device/win/win_serial_link.h"

#include <algorithm>
#include <array>

#include "device/win/overlapped_port.h"
#include "logging/utf16_win.h"

namespace {
struct OpenFailure {
    DWORD systemError;
    LinkError code;
};
// Windows answers "access denied" for a COM port that another program holds.
constexpr std::array<OpenFailure, 6> openFailures{{
    {ERROR_FILE_NOT_FOUND, LinkError::NoSuchPort},
    {ERROR_PATH_NOT_FOUND, LinkError::NoSuchPort},
    {ERROR_INVALID_NAME, LinkError::NoSuchPort},
    {ERROR_BAD_PATHNAME, LinkError::NoSuchPort},
    {ERROR_ACCESS_DENIED, LinkError::PortBusy},
    {ERROR_SHARING_VIOLATION, LinkError::PortBusy},
}};

// A linear search of openFailures; a code not listed there, such as ERROR_GEN_FAILURE, gives
// OtherError.
LinkError openErrorCode(DWORD systemError) {
    const auto* found =
        std::find_if(openFailures.begin(), openFailures.end(),
                     [systemError](const OpenFailure& f) { return f.systemError == systemError; });
    return found != openFailures.end() ? found->code : LinkError::OtherError;
}

std::string systemMessage(DWORD code) {
    std::array<wchar_t, 512> text{};
    // Language id 0 lets the system choose the language; on failure FormatMessageW returns 0, so
    // the view below is empty and the numeric fallback is used.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                       text.data(), static_cast<DWORD>(text.size()), nullptr);
    std::string message = narrow(std::wstring_view(text.data(), length));
    // Trailing period, spaces and line break are cut so the words can sit inside a longer
    // sentence, e.g. "Access is denied.\r\n" becomes "Access is denied".
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.')) {
        message.pop_back();
    }
    // A code the system has no words for, e.g. 12345, gives "system error 12345".
    return message.empty() ? "system error " + std::to_string(code) : message;
}

// The system's words for a failure; none for success.
std::string systemText(DWORD code) {
    return code != ERROR_SUCCESS ? systemMessage(code) : std::string();
}
}  // namespace

WinSerialLink::WinSerialLink() = default;

WinSerialLink::~WinSerialLink() = default;

LinkResult WinSerialLink::Open(const std::string& port) {
    // Close runs first, so a failed open leaves the link NotOpen with no lost reason, and the
    // failed port object is destroyed on return.
    Close();
    auto opened = std::make_unique<OverlappedPort>(port);
    if (!opened->isOpen()) {
        return {openErrorCode(opened->openError()), systemText(opened->openError())};
    }
    // Discards whatever the driver already queued in either direction, so the first receive sees
    // only bytes that arrive after the open.
    opened->purge(PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR);
    port_ = std::move(opened);
    return {};
}

LinkResult WinSerialLink::Configure(const LineSettings& settings) {
    // Only an unusable link is reported: configure returns nothing, so Ok means the settings were
    // handed on, not that the port took them.
    LinkResult state = usable();
    if (state.ok()) {
        port_->configure(settings);
    }
    return state;
}

LinkResult WinSerialLink::usable() const {
    // A lost reason comes first: after lose port_ is null, yet callers see DeviceGone with the
    // system's words rather than NotOpen.
    if (lostBecause_) {
        return {LinkError::DeviceGone, *lostBecause_};
    }
    return {port_ ? LinkError::Ok : LinkError::NotOpen};
}

LinkResult WinSerialLink::lose(unsigned long systemError) {
    // The port is reset before usable() runs, and received_ is cleared so no bytes from the failed
    // port are handed out later.
    port_.reset();
    received_.clear();
    lostBecause_ = systemText(systemError);
    return usable();
}

LinkResult WinSerialLink::Send(std::string_view data, std::chrono::milliseconds deadline) {
    if (LinkResult state = usable(); !state.ok()) {
        return state;
    }
    const OverlappedPort::Transfer sent = port_->write(data, deadline);
    // A short write without error, e.g. 6 of 10 bytes by the deadline, counts as a timeout, and
    // the unsent rest is purged so it is not sent later ahead of the next Send.
    if (sent.timedOut() || (sent.error == ERROR_SUCCESS && sent.bytes < data.size())) {
        port_->purge(PURGE_TXABORT | PURGE_TXCLEAR);
        return {LinkError::Timeout};
    }
    // Any other failure is taken as the port gone for good.
    return sent.error != ERROR_SUCCESS ? lose(sent.error) : LinkResult{};
}

LinkResult WinSerialLink::fetch(std::chrono::milliseconds timeout) {
    // Appends to received_, which may still hold bytes from an earlier WaitReadable; the wait
    // below runs only when nothing at all is held.
    OverlappedPort::Transfer got = port_->readWaiting(received_);
    if (got.error == ERROR_SUCCESS && received_.empty()) {
        // Waits for one byte; when one came, a second readWaiting collects what arrived with it,
        // so a burst is returned whole rather than byte by byte.
        got = port_->readFirst(received_, timeout);
        if (got.error == ERROR_SUCCESS && got.bytes > 0) {
            got = port_->readWaiting(received_);
        }
    }
    // Only the last read's error is judged; an empty wait leaves received_ empty, which the
    // callers turn into Timeout.
    return got.error != ERROR_SUCCESS ? lose(got.error) : LinkResult{};
}

Received WinSerialLink::ReceiveAvailable(std::chrono::milliseconds timeout) {
    LinkResult state = usable();
    if (state.ok()) {
        state = fetch(timeout);
    }
    if (!state.ok()) {
        return {{}, std::move(state)};
    }
    std::string bytes;
    // The swap hands out the buffer and leaves received_ empty for the next call.
    bytes.swap(received_);
    const LinkError code = bytes.empty() ? LinkError::Timeout : LinkError::Ok;
    return {std::move(bytes), {code}};
}

LinkResult WinSerialLink::WaitReadable(std::chrono::milliseconds timeout) {
    // Bytes held from an earlier wait already make the link readable, so no port call is made and
    // the Ok state is returned.
    if (LinkResult state = usable(); !state.ok() || !received_.empty()) {
        return state;
    }
    if (LinkResult fetched = fetch(timeout); !fetched.ok()) {
        return fetched;
    }
    // The fetched bytes stay in received_ for the next ReceiveAvailable.
    return {received_.empty() ? LinkError::Timeout : LinkError::Ok};
}

LinkResult WinSerialLink::WaitWritable(std::chrono::milliseconds timeout) {
    if (LinkResult state = usable(); !state.ok()) {
        return state;
    }
    const OverlappedPort::Transfer queued = port_->waitOutputEmpty(timeout);
    if (queued.error != ERROR_SUCCESS && !queued.timedOut()) {
        return lose(queued.error);
    }
    // A timed-out wait, or a queue still reporting bytes (e.g. 3), gives Timeout; only an empty
    // queue gives Ok.
    return {queued.timedOut() || queued.bytes > 0 ? LinkError::Timeout : LinkError::Ok};
}

void WinSerialLink::Close() {
    // Also forgets a lost reason, so the link reports NotOpen afterwards and the next Open starts
    // fresh.
    port_.reset();
    received_.clear();
    lostBecause_.reset();
}
