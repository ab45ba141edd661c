// The window in front on Windows: a WinEvent hook tells each change of the foreground window,
// and the application is the executable of the window's process.
#include <windows.h>

#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

#include "follow/active_window_source.h"

namespace {
std::string utf8Of(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    // The first call, with a null buffer, only asks how many UTF-8 bytes the text needs. The
    // second fills a string of exactly that size. A failed count of 0 gives an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

std::wstring executableOf(DWORD processId) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    // A process that can't be opened for querying gives an empty name, so the window's application
    // name is empty.
    if (process == nullptr) {
        return {};
    }
    std::wstring path(MAX_PATH * 4, L'\0');
    DWORD size = static_cast<DWORD>(path.size());
    const bool named = QueryFullProcessImageNameW(process, 0, path.data(), &size) != 0;
    CloseHandle(process);
    // QueryFullProcessImageNameW sets `size` to the characters written, so substr cuts off the
    // buffer's trailing zeros. `stem` then drops the folder and the ".exe".
    return named ? std::filesystem::path(path.substr(0, size)).stem().wstring() : std::wstring();
}

ActiveWindow describe(HWND window) {
    if (window == nullptr) {
        return {};
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const std::string app = utf8Of(executableOf(processId));
    // The +1 leaves room for the terminating zero. The string is then cut to the length
    // GetWindowTextW reports, which may be shorter than the first estimate.
    std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(static_cast<std::size_t>(
        GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
    // The executable's name fills both `instance` and `className`.
    return {app, app, utf8Of(title), processId == GetCurrentProcessId()};
}

class WinActiveWindowSource;
// The hook's callback has no context argument; one source runs at a time.
WinActiveWindowSource* running = nullptr;
// Guards `running`, which `run` sets and clears on the hook thread and which the callback reads
// there.
std::mutex runningMutex;

class WinActiveWindowSource : public ActiveWindowSource {
  public:
    ~WinActiveWindowSource() override { stop(); }

    void start(Listener listener) override {
        // Stopping first joins any earlier thread, so restarting never leaves two threads.
        stop();
        listener_ = std::move(listener);
        std::promise<DWORD> started;
        std::future<DWORD> threadId = started.get_future();
        // `started` is captured by reference; this is sound only because `get` below blocks until
        // the thread has set the value.
        thread_ = std::thread([this, &started] { run(started); });
        // Waiting here means `threadId_` is known, and the thread's message queue exists, before
        // `stop` can post WM_QUIT to it.
        threadId_ = threadId.get();
    }

    void stop() override {
        if (!thread_.joinable()) {
            return;
        }
        // WM_QUIT makes GetMessageW in `run` return 0, which ends its loop.
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }

    void report(HWND window) {
        const ActiveWindow described = describe(window);
        // The first report always goes out, even for an empty description; after that, only a
        // change is reported.
        if (!reported_ || described != last_) {
            reported_ = true;
            last_ = described;
            listener_(described);
        }
    }

  private:
    static void CALLBACK onForeground(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD,
                                      DWORD) {
        // An out-of-context WinEvent hook calls this on the thread that set the hook, from within
        // its message loop. The listener therefore runs here with runningMutex held.
        std::lock_guard lock(runningMutex);
        if (object == OBJID_WINDOW && running != nullptr) {
            running->report(window);
        }
    }

    void run(std::promise<DWORD>& started) {
        MSG message;
        // Makes the thread's message queue, so that WM_QUIT can be posted to it.
        PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
        {
            std::lock_guard lock(runningMutex);
            running = this;
        }
        started.set_value(GetCurrentThreadId());
        HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND,
                                             nullptr, onForeground, 0, 0, WINEVENT_OUTOFCONTEXT);
        // Reports the current front window at once, before any change arrives.
        report(GetForegroundWindow());
        // GetMessageW returns -1 on error and 0 on WM_QUIT; either ends the loop.
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            DispatchMessageW(&message);
        }
        // The hook is removed before `running` is cleared, so no callback comes after the source
        // stops being current.
        UnhookWinEvent(hook);
        std::lock_guard lock(runningMutex);
        running = nullptr;
    }

    std::thread thread_;
    DWORD threadId_ = 0;
    Listener listener_;
    ActiveWindow last_;
    bool reported_ = false;
};
}  // namespace

// The source is made stopped; nothing is watched until `start`.
ActiveWindowSupport makeActiveWindowSource() {
    return {std::make_unique<WinActiveWindowSource>(), FollowUnavailable::Available};
}
