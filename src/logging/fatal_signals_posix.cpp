#include <signal.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "logging/exception_routing.h"
#include "logging/fatal_log_files.h"
#include "logging/fatal_report.h"
#include "logging/fatal_signals.h"
#include "logging/format_settings.h"
#include "logging/platform.h"
#include "logging/program_end.h"

namespace {
struct FatalSignal {
    int number;
    std::string_view text;
    std::string_view name;
};

constexpr std::array fatalSignals = {
    FatalSignal{SIGSEGV, "Access violation", "SIGSEGV"},
    FatalSignal{SIGFPE, "Floating point exception", "SIGFPE"},
    FatalSignal{SIGILL, "Illegal instruction", "SIGILL"},
    FatalSignal{SIGABRT, "Abort", "SIGABRT"},
    FatalSignal{SIGBUS, "Bus error", "SIGBUS"},
};

constexpr unsigned watchdogSeconds = 2;
constexpr int maxFrames = 64;
constexpr int maxLogFiles = 4;
constexpr long secondsPerDay = 86400;
// A fault this close to the stack pointer hit the guard page below the stack.
constexpr std::uintptr_t stackOverflowReach = 64 * 1024;

// The handler's own stack: room for the unwinder and the formatting, also with the sanitizers.
alignas(16) std::array<char, 256 * 1024> handlerStack;

// Local time minus UTC; the handler cannot ask the time zone database.
std::atomic<long> utcOffsetSeconds{0};

// Where the thread was when the signal came; 0 where this platform does not tell.
struct SignalPlace {
    std::uintptr_t pc = 0;
    std::uintptr_t sp = 0;
    std::uintptr_t faultAddress = 0;
};

SignalPlace placeOf(const siginfo_t* info, const void* context) {
    SignalPlace place;
    place.faultAddress = reinterpret_cast<std::uintptr_t>(info->si_addr);
    [[maybe_unused]] const auto* machine = &static_cast<const ucontext_t*>(context)->uc_mcontext;
#if defined(__linux__) && defined(__x86_64__)
    place.pc = static_cast<std::uintptr_t>(machine->gregs[REG_RIP]);
    place.sp = static_cast<std::uintptr_t>(machine->gregs[REG_RSP]);
#elif defined(__linux__) && defined(__aarch64__)
    place.pc = machine->pc;
    place.sp = machine->sp;
#endif
    return place;
}

std::string_view signalText(const FatalSignal& signal, const SignalPlace& place) {
    const bool nearStack = place.sp != 0 && place.faultAddress + stackOverflowReach >= place.sp &&
                           place.faultAddress <= place.sp + stackOverflowReach;
    return signal.number == SIGSEGV && nearStack ? "Stack overflow" : signal.text;
}

FatalStamp stampNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long local = static_cast<long>(now.tv_sec) + utcOffsetSeconds.load();
    const long secondsOfDay = ((local % secondsPerDay) + secondsPerDay) % secondsPerDay;
    return {static_cast<int>(secondsOfDay), currentThreadId(), formatSettings().timeSeparator};
}

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// A log file takes what its sink's level lets through; standard error takes every line.
struct Destination {
    int fd = -1;
    LogLevel level = LogLevel::NONE;
};

std::size_t logFilesNow(std::span<Destination> destinations) {
    std::array<FatalLogFile, maxLogFiles> files{};
    const std::size_t count = fatalLogFiles(files);
    for (std::size_t i = 0; i < count && i < destinations.size(); ++i) {
        destinations[i] = {static_cast<int>(files[i].handle), files[i].level};
    }
    return count;
}

void writeLine(const Destination& to, LogLevel level, const FatalStamp& stamp,
               std::string_view text) {
    if (level > to.level) {
        return;
    }
    FixedText line;
    appendFatalLogLine(line, level, stamp, text);
    writeAll(to.fd, line.view());
}

