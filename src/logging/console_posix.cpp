#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "logging/console.h"

void allocateConsole() {
    // The terminal is already there; a reader that goes away must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
}

void consoleSetAttribute(std::uint8_t attribute) {
    if (isatty(STDOUT_FILENO) == 1) {
        consoleWrite(ansiForAttribute(attribute));
    }
}

void consoleWrite(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}
