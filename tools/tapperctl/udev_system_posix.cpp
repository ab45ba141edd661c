/*
 * Describes this machine for installing a udev rule: whether the build targets Linux, root by
 * effective user id, the rules folder, and runProgram, which starts a program and waits for it to
 * end.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "device/udev_rule.h"
#include "udev_system.h"

namespace {
int runProgram(const std::vector<std::string>& args) {
    // Works on a copy so that data() yields the non-const char pointers that posix_spawnp takes.
    std::vector<std::string> store = args;
    std::vector<char*> argv;
    for (std::string& arg : store) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    // The program is looked up through PATH and gets this process's environment.
    if (posix_spawnp(&pid, argv.front(), nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    // A failed wait, or a program ended by a signal, also gives -1, the same as one that could not
    // start.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}
}  // namespace

UdevSystem systemUdev() {
#if defined(__linux__)
    constexpr bool onLinux = true;
#else
    constexpr bool onLinux = false;
#endif
    return {onLinux, geteuid() == 0, std::string(UDEV_RULES_FOLDER), runProgram};
}