void writeAddressLine(const Destination& to, const FatalStamp& stamp, std::uintptr_t address,
                      bool returnAddress) {
    // A return address may already belong to the next function; look up the call itself.
    const std::uintptr_t call = returnAddress ? address - 1 : address;
    SafeSymbol symbol = safeSymbolOf(call);
    symbol.offset += address - call;
    FixedText text;
    appendFatalAddress(text, address, symbol);
    writeLine(to, LogLevel::INFO, stamp, text.view());
}

void writeStack(const Destination& to, const FatalStamp& stamp, const SignalPlace& place,
                std::span<const std::uintptr_t> below) {
    if (LogLevel::INFO > to.level) {
        return;
    }
    writeLine(to, LogLevel::INFO, stamp, "  Stack trace:");
    if (place.pc != 0) {
        writeAddressLine(to, stamp, place.pc, false);
    }
    for (const std::uintptr_t frame : below) {
        writeAddressLine(to, stamp, frame, true);
    }
}

// The log files first: standard error may be a pipe that nobody reads. The description before
// the stack: a broken stack may fault again while it is walked.
void reportFatalSignal(const FatalSignal& signal, const SignalPlace& place) {
    const FatalStamp stamp = stampNow();
    std::array<Destination, maxLogFiles> all{};
    const auto files = std::span(all).first(logFilesNow(all));
    const Destination standardError{STDERR_FILENO, LogLevel::INFO};
    FixedText error;
    error.append("EXCEPTION (global): ").append(signalText(signal, place));
    error.append(" (").append(signal.name).append(")");
    for (const Destination& file : files) {
        writeLine(file, LogLevel::ERROR, stamp, error.view());
    }
    std::array<std::uintptr_t, maxFrames> frames{};
    const int count = captureFramesInto(frames.data(), maxFrames);
    const auto below = framesBelowFault(std::span(frames).first(count), place.pc);
    for (const Destination& file : files) {
        writeStack(file, stamp, place, below);
    }
    writeLine(standardError, LogLevel::ERROR, stamp, error.view());
    writeStack(standardError, stamp, place, below);
}

extern "C" void endOnWatchdog(int /*number*/) {
    std::_Exit(GLOBAL_EXCEPTION_EXIT_CODE);
}

void armWatchdog() {
    struct sigaction action {};
    action.sa_handler = endOnWatchdog;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    pthread_sigmask(SIG_UNBLOCK, &alarmOnly, nullptr);
    alarm(watchdogSeconds);
}

// A write to a pipe that nobody reads must fail, not end the program without exit code 217.
void blockBrokenPipes() {
    sigset_t pipeOnly;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, nullptr);
}

// The first report ends the program, or the watchdog does; a fault inside the report itself
// ends it at once.
[[noreturn]] void waitForTheFirstReport() {
    if (programEndClaimedHere()) {
        std::_Exit(GLOBAL_EXCEPTION_EXIT_CODE);
    }
    for (;;) {
        pause();
    }
}

extern "C" void onFatalSignal(int number, siginfo_t* info, void* context) {
    armWatchdog();
    if (!claimProgramEnd()) {
        waitForTheFirstReport();
    }
    blockBrokenPipes();
    for (const FatalSignal& signal : fatalSignals) {
        if (signal.number == number) {
            reportFatalSignal(signal, placeOf(info, context));
        }
    }
    std::_Exit(GLOBAL_EXCEPTION_EXIT_CODE);
}

// What the handler needs and cannot set up itself: the time zone, the format settings, the
// unwinder's and the symbol lookup's first use.
void prepareForTheHandler() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    utcOffsetSeconds = local.tm_gmtoff;
    formatSettings();
    std::array<std::uintptr_t, maxFrames> frames{};
    if (captureFramesInto(frames.data(), maxFrames) > 0) {
        safeSymbolOf(frames[0]);
    }
}
}  // namespace

void installFatalSignalHandlers() {
    prepareForTheHandler();
    stack_t stack{};
    stack.ss_sp = handlerStack.data();
    stack.ss_size = handlerStack.size();
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    // SA_NODEFER: a fault inside the handler enters it again and ends the program with 217,
    // where a blocked signal would have the system end it without.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal& signal : fatalSignals) {
        sigaction(signal.number, &action, nullptr);
    }
}
