#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where the port a device last answered on is kept, below a settings folder.
inline constexpr const char* PORT_MEMORY_FILE_NAME = "last_port";

// The file below `settingsFolder`; empty when the folder is.
std::filesystem::path portMemoryFileIn(const std::filesystem::path& settingsFolder);

// The file below the platform's settings folder.
std::filesystem::path portMemoryFile();

// The port a device last answered on, kept in a file of one line, so that the next search asks
// there first. A file that cannot be read or written only costs that head start: it is logged,
// never raised.
class PortMemory {
  public:
    explicit PortMemory(std::filesystem::path file) : file_(std::move(file)) {}

    // Nothing when the file is missing, unreadable or not one line naming a port.
    std::optional<std::string> recall() const;
    // Replaces the file only once the new one is completely written.
    void remember(const std::string& port) const;
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
};

// Whether `port` is there although the system may not list it: a device file such as a
// pseudo-terminal.
using PortCheck = std::function<bool(const std::string& port)>;
bool portFileExists(const std::string& port);

// `ports` with `remembered` moved to the front when it is among them, or put there when it is
// not but `exists` finds it; otherwise unchanged.
std::vector<std::string> rememberedFirst(std::vector<std::string> ports,
                                         const std::optional<std::string>& remembered,
                                         const PortCheck& exists);
