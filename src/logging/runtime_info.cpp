/*
 * Gathers build facts from compile-time macros and runtime facts from the platform queries into
 * RuntimeFacts, then turns them into banner lines with a log level each. logRuntimeInfo gathers,
 * builds every line, then logs them in order while a NeutralFormatScope exists. Sizes, percentages
 * and dates use the separators of formatSettings.
 */
#include "logging/runtime_info.h"

#include "logging/program_version.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "logging/format_settings.h"
#include "logging/hex_dump.h"
#include "logging/path_text.h"

namespace {
constexpr const char* separatorLine =
    "--------------------------------------------------------------";

std::string compilerVersion() {
#if defined(__clang__)
    // Clang is tested first because it also defines __GNUC__.
    return "Clang " __clang_version__;
#elif defined(__GNUC__)
    return "GCC " __VERSION__;
#elif defined(_MSC_VER)
    // _MSC_FULL_VER is a number, so it is formatted rather than pasted into a literal.
    return fmt::format("MSVC {}", _MSC_FULL_VER);
#else
    return "unknown";
#endif
}

constexpr const char* targetOs() {
#if defined(_WIN64)
    return "Win64";
#elif defined(_WIN32)
    return "Win32";
#elif defined(__APPLE__)
    return "Darwin";
#elif defined(__linux__)
    return "Linux";
#else
    return "unknown";
#endif
}

constexpr const char* targetCpu() {
#if defined(__x86_64__) || defined(_M_X64)
    return "x86_64";
#elif defined(__i386__) || defined(_M_IX86)
    return "i386";
#elif defined(__aarch64__) || defined(_M_ARM64)
    return "aarch64";
#elif defined(__arm__) || defined(_M_ARM)
    return "arm";
#else
    return "unknown";
#endif
}

std::string currentDir() {
    std::error_code ec;
    // Failure is reported through ec, not an exception, and gives an empty string.
    const auto dir = std::filesystem::current_path(ec);
    if (ec) {
        return {};
    }
    // u8string gives char8_t text in C++20; its bytes are copied as UTF-8 into a std::string.
    const auto text = dir.u8string();
    return std::string(text.begin(), text.end());
}

std::string hex8(std::uint64_t id) {
    // Uppercase and zero-padded to at least 8 digits: 0x1A2B gives "00001A2B"; longer ids are not
    // cut.
    return fmt::format("{:08X}", id);
}

std::string withDecimalSeparator(std::string text) {
    std::replace(text.begin(), text.end(), '.', formatSettings().decimalSeparator);
    return text;
}
}  // namespace

std::string formatFreeOfTotal(std::int64_t freeBytes, std::int64_t totalBytes) {
    // A total of zero or less becomes 1 to keep the division defined, and a negative free count
    // becomes 0.
    const std::int64_t total = totalBytes <= 0 ? 1 : totalBytes;
    const std::int64_t free = freeBytes < 0 ? 0 : freeBytes;
    // Free 1 of total 4 gives 25.00, shown as " (25,00 %)" when the decimal separator is a comma.
    const double percent = static_cast<double>(free) / static_cast<double>(total) * 100.0;
    const char separator = formatSettings().decimalSeparator;
    return fmt::format("{} of {}", formatByteSize(static_cast<std::uint64_t>(free), separator),
                       formatByteSize(static_cast<std::uint64_t>(total), separator)) +
           withDecimalSeparator(fmt::format(" ({:.2f} %)", percent));
}

std::string bannerDateTime(const DateTime& time) {
    const FormatSettings& s = formatSettings();
    // Month, day and year are zero-padded and joined by the user's date separator; the time uses
    // the time separator.
    return fmt::format("{:02}{}{:02}{}{:04} {:02}{}{:02}{}{:02}", time.month, s.dateSeparator,
                       time.day, s.dateSeparator, time.year, time.hour, s.timeSeparator,
                       time.minute, s.timeSeparator, time.second);
}

std::string buildDateText(const char* compilerDate) {
    static constexpr std::array<const char*, 12> months = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string text(compilerDate);
    // __DATE__ is "Mmm dd yyyy", 11 characters; a shorter text is returned as it is.
    if (text.size() < 11) {
        return text;
    }
    const auto month = std::find_if(months.begin(), months.end(), [&](const char* name) {
        return text.compare(0, 3, name) == 0;
    });
    // A day below 10 is padded with a space, which atoi skips.
    const int day = std::atoi(text.substr(4, 2).c_str());
    const char separator = formatSettings().dateSeparator;
    // Reordered as year, month number and day, e.g. "Mmm dd yyyy" to "yyyy/mm/dd" with "/".
    return fmt::format("{}{}{:02}{}{:02}", text.substr(7, 4), separator, month - months.begin() + 1,
                       separator, day);
}

