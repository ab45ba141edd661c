/*
 * Runs a helper program as a child through posix_spawn. The child gets a log file path, a mode
 * word and extra arguments, with the test's environment plus extra variables and its standard
 * error going to a file. The caller waits up to a limit, kills the child if it runs past it, reaps
 * it, and returns the exit code together with the contents of both files.
 */
#include "child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/syscall.h>
#endif

extern char** environ;

namespace {
// The pointers point into the strings themselves, so `texts` must not be resized or destroyed
// before the spawn. The nullptr ends the argv array.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Entries of environ are borrowed as they are, and the extra variables are appended after them,
// ahead of the closing nullptr.
std::vector<char*> environmentWith(std::vector<std::string>& extra) {
    std::vector<char*> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        variables.push_back(*variable);
    }
    for (std::string& variable : extra) {
        variables.push_back(variable.data());
    }
    variables.push_back(nullptr);
    return variables;
}

// Waits for the end without sleeping in steps; where processes cannot be polled, without limit.
bool endsWithin(pid_t pid, std::chrono::seconds limit) {
#if defined(__linux__)
    // The system call itself: the C library's header of this glibc misses extern "C".
    const auto handle = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    // A pidfd becomes readable when the process ends. A poll result of 0 means the limit passed,
    // and -1 also counts as not ended.
    if (handle >= 0) {
        pollfd ended{handle, POLLIN, 0};
        const int ready = poll(&ended, 1, static_cast<int>(limit.count() * 1000));
        close(handle);
        return ready > 0;
    }
#endif
    // Without a pidfd this reports the child as ended, so the waitpid below blocks for as long as
    // the child runs.
    static_cast<void>(pid);
    static_cast<void>(limit);
    return true;
}
}  // namespace

ChildRun runLoggingChild(const std::string& program, const TempFolder& dir, const std::string& how,
                         const ChildOptions& options) {
    const std::string logFile = dir.file("child_log.txt");
    const std::string errorFile = dir.file("child_stderr.txt");
    std::vector<std::string> arguments = {program, logFile, how};
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> argv = pointersTo(arguments);
    // A copy, because pointersTo-style data() calls need strings that are not const.
    std::vector<std::string> extra = options.environment;
    std::vector<char*> environment = environmentWith(extra);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child opens the error file itself before it starts, and each run truncates it.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int started =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environment.data());
    // The actions are destroyed whether the spawn worked or not.
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        ADD_FAILURE() << "cannot start " << program;
        // A default ChildRun, with exit code -1 and empty outputs.
        return {};
    }
    ChildRun run;
    run.timedOut = !endsWithin(pid, options.limit);
    if (run.timedOut) {
        // A child killed by the signal has not exited normally, so the code below gives it exit
        // code -1.
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Only a normal exit gives a code; a death by signal gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = readBytes(logFile);
    run.standardError = readBytes(errorFile);
    return run;
}
