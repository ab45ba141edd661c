/*
 * Starts the tapper-vdev program as a child process whose standard output is a pipe, and reads the
 * first line the child prints as the path of its pseudo-terminal. The constructor spawns the
 * child, then blocks in readFirstLine for up to ten seconds. An empty path means the pipe, the
 * spawn or the read failed. kill() sends SIGKILL, reaps the child and clears pid_, so the
 * destructor then only closes the pipe; otherwise the destructor sends SIGTERM and waits for the
 * child.
 */
#include "vdev_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace {
constexpr auto START_DEADLINE = std::chrono::seconds(10);

// Collects output until a newline arrives. Each poll waits only for what is left of the single
// deadline, so many short reads still share one ten-second limit. It returns empty on timeout,
// poll error, end of file or read error; otherwise it returns the text before the first newline
// and drops anything read after it.
std::string readFirstLine(int fd) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + START_DEADLINE;
    std::string text;
    while (text.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            return {};
        }
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            return {};
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text.substr(0, text.find('\n'));
}
}  // namespace

VdevProcess::VdevProcess(const std::vector<std::string>& switches) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe's write end, and the child closes its copy of the read
    // end.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<std::string> args{TAPPER_VDEV_PATH};
    args.insert(args.end(), switches.begin(), switches.end());
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    // On failure pid_ stays -1, so neither kill() nor the destructor signals anything, and path_
    // stays empty.
    if (posix_spawn(&pid_, TAPPER_VDEV_PATH, &actions, nullptr, argv.data(), environ) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end, so once the child exits, a read sees end of file instead of
    // waiting for the deadline.
    close(pipeFds[1]);
    out_ = pipeFds[0];
    if (pid_ > 0) {
        path_ = readFirstLine(out_);
    }
}

void VdevProcess::kill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

VdevProcess::~VdevProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) {
        close(out_);
    }
}
