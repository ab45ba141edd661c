#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/user_prompts.h"

// What a file dialog is opened with.
struct FileDialogRequest {
    std::string title;
    std::string filterName;        // "Tapperdoon configuration file"
    std::string filterPattern;     // "*.qtf *.qtb"
    std::string defaultExtension;  // ".qtf", added when the chosen name has none
    std::filesystem::path startFolder;
    // The folders offered in the dialog's side bar.
    std::vector<std::filesystem::path> sideBar;

    bool operator==(const FileDialogRequest&) const = default;
};

// What the file flows need from the main window besides its prompts.
class FileFlowEffects : public virtual UserPrompts {
  public:
    // The chosen file, or nothing when the user cancels.
    virtual std::optional<std::filesystem::path> chooseSaveFile(
        const FileDialogRequest& request) = 0;
    virtual std::optional<std::filesystem::path> chooseOpenFile(
        const FileDialogRequest& request) = 0;
};
