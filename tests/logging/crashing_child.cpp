// Started by the fatal-signal tests: starts the logger with the log file and any further switches
// given, then fails in a way no exception handler sees. Built without the sanitizers, which would
// catch these faults themselves, so that the program's own fatal path is what runs.

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "logging/init_logger.h"

namespace {
// Each frame keeps a buffer alive after the call, so that no compiler can turn this into a loop;
// the stack ends long before the depth does.
__attribute__((noinline)) int recurse(long depth) {
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    return depth == 0 ? 0 : recurse(depth - 1) + frame[0];
}

// Once a second thread exists the heap takes its lock; the second free fails while holding it.
[[noreturn]] void freeTwiceWhileThreaded() {
    std::thread([] {
        for (;;) {
            pause();
        }
    }).detach();
    void* block = std::malloc(4000);
    void* guard = std::malloc(4000);  // keeps the block from merging into the free top
    void* volatile again = block;     // hides the fault from the compiler's warnings
    std::free(block);
    std::free(again);
    std::free(guard);
    std::_Exit(3);
}
}  // namespace

// Exported and not inlined, so that the stack trace can name it.
__attribute__((noinline)) void crashFromChild(const char* how) {
    if (std::strcmp(how, "null") == 0) {
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
    if (std::strcmp(how, "overflow") == 0) {
        std::exit(recurse(1L << 40));
    }
    if (std::strcmp(how, "heap") == 0) {
        freeTwiceWhileThreaded();
    }
}

int main(int argc, char* argv[]) {
    if (argc < 3) {
        return 2;
    }
    std::vector<std::string> switches = {"-logfile", argv[1]};
    switches.insert(switches.end(), argv + 3, argv + argc);
    initLogger("/nonexistent/", "child", switches);
    crashFromChild(argv[2]);
    return 0;
}
