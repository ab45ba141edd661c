/*
 * POSIX forms of the platform queries. Time comes from localtime_r and gmtime_r, and thread ids
 * come per system from gettid or pthread_threadid_np. The executable path comes from
 * /proc/self/exe or _NSGetExecutablePath, the version from uname, and disk space from statvfs. The
 * separators come from the user's locale through nl_langinfo_l, and the folders from the XDG
 * variables or HOME. Each gives 0, empty text or "error" where the system has no answer, and "/"
 * is the only drive.
 */
#include <langinfo.h>
#include <locale.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "logging/platform.h"

#if defined(__linux__)
#include <sys/syscall.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#include <pthread.h>
#endif

namespace {
DateTime toDateTime(const std::tm& tm) {
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted: a tm_mon of 11 gives month
    // 12.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// The first character between two conversions of a strftime pattern ("%d.%m.%Y" -> '.').
char patternSeparator(const char* pattern, char fallback) {
    if (pattern == nullptr) {
        return fallback;
    }
    const std::string_view text(pattern);
    for (std::size_t i = 1; i < text.size(); ++i) {
        // Skips every '%' and the letter after it: "%H:%M:%S" -> ':'. A pattern with no other
        // character, such as "%D", gives the fallback.
        if (text[i] != '%' && text[i - 1] != '%') {
            return text[i];
        }
    }
    return fallback;
}

std::string envOrHomeBelow(const char* variable, const char* belowHome) {
    const char* value = std::getenv(variable);
    // Only an absolute value is taken; an empty or relative value falls back to HOME.
    if (value != nullptr && *value == '/') {
        return value;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return std::string(home) + belowHome;
    }
    return {};
}
}  // namespace

DateTime nowLocal() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return toDateTime(tm);
}

DateTime nowUtc() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    return toDateTime(tm);
}

std::uint64_t currentThreadId() {
#if defined(__linux__)
    // The kernel's thread id, which differs between threads of one process.
    return static_cast<std::uint64_t>(syscall(SYS_gettid));
#elif defined(__APPLE__)
    std::uint64_t id = 0;
    pthread_threadid_np(nullptr, &id);
    return id;
#else
    return 0;
#endif
}

std::uint64_t mainThreadId() {
#if defined(__linux__)
    return static_cast<std::uint64_t>(getpid());  // the main thread's id is the process id
#else
    static const std::uint64_t id = currentThreadId();  // taken while only main runs
    return id;
#endif
}

std::uint64_t currentProcessId() {
    return static_cast<std::uint64_t>(getpid());
}

std::string executablePath() {
#if defined(__linux__)
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // On failure the result is empty instead of an exception.
    return ec ? std::string() : self.string();
#elif defined(__APPLE__)
    std::array<char, 4096> buffer{};
    auto size = static_cast<std::uint32_t>(buffer.size());
    // A nonzero result means the buffer was too small, and that gives empty text.
    return _NSGetExecutablePath(buffer.data(), &size) == 0 ? std::string(buffer.data())
                                                           : std::string();
#else
    return {};
#endif
}

std::string osVersionText() {
    utsname name{};
    if (uname(&name) != 0) {
        return "error";
    }
    int major = 0;
    int minor = 0;
    int build = 0;
    // Fields that do not parse stay 0: a release of "6.1-rc" gives 6.1.0. The release is then
    // printed again in full after the system name.
    std::sscanf(name.release, "%d.%d.%d", &major, &minor, &build);
    std::array<char, 256> text{};
    std::snprintf(text.data(), text.size(), "%d.%d.%d %s %s", major, minor, build, name.sysname,
                  name.release);
    return text.data();
}

std::vector<std::string> getLogicalDrives() {
    return {"/"};
}

DiskSpace getDiskSpace(const std::string& driveRoot) {
    std::string root = driveRoot;
    if (root.empty() || root.back() != '/') {
        // The slash is appended so an empty root becomes "/".
        root += '/';
    }
    struct statvfs volume {};
    if (statvfs(root.c_str(), &volume) != 0) {
        return {};
    }
    // f_bavail leaves out the blocks reserved for privileged users, which matches freeToCaller.
    // Both block counts are scaled by the fragment size.
    return {static_cast<std::int64_t>(volume.f_blocks * volume.f_frsize),
            static_cast<std::int64_t>(volume.f_bavail * volume.f_frsize)};
}

FormatSettings userFormatSettings() {
    FormatSettings settings;
    // "" takes the user's environment, and only the numeric and time categories are loaded.
    locale_t user = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) {
        return settings;
    }
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    // Only a one-byte radix is taken; a multi-byte one keeps the default.
    if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') {
        settings.decimalSeparator = radix[0];
    }
    settings.dateSeparator = patternSeparator(nl_langinfo_l(D_FMT, user), '/');
    settings.timeSeparator = patternSeparator(nl_langinfo_l(T_FMT, user), ':');
    // Freed only after the separators are copied, since the strings that nl_langinfo_l returns
    // belong to the locale.
    freelocale(user);
    return settings;
}

std::string userStateBaseDir() {
    // With XDG_STATE_HOME unset and HOME "/home/u", the result is "/home/u/.local/state".
    return envOrHomeBelow("XDG_STATE_HOME", "/.local/state");
}

std::string userDataBaseDir() {
    // Same rule as the state folder, with "/.local/share" below HOME.
    return envOrHomeBelow("XDG_DATA_HOME", "/.local/share");
}
