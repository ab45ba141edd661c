/*
 * Windows side of the console: creates a console with UTF-8 output, and writes text and colour
 * attributes to the standard output handle, doing nothing when that handle is absent or invalid.
 */
#include <windows.h>

#include "logging/console.h"

namespace {
HANDLE standardOutput() {
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}
}  // namespace

void allocateConsole() {
    AllocConsole();
    SetConsoleOutputCP(CP_UTF8);
}

void consoleSetAttribute(std::uint8_t attribute) {
    if (const HANDLE out = standardOutput()) {
        SetConsoleTextAttribute(out, attribute);
    }
}

void consoleWrite(std::string_view text) {
    if (const HANDLE out = standardOutput()) {
        DWORD written = 0;
        WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
}
