#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "interrupt_watch.h"

namespace {
// A signal handler may only write to a pipe; the watching thread does the rest.
int wakeFd = -1;

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd, &byte, 1);
}
}  // namespace

struct InterruptWatch::Platform {
    std::array<int, 2> pipe{-1, -1};
    struct sigaction oldInt {};
    struct sigaction oldTerm {};
    std::thread thread;
};

InterruptWatch::InterruptWatch(std::function<void()> onInterrupt)
    : platform_(std::make_unique<Platform>()) {
    if (::pipe(platform_->pipe.data()) != 0) {
        return;
    }
    wakeFd = platform_->pipe[1];
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &platform_->oldInt);
    sigaction(SIGTERM, &action, &platform_->oldTerm);
    platform_->thread =
        std::thread([read = platform_->pipe[0], onInterrupt = std::move(onInterrupt)] {
            char byte = 0;
            // The signal may come to this very thread and break off its read: that Ctrl+C must
            // not be lost.
            ssize_t got = 0;
            do {
                got = ::read(read, &byte, 1);
            } while (got < 0 && errno == EINTR);
            // 1 is a signal, 0 the watch ending.
            if (got == 1 && byte == 1) {
                onInterrupt();
            }
        });
}

InterruptWatch::~InterruptWatch() {
    if (!platform_->thread.joinable()) {
        return;
    }
    sigaction(SIGINT, &platform_->oldInt, nullptr);
    sigaction(SIGTERM, &platform_->oldTerm, nullptr);
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(platform_->pipe[1], &byte, 1);
    platform_->thread.join();
    wakeFd = -1;
    close(platform_->pipe[0]);
    close(platform_->pipe[1]);
}
