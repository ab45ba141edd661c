#include "config/template_folders.h"

#include "config/path_text.h"
#include "logging/install_layout.h"
#include "logging/platform.h"

std::filesystem::path userTemplatesFolder() {
    return userTemplatesFolderIn(userDataBaseDir());
}

// Text joining, not path joining: an unset variable leaves the folder at the root, as it always
// did.
std::filesystem::path userTemplatesFolderIn(const std::string& dataHome) {
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    return pathFromUtf8(dataHome + separator + USER_TEMPLATES_FOLDER_NAME);
}

// An installed program's templates lie in its data folder, as the system's folders are split.
std::filesystem::path templatesFolder(const std::string& exeDir) {
    const std::string dataDir = installedDataDir(exeDir);
    return pathFromUtf8((dataDir.empty() ? exeDir : dataDir) + "templates");
}
