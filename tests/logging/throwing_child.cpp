// Started by the global exception tests: starts the logger with the log file given, then fails
// outside any handler in the way asked for.

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "logging/exception_routing.h"
#include "logging/init_logger.h"

// Exported and not inlined, so that the stack trace can name it.
__attribute__((noinline)) void failFromChild(const char* how) {
    if (std::strcmp(how, "abort") == 0) {
        std::abort();
    }
    if (std::strcmp(how, "unknown") == 0) {
        throw 42;
    }
    throw std::runtime_error("child failure");
}

int main(int argc, char* argv[]) {
    if (argc < 3) {
        return 2;
    }
    initLogger("/nonexistent/", "child", {"-logfile", argv[1]});
    installExceptionHandler();  // a second time: must log nothing
    failFromChild(argv[2]);
    return 0;
}