std::vector<std::string> bannerDrives(const std::vector<std::string>& drives) {
    std::vector<std::string> chosen;
    std::copy_if(drives.begin(), drives.end(), std::back_inserter(chosen),
                 [](const std::string& root) {
                     // Only the root "/" and drives whose letter is C are listed.
                     return root == "/" || (!root.empty() && (root[0] == 'C' || root[0] == 'c'));
                 });
    return chosen;
}

std::string executableDir() {
    return directoryPart(executablePath());
}

BuildFacts buildFacts() {
    // __TIME__ and __DATE__ expand when this file is compiled.
    return {__TIME__,    buildDateText(__DATE__),     compilerVersion(), targetOs(),
            targetCpu(), std::string(PROGRAM_VERSION)};
}

RuntimeFacts gatherRuntimeFacts() {
    RuntimeFacts facts;
    facts.build = buildFacts();
    facts.executable = executablePath();
    facts.executableDir = executableDir();
    facts.currentDir = currentDir();
    facts.osVersion = osVersionText();
    facts.localTime = nowLocal();
    facts.utcTime = nowUtc();
    facts.memory = getMemoryStatus();
    for (const std::string& root : bannerDrives(getLogicalDrives())) {
        // Each listed drive gets its own disk query.
        facts.volumes.push_back({root, getDiskSpace(root)});
    }
    facts.threadId = currentThreadId();
    facts.mainThreadId = mainThreadId();
    facts.processId = currentProcessId();
    return facts;
}

std::vector<BannerLine> bannerLines(const RuntimeFacts& f) {
    const auto freeOf = [](std::uint64_t free, std::uint64_t total) {
        // The memory counts are unsigned, while formatFreeOfTotal takes signed values and clamps
        // negatives.
        return formatFreeOfTotal(static_cast<std::int64_t>(free), static_cast<std::int64_t>(total));
    };
    // The headings, facts and disk space are REPORT; thread and process ids and the encoding lines
    // are INFO.
    constexpr LogLevel R = LogLevel::REPORT;
    std::vector<BannerLine> lines = {
        {R, "-----------------------Compiler info--------------------------"},
        {R, fmt::format("This program was compiled at {} on {} by ", f.build.time, f.build.date)},
        {R, "Compiler version  : " + f.build.compilerVersion},
        {R, "Target OS         : " + f.build.targetOs},
        {R, "Target CPU        : " + f.build.targetCpu},
        {R, "Program version   : " + f.build.programVersion},
        {R, "-----------------------OS runtime info------------------------"},
        {R, "Executable        : " + f.executable},
        {R, "Executable dir    : " + f.executableDir},
        {R, "Current dir       : " + f.currentDir},
        {R, "OS version        : " + f.osVersion},
        {R, "Local time        : " + bannerDateTime(f.localTime)},
        {R, "UTC time          : " + bannerDateTime(f.utcTime)},
        {R, "Free physical mem : " + freeOf(f.memory.availablePhysical, f.memory.totalPhysical)},
        {R, "Free swap mem     : " + freeOf(f.memory.availablePageFile, f.memory.totalPageFile)},
        {R, "Free user mem     : " + freeOf(f.memory.availableVirtual, f.memory.totalVirtual)},
        {R, "Free disk space:"},
    };
    for (const VolumeSpace& volume : f.volumes) {
        // The root is left-aligned in 7 columns, so "C:\" and "/" line up.
        lines.emplace_back(
            R, fmt::format("Vol {:<7}: {}", volume.root,
                           formatFreeOfTotal(volume.space.freeToCaller, volume.space.totalBytes)));
    }
    const std::vector<BannerLine> closing = {
        {LogLevel::INFO, "ThreadID          : " + hex8(f.threadId)},
        {LogLevel::INFO, "MainThreadID      : " + hex8(f.mainThreadId)},
        {LogLevel::INFO, fmt::format("ProcessID         : {}", f.processId)},
        {R, separatorLine},
        {LogLevel::INFO, "Logfile encoding: UTF8"},
        // The test text in UTF-8: German umlauts and sharp s, then a Japanese phrase.
        {LogLevel::INFO,
         "UTF8: (load with UTF8 encoding for correct representation): TestString GERMAN: "
         "\"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\" JAPANESE: "
         "\"\xE3\x83\x98\xE3\x83\xAB\xE3\x83\x97\xE3\x81\xAE\xE8\xB5\xB7\xE5\x8B\x95\""},
    };
    // The closing lines follow the volume lines, whose number varies.
    lines.insert(lines.end(), closing.begin(), closing.end());
    return lines;
}

void logRuntimeInfo() {
    const NeutralFormatScope neutral;
    // All facts are gathered and every line built before the first line is logged.
    for (const auto& [level, text] : bannerLines(gatherRuntimeFacts())) {
        logger().log(level, text);
    }
}
