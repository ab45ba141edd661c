#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// An exclusive lock on a file, held from construction until destruction. It shuts out other
// processes and other threads of this one alike, and the system drops it when its holder dies,
// so no stale lock is ever left behind. Blocks until the lock is free.
class FileLock {
  public:
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return locked_; }
    // Why the lock could not be taken; empty when it was.
    const std::string& error() const { return error_; }

  private:
    // The file descriptor, or the Windows handle; -1 when the file did not open.
    std::intptr_t handle_ = -1;
    bool locked_ = false;
    std::string error_;
};
