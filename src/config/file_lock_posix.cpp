/*
 * Opens or creates the file, waits for an exclusive flock and keeps the descriptor open until
 * destruction. A signal that interrupts the wait (EINTR) starts the wait again. On failure locked_
 * stays false and error_ holds the errno text.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "config/file_lock.h"

FileLock::FileLock(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return;
    }
    handle_ = fd;
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    locked_ = result == 0;
    if (!locked_) {
        error_ = std::strerror(errno);
    }
}

FileLock::~FileLock() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));  // releases the lock
    }
}
