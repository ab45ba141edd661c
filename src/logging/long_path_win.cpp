/*
 * Windows forms of the path tests and of folder creation. They call the wide system functions on
 * the UTF-16 text of toLongPath, so drive-letter paths carry the "\\?\" prefix.
 */
#include <windows.h>

#include "logging/long_path.h"
#include "logging/path_text.h"
#include "logging/utf16_win.h"

// The system's own calls: the C runtime's stat behind std::filesystem fails on "\\?\C:\".

namespace {
DWORD attributesOf(const std::string& path) {
    return GetFileAttributesW(widen(toLongPath(path)).c_str());
}
}  // namespace

bool longFileExists(const std::string& path) {
    const DWORD attributes = attributesOf(path);
    // INVALID_FILE_ATTRIBUTES stands for a missing path and for any other failure alike, so both
    // count as absent.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool longDirectoryExists(const std::string& path) {
    // The separator turns a bare "C:" into its root "C:\" before the prefix is added.
    const DWORD attributes = attributesOf(withTrailingSeparator(path));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool longCreateDir(const std::string& path) {
    // Fails, returning false, when the folder already exists or its parent is missing.
    return CreateDirectoryW(widen(toLongPath(path)).c_str(), nullptr) != 0;
}
