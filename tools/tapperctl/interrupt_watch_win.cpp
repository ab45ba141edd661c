/*
 * Windows side of InterruptWatch: a console control handler runs the stored callback for Ctrl+C,
 * Ctrl+Break and closing the console, and returns TRUE for those; other events return FALSE.
 */
#include <windows.h>

#include <mutex>

#include "interrupt_watch.h"

namespace {
// The console's handler takes no context; one watch lives at a time.
std::mutex handlerMutex;
std::function<void()> handler;

BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) {
        return FALSE;
    }
    std::lock_guard lock(handlerMutex);
    if (handler) {
        handler();
    }
    return TRUE;
}
}  // namespace

struct InterruptWatch::Platform {};

InterruptWatch::InterruptWatch(std::function<void()> onInterrupt) {
    {
        std::lock_guard lock(handlerMutex);
        handler = std::move(onInterrupt);
    }
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

// Removes the handler before clearing it; the mutex makes this wait for a callback already
// running.
InterruptWatch::~InterruptWatch() {
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    std::lock_guard lock(handlerMutex);
    handler = nullptr;
}
