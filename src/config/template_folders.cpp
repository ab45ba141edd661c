#include "config/template_folders.h"

#include <cstdlib>

#include "config/path_text.h"

namespace {
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string userDataHome() {
#ifdef _WIN32
    return environment("localappdata");
#else
    const std::string xdg = environment("XDG_DATA_HOME");
    return !xdg.empty() ? xdg : environment("HOME") + "/.local/share";
#endif
}
}  // namespace

std::filesystem::path userTemplatesFolder() {
    return userTemplatesFolderIn(userDataHome());
}

// Text joining, not path joining: an unset variable leaves the folder at the root, as it always
// did.
std::filesystem::path userTemplatesFolderIn(const std::string& dataHome) {
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    return pathFromUtf8(dataHome + separator + USER_TEMPLATES_FOLDER_NAME);
}

std::filesystem::path templatesFolder(const std::string& exeDir) {
    return pathFromUtf8(exeDir + "templates");
}
