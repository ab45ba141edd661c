/*
 * Creates a folder with all of its missing parents. longForceDirectories checks the drive, rejects
 * "", and on Windows turns '/' into '\'. forceDirectoriesStep then recurses up to the first folder
 * that exists and creates each missing one on the way back down.
 */
#include "logging/long_path.h"

#include <algorithm>

#include "logging/path_text.h"

// longFileExists, longDirectoryExists and longCreateDir are the platform's: long_path_posix.cpp,
// long_path_win.cpp.

namespace {
std::string withoutTrailingDelimiter(std::string path) {
    // Without this, directoryPart("a/b/") would return the path itself instead of its parent.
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
    // A path that is its own parent, such as a missing "C:" drive, ends the recursion with false.
    if (parent == dir) {
        return false;
    }
    return forceDirectoriesStep(parent) && longCreateDir(dir);
}
}  // namespace

bool longForceDirectories(const std::string& path) {
    const std::string drive = drivePart(path);
    // Network roots skip the existence check; only a missing drive letter fails here. For "" the
    // drive is empty, so the throw below is reached.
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
