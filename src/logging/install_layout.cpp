/*
 * Joins exeDir with DATA_DIR_FROM_BIN_DIR, resolves the dots lexically and returns the folder only
 * when it exists.
 */
#include "logging/install_layout.h"

#include <filesystem>

#include "logging/install_dirs.h"
#include "logging/long_path.h"
#include "logging/path_text.h"

std::string installedDataDir(const std::string& exeDir) {
    const std::string joined = withTrailingSeparator(exeDir) + std::string(DATA_DIR_FROM_BIN_DIR);
    // Going through u8string keeps the UTF-8 bytes unchanged, and make_preferred turns separators
    // into the platform's.
    std::filesystem::path normal =
        std::filesystem::path(std::u8string(joined.begin(), joined.end())).lexically_normal();
    const std::u8string text = normal.make_preferred().u8string();
    const std::string dir = withTrailingSeparator(std::string(text.begin(), text.end()));
    return longDirectoryExists(dir) ? dir : std::string();
}
