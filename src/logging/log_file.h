#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A file written straight to the operating system, without a buffer of the program's own,
// that others may read while it is open (log_file_posix.cpp, log_file_win.cpp).
class LogFile {
  public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Creates the file anew (an existing one is emptied); false when it cannot be opened.
    bool create(const std::string& path);
    bool write(std::string_view bytes);
    void flushToDisk();
    bool isOpen() const { return handle_ != closedHandle; }
    // The file descriptor or handle, for the fatal-signal path.
    std::intptr_t handle() const { return handle_; }

  private:
    static constexpr std::intptr_t closedHandle = -1;
    std::intptr_t handle_ = closedHandle;
};
