#pragma once

#include <filesystem>

// The folder the platform keeps a user's settings in: $XDG_CONFIG_HOME or ~/.config, on Windows
// %APPDATA%. Empty when the system names none.
std::filesystem::path userSettingsFolder();
