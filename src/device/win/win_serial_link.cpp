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

LinkError openErrorCode(DWORD systemError) {
    const auto* found =
        std::find_if(openFailures.begin(), openFailures.end(),
                     [systemError](const OpenFailure& f) { return f.systemError == systemError; });
    return found != openFailures.end() ? found->code : LinkError::OtherError;
}

std::string systemMessage(DWORD code) {
    std::array<wchar_t, 512> text{};
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                       text.data(), static_cast<DWORD>(text.size()), nullptr);
    std::string message = narrow(std::wstring_view(text.data(), length));
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.')) {
        message.pop_back();
    }
    return message.empty() ? "system error " + std::to_string(code) : message;
}
}  // namespace

WinSerialLink::WinSerialLink() = default;

WinSerialLink::~WinSerialLink() = default;

void WinSerialLink::Open(const std::string& port) {
    Close();
    systemError_ = 0;
    auto opened = std::make_unique<OverlappedPort>(port);
    if (!opened->isOpen()) {
        systemError_ = opened->openError();
        setLastError(openErrorCode(opened->openError()));
        return;
    }
    opened->purge(PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR);
    port_ = std::move(opened);
    setLastError(LinkError::Ok);
}

void WinSerialLink::Configure(const LineSettings& settings) {
    if (usable()) {
        port_->configure(settings);
    }
}

bool WinSerialLink::usable() {
    if (gone_) {
        setLastError(LinkError::DeviceGone);
        return false;
    }
    if (!port_) {
        setLastError(LinkError::NotOpen);
        return false;
    }
    setLastError(LinkError::Ok);
    return true;
}

void WinSerialLink::lose(unsigned long systemError) {
    systemError_ = systemError;
    port_.reset();
    received_.clear();
    gone_ = true;
    setLastError(LinkError::DeviceGone);
}

void WinSerialLink::SendText(std::string_view data) {
    if (!usable()) {
        return;
    }
    const OverlappedPort::Transfer sent = port_->write(data, DeadlockTimeout);
    if (sent.timedOut() || (sent.error == ERROR_SUCCESS && sent.bytes < data.size())) {
        port_->purge(PURGE_TXABORT | PURGE_TXCLEAR);
        setLastError(LinkError::Timeout);
    } else if (sent.error != ERROR_SUCCESS) {
        lose(sent.error);
    }
}

bool WinSerialLink::fetch(std::chrono::milliseconds timeout) {
    OverlappedPort::Transfer got = port_->readWaiting(received_);
    if (got.error == ERROR_SUCCESS && received_.empty()) {
        got = port_->readFirst(received_, timeout);
        if (got.error == ERROR_SUCCESS && got.bytes > 0) {
            got = port_->readWaiting(received_);
        }
    }
    if (got.error != ERROR_SUCCESS) {
        lose(got.error);
        return false;
    }
    return true;
}

std::string WinSerialLink::ReceiveAvailable(std::chrono::milliseconds timeout) {
    if (!usable() || !fetch(timeout)) {
        return {};
    }
    std::string bytes;
    bytes.swap(received_);
    setLastError(bytes.empty() ? LinkError::Timeout : LinkError::Ok);
    return bytes;
}

bool WinSerialLink::WaitReadable(std::chrono::milliseconds timeout) {
    if (!usable()) {
        return false;
    }
    if (!received_.empty()) {
        return true;
    }
    if (!fetch(timeout)) {
        return false;
    }
    if (received_.empty()) {
        setLastError(LinkError::Timeout);
        return false;
    }
    return true;
}

bool WinSerialLink::WaitWritable(std::chrono::milliseconds timeout) {
    if (!usable()) {
        return false;
    }
    const OverlappedPort::Transfer queued = port_->waitOutputEmpty(timeout);
    if (queued.error != ERROR_SUCCESS && !queued.timedOut()) {
        lose(queued.error);
        return false;
    }
    if (queued.timedOut() || queued.bytes > 0) {
        setLastError(LinkError::Timeout);
        return false;
    }
    return true;
}

void WinSerialLink::Close() {
    port_.reset();
    received_.clear();
    gone_ = false;
    setLastError(LinkError::Ok);
}

std::string WinSerialLink::LastErrorDesc() const {
    return serialErrorText(LastErrorCode(),
                           systemError_ != 0 ? systemMessage(systemError_) : std::string());
}
