#include "logging/long_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "logging/path_text.h"

namespace {
std::filesystem::path nativePath(const std::string& path) {
    const std::string text =
#if defined(_WIN32)
        toLongPath(path);
#else
        path;
#endif
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string withoutTrailingDelimiter(std::string path) {
    if (!path.empty() && isPathDelimiter(path.back())) {
        path.pop_back();
    }
    return path;
}

bool forceDirectoriesStep(const std::string& path) {
    const std::string dir = withoutTrailingDelimiter(path);
    if (dir.empty() || longDirectoryExists(dir)) {
        return true;
    }
    const std::string parent = directoryPart(dir);
    if (parent == dir) {
        return false;
    }
    return forceDirectoriesStep(parent) && longCreateDir(dir);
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
    return std::filesystem::create_directory(nativePath(path), ec) && !ec;
}

bool longForceDirectories(const std::string& path) {
    const std::string drive = drivePart(path);
    if (!drive.empty() && !longDirectoryExists(drive) && drive.rfind("\\\\", 0) != 0) {
        return false;
    }
    if (path.empty()) {
        throw EInOutError("Cannot create empty directory", 3);
    }
    std::string normalised = path;
#if defined(_WIN32)
    std::replace(normalised.begin(), normalised.end(), '/', '\\');
#endif
    return forceDirectoriesStep(normalised);
}
