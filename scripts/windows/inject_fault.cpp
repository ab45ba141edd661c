// Makes a running Windows program meet a fault of its own: a thread started inside it at an
// address where nothing is mapped, so that the program's fatal-error path (log, exit code 217)
// runs under Wine as it would on Windows.
//   inject_fault.exe NAME.exe
#include <windows.h>
// tlhelp32.h needs windows.h first.
#include <tlhelp32.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
DWORD processNamed(const char* name) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    DWORD found = 0;
    for (BOOL more = Process32First(snapshot, &entry); more && found == 0;
         more = Process32Next(snapshot, &entry)) {
        if (_stricmp(entry.szExeFile, name) == 0) {
            found = entry.th32ProcessID;
        }
    }
    CloseHandle(snapshot);
    return found;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: inject_fault NAME.exe\n");
        return 2;
    }
    const DWORD id = processNamed(argv[1]);
    const HANDLE process = id == 0 ? nullptr : OpenProcess(PROCESS_ALL_ACCESS, FALSE, id);
    if (process == nullptr) {
        std::fprintf(stderr, "inject_fault: no process %s\n", argv[1]);
        return 1;
    }
    // The lowest page is never mapped: the thread's first instruction is an access violation.
    const auto nowhere = reinterpret_cast<LPTHREAD_START_ROUTINE>(std::uintptr_t{0x10});
    const HANDLE thread = CreateRemoteThread(process, nullptr, 0, nowhere, nullptr, 0, nullptr);
    if (thread == nullptr) {
        std::fprintf(stderr, "inject_fault: no thread in %s (error %lu)\n", argv[1],
                     GetLastError());
        return 1;
    }
    CloseHandle(thread);
    CloseHandle(process);
    return 0;
}
