// The virtual device on a pseudo-terminal: prints the terminal's path on the first line of
// standard output, then answers on it until it is killed.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

#include "device/virtual_device.h"
#include "logging/logger.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

constexpr int POLL_MS = 100;
constexpr auto PIECE_GAP = std::chrono::milliseconds(20);

struct Switch {
    std::string_view name;
    bool VirtualDeviceFaults::*fault;
    std::string_view help;
};

constexpr Switch switches[] = {
    {"--silent", &VirtualDeviceFaults::silent, "take every command, answer nothing"},
    {"--wrong-company", &VirtualDeviceFaults::wrongCompanyString,
     "company string in other letter case"},
    {"--old-firmware", &VirtualDeviceFaults::oldFirmware, "report firmware 2.1.0"},
    {"--odd-version", &VirtualDeviceFaults::oddVersionText,
     "a byte that is not UTF-8 in the banner"},
    {"--slow", &VirtualDeviceFaults::slowPieces, "answer in small pieces"},
    {"--stalled", &VirtualDeviceFaults::stalled, "take no byte, so that every send blocks"},
};

bool parseSwitches(int argc, char** argv, VirtualDeviceFaults& faults, std::string& recordFile) {
    for (int i = 1; i < argc; ++i) {
        bool known = false;
        if (argv[i] == std::string_view("--record") && i + 1 < argc) {
            recordFile = argv[++i];
            continue;
        }
        for (const auto& s : switches) {
            if (argv[i] == s.name) {
                faults.*s.fault = true;
                known = true;
            }
        }
        if (!known) {
            std::fprintf(stderr, "usage: tapper-vdev [switches]\n");
            for (const auto& s : switches) {
                std::fprintf(stderr, "  %-16s %s\n", s.name.data(), s.help.data());
            }
            std::fprintf(stderr, "  %-16s %s\n", "--record FILE",
                         "append every byte received to FILE, for tests to read");
            return false;
        }
    }
    return true;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Our own handle on the terminal keeps it alive between clients and sets it raw, so that
// bytes pass unchanged and nothing is echoed.
int openRawTerminal(const char* path) {
    const int fd = open(path, O_RDWR | O_NOCTTY);
    termios tio{};
    if (fd < 0 || tcgetattr(fd, &tio) != 0) {
        return -1;
    }
    cfmakeraw(&tio);
    tcsetattr(fd, TCSANOW, &tio);
    return fd;
}

// Not reading alone is not enough: the terminal's buffer takes kilobytes before a sender
// notices. Suspending the terminal's output makes the very first byte of a client wait.
bool stallSends(int keeper) {
    return tcflow(keeper, TCOOFF) == 0;
}

// Tests read what the device took from the file, so each piece is there once it is taken.
void record(std::FILE* file, std::string_view bytes) {
    if (file != nullptr) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fflush(file);
    }
}

void serve(int master, VirtualDevice& device, std::FILE* recording) {
    char buffer[4096];
    while (stopRequested == 0) {
        pollfd p{master, static_cast<short>(device.faults.stalled ? 0 : POLLIN), 0};
        if (poll(&p, 1, POLL_MS) <= 0 || (p.revents & POLLIN) == 0) {
            continue;
        }
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) {
            continue;
        }
        record(recording, std::string_view(buffer, static_cast<std::size_t>(n)));
        device.receive(std::string_view(buffer, static_cast<std::size_t>(n)));
        while (device.hasOutput() && writeAll(master, device.takeOutput())) {
            if (device.faults.slowPieces) {
                std::this_thread::sleep_for(PIECE_GAP);
            }
        }
    }
}
}  // namespace

int main(int argc, char** argv) {
    VirtualDevice device;
    std::string recordFile;
    if (!parseSwitches(argc, argv, device.faults, recordFile)) {
        return 2;
    }
    std::FILE* recording = recordFile.empty() ? nullptr : std::fopen(recordFile.c_str(), "ab");
    if (!recordFile.empty() && recording == nullptr) {
        std::perror("tapper-vdev: --record");
        return 1;
    }
    // No sinks: the device's own parsing would otherwise be held back in memory for ever.
    logger().endBuffering();

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::perror("tapper-vdev: pseudo-terminal");
        return 1;
    }
    const char* path = ptsname(master);
    const int keeper = path != nullptr ? openRawTerminal(path) : -1;
    if (keeper < 0 || (device.faults.stalled && !stallSends(keeper))) {
        std::perror("tapper-vdev: pseudo-terminal");
        return 1;
    }
    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);
    std::printf("%s\n", path);
    std::fflush(stdout);
    std::fprintf(stderr, "tapper-vdev: virtual device on %s (Ctrl+C ends)\n", path);

    serve(master, device, recording);
    if (recording != nullptr) {
        std::fclose(recording);
    }
    close(keeper);
    close(master);
    return 0;
}
