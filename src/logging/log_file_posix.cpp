/*
 * Implements LogFile on POSIX with a plain descriptor from open, written by write in a loop and
 * synced by fsync; the destructor syncs once more before closing.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "logging/log_file.h"

LogFile::~LogFile() {
    if (isOpen()) {
        fsync(static_cast<int>(handle_));
        close(static_cast<int>(handle_));
    }
}

bool LogFile::create(const std::string& path) {
    // Mode 0644 lets others read the log; O_CLOEXEC keeps child processes from inheriting the
    // descriptor.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    handle_ = fd;
    return true;
}

bool LogFile::write(std::string_view bytes) {
    // Partial writes go on with the rest and EINTR is retried; a zero or failed write returns
    // false with the remainder unwritten.
    while (isOpen() && !bytes.empty()) {
        const ssize_t written = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return isOpen();
}

void LogFile::flushToDisk() {
    if (isOpen()) {
        fsync(static_cast<int>(handle_));
    }
}
