/*
 * Moves a configuration between disk and memory. Saving encodes the model with getConfigStr and
 * hands the bytes to a writer that replaces the file only on commit. Loading reads at most one
 * byte more than CONFIG_FILE_SIZE_MAX and passes the bytes to tryImportConfigFile. Each step logs
 * its inputs and result. A load failure carries a sentence for the user, which fileToMem reduces
 * to a bool.
 */
#include "config/config_file.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "config/config_string.h"
#include "config/path_text.h"
#include "config/replacing_file_writer.h"
#include "logging/logger.h"
#include "logging/printf_text.h"

namespace {

// The whole file, at most `limit` + 1 bytes of it; nothing when it cannot be read.
std::optional<std::string> readAtMost(const std::filesystem::path& fileName, std::size_t limit) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in.is_open()) {
        return std::nullopt;
    }
    // Asking for one byte past the limit shows an oversized file without reading all of it: a
    // 6001-byte file yields 6001 bytes, while anything longer yields 6002.
    std::string data(limit + 1, '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // Reaching end of file sets failbit, not badbit, so a short file still counts as read; gcount
    // then trims the buffer to the bytes that arrived.
    if (in.bad()) {
        return std::nullopt;
    }
    data.resize(static_cast<std::size_t>(in.gcount()));
    return data;
}

std::uintmax_t sizeOfFile(const std::filesystem::path& fileName, std::size_t fallback) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(fileName, ec);
    // Used only for the log line; the fallback keeps that line meaningful when the size cannot be
    // queried.
    return ec ? fallback : size;
}

}  // namespace

bool WriteConfigToFile(const std::filesystem::path& fileName, const ButtonConfig& cfg) {
    logger().logFmt(LogLevel::INFO, "WriteConfigToFile filename=%s", utf8Of(fileName));
    bool result = false;
    ReplacingFileWriter file(fileName);
    if (file.isOpen()) {
        const std::string s = getConfigStr(cfg);
        logger().logFmt(LogLevel::INFO, "WriteConfigToFile:  getConfigStr len=%d", s.size());
        logger().logHex("WriteConfigToFile - getConfigStr", s);
        // Because of &&, commit is reached only when the write succeeded.
        result = file.write(s) && file.commit();
    }
    logger().logFmt(LogLevel::INFO, "WriteConfigToFile result=%d", result ? 1 : 0);
    return result;
}

LoadFailure tryFileToMem(const std::filesystem::path& fileName, ButtonConfig& cfg,
                         FileFlowEffects& effects) {
    logger().logFmt(LogLevel::INFO, "fileToMem filename=%s", utf8Of(fileName));
    LoadFailure failure;
    const auto data = readAtMost(fileName, CONFIG_FILE_SIZE_MAX);
    if (!data) {
        failure = "it could not be read";
    } else if (data->size() > CONFIG_FILE_SIZE_MAX) {
        logger().logFmt(LogLevel::INFO, "fileToMem:  fileSize=%d > %d bytes",
                        sizeOfFile(fileName, data->size()), CONFIG_FILE_SIZE_MAX);
        failure = printfText("it is larger than %d bytes, the largest configuration file",
                             CONFIG_FILE_SIZE_MAX);
    } else {
        logger().logHex("fileToMem - hexdump", *data);
        failure = tryImportConfigFile(*data, cfg, effects);
    }
    logger().logFmt(LogLevel::INFO, "fileToMem result=%d", failure ? 0 : 1);
    return failure;
}

bool fileToMem(const std::filesystem::path& fileName, ButtonConfig& cfg, FileFlowEffects& effects) {
    return !tryFileToMem(fileName, cfg, effects);
}
