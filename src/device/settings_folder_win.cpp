#include <cstdlib>

#include "device/settings_folder.h"

std::filesystem::path userSettingsFolder() {
    // The wide variable, so that a user name outside the ANSI code page survives.
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData == nullptr || *appData == L'\0') {
        return {};
    }
    return std::filesystem::path(appData);
}
