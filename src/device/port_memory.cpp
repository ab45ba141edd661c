/*
 * Keeps the port a device last answered on in a one-line file so that the next search can ask it
 * first. recall reads no more than one byte past the size limit and accepts only a newline-ended
 * line of printable characters. remember creates the folder and writes through a replacing writer.
 * Failures on either side are logged, not thrown. rememberedFirst reorders a port list around the
 * recalled name and consults a PortCheck for names the system does not list.
 */
#include "device/port_memory.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "config/path_text.h"
#include "config/replacing_file_writer.h"
#include "device/settings_folder.h"
#include "logging/logger.h"

namespace {
// Longer than any port name a system gives; a longer file is not ours.
constexpr std::size_t MAX_FILE_SIZE = 1024;

// A name counts only when it is non-empty and free of control characters (below 0x20, or DEL), so
// binary content or a stray line break is refused.
bool isPortName(std::string_view name) {
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

void logMemory(LogLevel level, std::string_view what, const std::filesystem::path& file) {
    logger().logFmt(level, "Last port: %s %s", std::string(what), utf8Of(file));
}
}  // namespace

std::filesystem::path portMemoryFileIn(const std::filesystem::path& settingsFolder) {
    return programSettingsFileIn(settingsFolder, PORT_MEMORY_FILE_NAME);
}

std::filesystem::path portMemoryFile() {
    return portMemoryFileIn(userSettingsFolder());
}

std::optional<std::string> PortMemory::recall() const {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        logMemory(LogLevel::DEBUG, "none kept in", file_);
        return std::nullopt;
    }
    // One byte past the limit is read so that an oversized file can be detected: a read that fills
    // all MAX_FILE_SIZE + 1 bytes fails the size test below.
    std::string text(MAX_FILE_SIZE + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    // The name is the text without its last character, which the test below requires to be the
    // newline. On an empty file, size() - 1 wraps, but substr of an empty view stays empty, and
    // the checks reject it.
    const std::string_view name = std::string_view(text).substr(0, text.size() - 1);
    // "COM3\n" gives "COM3". "COM3" without a newline fails, and so does "COM3\r\n", because its
    // name "COM3\r" holds a control character.
    if (text.size() > MAX_FILE_SIZE || !text.ends_with('\n') || !isPortName(name)) {
        logMemory(LogLevel::INFO, "ignored the damaged", file_);
        return std::nullopt;
    }
    logMemory(LogLevel::DEBUG, std::string(name) + " is asked first, from", file_);
    return std::string(name);
}

void PortMemory::remember(const std::string& port) const {
    std::error_code ec;
    // The folder error is kept and tested together with the write and the commit, so every failure
    // ends in the same log line and nothing is thrown.
    std::filesystem::create_directories(file_.parent_path(), ec);
    ReplacingFileWriter writer(file_);
    if (ec || !writer.write(port + "\n") || !writer.commit()) {
        logMemory(LogLevel::INFO, "could not keep " + port + " in", file_);
        return;
    }
    logMemory(LogLevel::DEBUG, port + " kept in", file_);
}

bool portFileExists(const std::string& port) {
    std::error_code ec;
    // Only a device file: a remembered name must not open some other kind of file.
    return std::filesystem::is_character_file(pathFromUtf8(port), ec);
}

std::vector<std::string> rememberedFirst(std::vector<std::string> ports,
                                         const std::optional<std::string>& remembered,
                                         const PortCheck& exists) {
    if (!remembered) {
        return ports;
    }
    const auto found = std::find(ports.begin(), ports.end(), *remembered);
    if (found != ports.end()) {
        // rotate moves the found entry to the front and keeps the others in their order: [A, B, C]
        // with C remembered gives [C, A, B].
        std::rotate(ports.begin(), found, found + 1);
    } else if (exists && exists(*remembered)) {
        ports.insert(ports.begin(), *remembered);
    }
    return ports;
}
