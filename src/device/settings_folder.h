#pragma once

#include <filesystem>

// The folder the platform keeps a user's settings in: $XDG_CONFIG_HOME or ~/.config, on Windows
// %APPDATA%. Empty when the system names none.
std::filesystem::path userSettingsFolder();

// The program's file `name` in its own folder below `settingsFolder`: tapperconfig/NAME. Empty
// when the folder is.
inline std::filesystem::path programSettingsFileIn(const std::filesystem::path& settingsFolder,
                                                   const char* name) {
    return settingsFolder.empty() ? std::filesystem::path{}
                                  : settingsFolder / "tapperconfig" / name;
}
