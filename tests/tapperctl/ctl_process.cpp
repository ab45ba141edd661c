/*
 * Runs the tapperctl executable as a child process for tests. runCtl spawns it with three pipes
 * wired to its standard input, output and error, writes the input and closes that pipe, then drain
 * reads both output pipes together until they close or 60 seconds pass. A child still running at
 * the deadline is killed. The exit code is -1 unless the child ended normally by itself.
 */
#include "ctl_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>

namespace {
// Total time allowed for one run's output; past it the child is taken as hung.
constexpr auto RUN_DEADLINE = std::chrono::seconds(60);

struct Pipe {
    int read = -1;
    int write = -1;
    bool open() {
        int fds[2];
        if (pipe(fds) != 0) {
            return false;
        }
        read = fds[0];
        write = fds[1];
        return true;
    }
};

// Reads both streams until they close, so that neither pipe can fill up and stall the child.
bool drain(int outFd, int errFd, CtlResult& result) {
    using Clock = std::chrono::steady_clock;
    // The deadline is shared by the whole loop, so each poll waits only for the time left; a
    // timeout, a poll error or a deadline already passed makes drain return false.
    const auto deadline = Clock::now() + RUN_DEADLINE;
    std::array<pollfd, 2> fds{{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&result.out, &result.err};
    int open = 2;
    while (open > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 ||
            poll(fds.data(), fds.size(), static_cast<int>(left.count())) <= 0) {
            return false;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            // End of stream or a read error retires that descriptor: poll ignores negative
            // descriptors, and open counts down to zero.
            if (n <= 0) {
                fds[i].fd = -1;
                --open;
            } else {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    return true;
}
// execve's form of `args`, pointing into them.
std::vector<char*> argvOf(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& arg : args) {
        // The pointers point into the strings inside args, so args must outlive argv and must not
        // change in the meantime.
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    return argv;
}
}  // namespace

CtlResult runCtl(const std::vector<std::string>& args, const std::string& input) {
    CtlResult result;
    Pipe in, out, err;
    if (!in.open() || !out.open() || !err.open()) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
    // The child closes its copies of the ends the parent keeps, so the child's standard input does
    // not stay open through its own copy of the write end.
    for (const int fd : {in.write, out.read, err.read}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::vector<std::string> argStore{TAPPERCTL_PATH};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv = argvOf(argStore);
    pid_t pid = -1;
    const bool started =
        posix_spawn(&pid, TAPPERCTL_PATH, &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends; without this, out and err would never reach end of file
    // and drain would run until the deadline.
    close(in.read);
    close(out.write);
    close(err.write);
    if (started && !input.empty()) {
        [[maybe_unused]] const ssize_t n = write(in.write, input.data(), input.size());
    }
    // Closing the write end gives the child end of file on its input.
    close(in.write);
    const bool ended = started && drain(out.read, err.read, result);
    close(out.read);
    close(err.read);
    if (!started) {
        return result;
    }
    // Killing a child that is still running lets waitpid below return; the child is reaped in both
    // cases.
    if (!ended) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
