/*
 * Answers the platform queries on Windows: clock, thread and process ids, memory, drives, disk
 * space, locale separators, the executable path and the OS version, each with one or two Win32
 * calls. Wide results are converted with narrow and paths passed in with widen, so callers get
 * UTF-8 std::string text. A failed call does not throw: the query gives an empty or zeroed result,
 * the text "error" or a default separator.
 */
#include <windows.h>

#include <array>
#include <cstdio>

#include "logging/path_text.h"
#include "logging/platform.h"
#include "logging/utf16_win.h"

namespace {
// Static initialisation runs on the main thread, before any other thread exists.
const std::uint64_t mainThread = GetCurrentThreadId();

// Keeps only the calendar fields; SYSTEMTIME's weekday and milliseconds are dropped.
DateTime toDateTime(const SYSTEMTIME& time) {
    return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

bool memoryStatus(MEMORYSTATUSEX& status) {
    // GlobalMemoryStatusEx requires dwLength to hold the structure size before the call; a nonzero
    // return means the fields were filled.
    status.dwLength = sizeof(status);
    return GlobalMemoryStatusEx(&status) != 0;
}

char localeCharacter(LCTYPE type, char fallback) {
    std::array<wchar_t, 8> text{};
    // The count includes the terminating NUL, so more than 1 means at least one character; only a
    // first character below 0x80 fits a char, e.g. a "," decimal separator, otherwise fallback is
    // used.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text.data(),
                        static_cast<int>(text.size())) > 1 &&
        text[0] < 0x80) {
        return static_cast<char>(text[0]);
    }
    return fallback;
}

std::string localAppData() {
    std::array<wchar_t, 4096> value{};
    const DWORD length =
        GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), static_cast<DWORD>(value.size()));
    // Zero means the variable is unset; a result at least the buffer size is the size it would
    // need, so an overlong value also gives an empty string.
    if (length == 0 || length >= value.size()) {
        return {};
    }
    return narrow(std::wstring_view(value.data(), length));
}
}  // namespace

ProcessMemory processMemory() {
    ProcessMemory memory;
    MEMORYSTATUSEX status{};
    // On failure the fields keep ProcessMemory's defaults.
    if (memoryStatus(status)) {
        memory.totalVirtual = status.ullTotalVirtual;
        memory.freeVirtual = status.ullAvailVirtual;
    }
    return memory;
}

MemoryStatus getMemoryStatus() {
    MEMORYSTATUSEX status{};
    if (!memoryStatus(status)) {
        return {};
    }
    return {status.ullTotalPhys,     status.ullAvailPhys,    status.ullTotalPageFile,
            status.ullAvailPageFile, status.ullTotalVirtual, status.ullAvailVirtual};
}

DateTime nowLocal() {
    SYSTEMTIME time{};
    GetLocalTime(&time);
    return toDateTime(time);
}

DateTime nowUtc() {
    SYSTEMTIME time{};
    GetSystemTime(&time);
    return toDateTime(time);
}

std::uint64_t currentThreadId() {
    return GetCurrentThreadId();
}

std::uint64_t mainThreadId() {
    return mainThread;
}

std::uint64_t currentProcessId() {
    return GetCurrentProcessId();
}

std::string executablePath() {
    std::array<wchar_t, 4096> buffer{};
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // GetModuleFileNameW returns the buffer size when it truncates, so a path of 4096 or more
    // characters gives an empty string.
    if (length == 0 || length >= buffer.size()) {
        return {};
    }
    return narrow(std::wstring_view(buffer.data(), length));
}

std::string osVersionText() {
    // GetVersionEx reports the version the program is manifested for; ntdll tells the truth.
    using RtlGetVersionFn = LONG(WINAPI*)(RTL_OSVERSIONINFOW*);
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const FARPROC address = ntdll != nullptr ? GetProcAddress(ntdll, "RtlGetVersion") : nullptr;
    // Through void(*)() as the one cast between function types the compilers accept.
    const auto getVersion =
        reinterpret_cast<RtlGetVersionFn>(reinterpret_cast<void (*)()>(address));
    RTL_OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    if (getVersion == nullptr || getVersion(&info) != 0) {
        return "error";
    }
    std::array<char, 64> numbers{};
    // Version 10.0 build 19045 gives "10.0.19045 ", then the service pack text if there is one;
    // the whole is cut to 255 characters.
    std::snprintf(numbers.data(), numbers.size(), "%lu.%lu.%lu ", info.dwMajorVersion,
                  info.dwMinorVersion, info.dwBuildNumber);
    return (numbers.data() + narrow(info.szCSDVersion)).substr(0, 255);
}

std::vector<std::string> getLogicalDrives() {
    std::array<char, 255> buffer{};
    const DWORD length = GetLogicalDriveStringsA(static_cast<DWORD>(buffer.size()), buffer.data());
    std::vector<std::string> drives;
    // The roots come as NUL-terminated strings ended by an empty one; a return above the buffer
    // size is the size needed, and then no drive is listed.
    if (length == 0 || length > buffer.size()) {
        return drives;
    }
    // Each step skips the root just stored and its NUL: "C:\", NUL, "D:\", NUL, NUL gives "C:\"
    // and "D:\".
    for (const char* root = buffer.data(); *root != '\0'; root += drives.back().size() + 1) {
        drives.emplace_back(root);
    }
    return drives;
}

DiskSpace getDiskSpace(const std::string& driveRoot) {
    std::string root = driveRoot;
    // The call takes a directory with a trailing separator: "C:" becomes "C:\", while "C:\" and
    // "/" stay.
    if (root.empty() || (root.back() != '\\' && root.back() != '/')) {
        root += '\\';
    }
    ULARGE_INTEGER freeToCaller{};
    ULARGE_INTEGER total{};
    if (GetDiskFreeSpaceExW(widen(toLongPath(root)).c_str(), &freeToCaller, &total, nullptr) == 0) {
        return {};
    }
    return {static_cast<std::int64_t>(total.QuadPart),
            static_cast<std::int64_t>(freeToCaller.QuadPart)};
}

FormatSettings userFormatSettings() {
    return {localeCharacter(LOCALE_SDECIMAL, '.'), localeCharacter(LOCALE_SDATE, '/'),
            localeCharacter(LOCALE_STIME, ':')};
}

std::string userStateBaseDir() {
    // The state and data bases are one directory, LOCALAPPDATA, and empty when it is unset.
    return localAppData();
}

std::string userDataBaseDir() {
    return localAppData();
}
