#include "interrupt_watch.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

namespace {
using namespace std::chrono_literals;

// Ctrl+C may come to the watch's own thread and break off the read it waits in: it still ends
// tapperctl follow.
TEST(InterruptWatchTest, ASignalThatComesToTheWatchingThreadStillCounts) {
    std::promise<void> interrupted;
    std::future<void> told = interrupted.get_future();
    const InterruptWatch watch([&interrupted] { interrupted.set_value(); });
    // Blocked here, the signal can only go to the watch's thread.
    sigset_t intOnly;
    sigset_t before;
    sigemptyset(&intOnly);
    sigaddset(&intOnly, SIGINT);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &intOnly, &before), 0);
    // Time for the watch's thread to settle in its read, where the signal breaks in.
    std::this_thread::sleep_for(50ms);
    kill(getpid(), SIGINT);
    EXPECT_EQ(told.wait_for(5s), std::future_status::ready);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}
}  // namespace
