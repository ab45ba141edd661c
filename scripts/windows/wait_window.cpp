// Waits until a window with the given title is shown on the desktop, so that a check sends its
// keys to a question only once the question is there.
//   wait_window.exe TITLE SECONDS    exit code 0 when it came, 1 when it did not in time
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wait_window TITLE SECONDS\n");
        return 2;
    }
    const ULONGLONG deadline = GetTickCount64() + 1000ULL * std::strtoull(argv[2], nullptr, 10);
    do {
        const HWND window = FindWindowA(nullptr, argv[1]);
        if (window != nullptr && IsWindowVisible(window)) {
            return 0;
        }
        Sleep(100);
    } while (GetTickCount64() < deadline);
    std::fprintf(stderr, "wait_window: no window \"%s\" within %s s\n", argv[1], argv[2]);
    return 1;
}
