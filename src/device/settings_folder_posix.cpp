#include <cstdlib>
#include <string_view>

#include "device/settings_folder.h"

std::filesystem::path userSettingsFolder() {
    // A relative $XDG_CONFIG_HOME is invalid and ignored, as the base directory rules say.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && *configHome == '/') {
        return configHome;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        return {};
    }
    return std::filesystem::path(home) / ".config";
}
