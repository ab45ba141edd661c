#pragma once

#include <filesystem>
#include <string>

inline constexpr const char* USER_TEMPLATES_FOLDER_NAME = "Tapperdoon_clunkel_user_templates";

// Where the user's own configuration files are saved: below "localappdata" on Windows, below
// $XDG_DATA_HOME (or ~/.local/share) elsewhere.
std::filesystem::path userTemplatesFolder();

// The user templates folder below `dataHome`, the folder the platform keeps user data in.
std::filesystem::path userTemplatesFolderIn(const std::string& dataHome);

// The folder of the templates shipped with the program: beside it, or in the data folder of an
// installed program; `exeDir` ends with a separator.
std::filesystem::path templatesFolder(const std::string& exeDir);
