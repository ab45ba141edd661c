/*
 * Runs a program with its standard output and error redirected into two pipes. It collects what
 * the program writes into out_ and err_ by polling the pipes, and ends the program with a signal
 * and a deadline. The constructor spawns the program. waitForOutput and endWith both read through
 * readSome. endWith reaps the process and clears pid_, so the destructor only kills and reaps a
 * program still running. onPath searches the folders in PATH for a program name.
 */
#include "child_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

namespace {
using Clock = std::chrono::steady_clock;

std::chrono::milliseconds leftUntil(Clock::time_point deadline) {
    // Clamped at zero, so a passed deadline gives a zero poll timeout instead of a negative one,
    // which poll treats as an endless wait.
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
}
}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    int outPipe[2];
    int errPipe[2];
    // If a pipe cannot be made, pid_ stays -1 and started() reports false.
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output and error become the pipes' write ends, and the read ends are
    // closed there.
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    // posix_spawnp takes a mutable, null-terminated char* array, so the strings are copied and
    // their data pointers collected; argv must not be empty because front() is used.
    std::vector<std::string> args = argv;
    std::vector<char*> pointers;
    for (auto& arg : args) {
        pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);
    // posix_spawnp searches PATH for the first argument. On failure pid_ is reset to -1.
    if (posix_spawnp(&pid_, args.front().c_str(), &actions, nullptr, pointers.data(), environ) !=
        0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write ends so that, once the child exits, poll reports hangup and
    // reads return end of file.
    close(outPipe[1]);
    close(errPipe[1]);
    outFd_ = outPipe[0];
    errFd_ = errPipe[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        // Reaping after the kill leaves no zombie process.
        waitpid(pid_, nullptr, 0);
    }
    close(outFd_);
    close(errFd_);
}

bool ChildProcess::readSome(std::chrono::milliseconds timeout) {
    std::array<pollfd, 2> fds{pollfd{outFd_, POLLIN, 0}, pollfd{errFd_, POLLIN, 0}};
    // A zero timeout returns at once. A result of 0 or less covers both a timeout and an error.
    if (poll(fds.data(), fds.size(), static_cast<int>(timeout.count())) <= 0) {
        return false;
    }
    bool read = false;
    for (std::size_t i = 0; i < fds.size(); ++i) {
        // POLLHUP counts too, so data left in a pipe after the child closes it is still read.
        if ((fds[i].revents & (POLLIN | POLLHUP)) == 0) {
            continue;
        }
        char buffer[4096];
        // At most 4096 bytes per stream per call; callers loop until they are satisfied.
        const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
            (i == 0 ? out_ : err_).append(buffer, static_cast<std::size_t>(n));
            read = true;
        }
    }
    return read;
}

bool ChildProcess::waitForOutput(
    const std::function<bool(const std::string&, const std::string&)>& done,
    std::chrono::milliseconds deadline) {
    // The condition may also hang on what others write (a device's record), so the output is
    // read in short turns rather than until the program writes again.
    constexpr std::chrono::milliseconds TURN{20};
    const auto until = Clock::now() + deadline;
    // The condition is checked before any read, so output that already satisfies it returns true
    // at once.
    while (!done(out_, err_)) {
        if (leftUntil(until).count() == 0) {
            return false;
        }
        // Turns are 20 ms at most: with 30 ms left, a 20 ms turn is followed by a 10 ms one.
        readSome(std::min(TURN, leftUntil(until)));
    }
    return true;
}

int ChildProcess::endWith(int signal, std::chrono::milliseconds deadline) {
    if (pid_ <= 0) {
        return -1;
    }
    // Signal 0 delivers nothing, which is how finish only waits.
    kill(pid_, signal);
    const auto until = Clock::now() + deadline;
    int status = 0;
    // Its output is drained meanwhile, so that a full pipe cannot hold it up.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (leftUntil(until).count() == 0) {
            return -1;
        }
        readSome(std::chrono::milliseconds(50));
    }
    // The process is reaped, so the destructor must not signal this pid again.
    pid_ = -1;
    // After the exit, remaining output is drained with zero timeouts until a read brings nothing.
    while (readSome(std::chrono::milliseconds(0))) {
    }
    // A program ended by a signal, such as SIGKILL or an abort, gives -1 rather than an exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    std::string folder;
    // PATH is split at ':'. Empty entries are skipped, and the error_code keeps unreadable folders
    // from throwing.
    while (std::getline(folders, folder, ':')) {
        std::error_code ec;
        if (!folder.empty() && std::filesystem::exists(std::filesystem::path(folder) / name, ec)) {
            return true;
        }
    }
    return false;
}
