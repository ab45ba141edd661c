/*
 * Pure text rules on paths. They cover which characters delimit or separate on each platform, how
 * a path splits into its folder and drive parts, the "\\?\" prefix for drive-letter paths, and
 * ASCII lower-casing. Nothing here touches the file system.
 */
#include "logging/path_text.h"

#include <algorithm>

namespace {
bool isDriveLetterPath(std::string_view path) {
    // "C:" and "c:\x" match, while "1:" and "C" do not.
    if (path.size() < 2 || path[1] != ':') {
        return false;
    }
    const char letter = path[0];
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

bool isBackslashOrSlash(char c) {
    return c == '\\' || c == '/';
}
}  // namespace

bool isPathDelimiter(char c) {
#if defined(_WIN32)
    return isBackslashOrSlash(c);
#else
    return c == '/';
#endif
}

bool isPathSeparator(char c) {
#if defined(_WIN32)
    // Counting ':' means "C:file" has the folder part "C:".
    return c == '\\' || c == '/' || c == ':';
#else
    return c == '/';
#endif
}

std::string withTrailingSeparator(std::string_view path) {
    std::string result(path);
    // An empty path becomes the delimiter alone.
    if (result.empty() || !isPathDelimiter(result.back())) {
        result += PATH_DELIMITER;
    }
    return result;
}

std::string directoryPart(std::string_view path) {
    const auto last = std::find_if(path.rbegin(), path.rend(), isPathSeparator);
    // base() points just past the separator that was found, so the separator is kept. With none
    // found, base() is begin and the result is empty: "/a/b.txt" -> "/a/".
    return std::string(path.begin(), last.base());
}

std::string drivePart(std::string_view path) {
    if (isDriveLetterPath(path)) {
        return std::string(path.substr(0, 2));
    }
    if (path.size() < 2 || path[0] != '\\' || path[1] != '\\') {
        return {};
    }
    // "\\server\share": up to the delimiter after the share name.
    const auto server = std::find_if(path.begin() + 2, path.end(), isBackslashOrSlash);
    if (server == path.end()) {
        // "\\server" with no share part is returned whole.
        return std::string(path);
    }
    const auto share = std::find_if(server + 1, path.end(), isBackslashOrSlash);
    // "\\srv\share\dir" -> "\\srv\share"; with no delimiter after the share, the whole path is
    // returned.
    return std::string(path.begin(), share);
}

std::string toLongPath(std::string_view path) {
    if (isDriveLetterPath(path)) {
        // Network paths and relative paths are returned unchanged.
        return "\\\\?\\" + std::string(path);
    }
    return std::string(path);
}

std::string asciiLower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](char c) {
        // Bytes outside 'A'..'Z' stay as they are, so UTF-8 sequences are left intact.
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return result;
}
