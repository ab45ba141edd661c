/*
 * Windows form of FileLock: opens or creates the file, waits for an exclusive LockFileEx lock and
 * holds the handle until destruction.
 */
#include <windows.h>

#include <string>

#include "config/file_lock.h"

FileLock::FileLock(const std::filesystem::path& file) {
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error_ = "error " + std::to_string(GetLastError());
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    // The zeroed OVERLAPPED starts the range at offset 0, and MAXDWORD low and high lengths cover
    // the whole file. Without LOCKFILE_FAIL_IMMEDIATELY the call waits.
    OVERLAPPED whole{};
    locked_ = LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole) != 0;
    if (!locked_) {
        error_ = "error " + std::to_string(GetLastError());
    }
}

FileLock::~FileLock() {
    if (handle_ != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(handle_));  // releases the lock
    }
}
