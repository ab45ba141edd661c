/*
 * Implements LogFile on Windows: the HANDLE is kept in the intptr_t field and cast back by
 * asHandle, writes go straight to WriteFile, and FlushFileBuffers pushes them to disk.
 */
#include <windows.h>

#include "logging/log_file.h"
#include "logging/path_text.h"
#include "logging/utf16_win.h"

namespace {
HANDLE asHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

LogFile::~LogFile() {
    if (isOpen()) {
        FlushFileBuffers(asHandle(handle_));
        CloseHandle(asHandle(handle_));
    }
}

bool LogFile::create(const std::string& path) {
    // The share flags let other programs read, write, rename or delete the file while it is open,
    // and CREATE_ALWAYS empties an existing one; the path passes through toLongPath and UTF-16.
    const HANDLE file = CreateFileW(widen(toLongPath(path)).c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    return true;
}

bool LogFile::write(std::string_view bytes) {
    DWORD written = 0;
    // Returns false at once when no file is open.
    return isOpen() && WriteFile(asHandle(handle_), bytes.data(), static_cast<DWORD>(bytes.size()),
                                 &written, nullptr) != 0;
}

void LogFile::flushToDisk() {
    if (isOpen()) {
        FlushFileBuffers(asHandle(handle_));
    }
}
