/*
 * POSIX forms of the path tests and of folder creation. They use the error_code overloads of
 * std::filesystem, so a failing call returns false instead of throwing.
 */
#include <filesystem>
#include <system_error>

#include "logging/long_path.h"
#include "logging/path_text.h"

namespace {
std::filesystem::path nativePath(const std::string& path) {
    // The bytes go through u8string so the path is read as UTF-8 whatever the locale is.
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}
}  // namespace

bool longFileExists(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(nativePath(path), ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool longDirectoryExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(nativePath(withTrailingSeparator(path)), ec);
}

bool longCreateDir(const std::string& path) {
    std::error_code ec;
    // create_directory returns false, without an error, for a folder that already exists.
    return std::filesystem::create_directory(nativePath(path), ec) && !ec;
}
