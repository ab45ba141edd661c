#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What a file dialog is opened with.
struct FileDialogRequest {
    std::string title;
    std::string filterName;        // "Tapperdoon configuration file"
    std::string filterPattern;     // "*.qtb"
    std::string defaultExtension;  // ".qtf", added when the chosen name has none
    std::filesystem::path startFolder;

    bool operator==(const FileDialogRequest&) const = default;
};

// What the file flows need from the main window.
class FileFlowEffects {
  public:
    virtual ~FileFlowEffects() = default;

    // The chosen file, or nothing when the user cancels.
    virtual std::optional<std::filesystem::path> chooseSaveFile(
        const FileDialogRequest& request) = 0;
    virtual std::optional<std::filesystem::path> chooseOpenFile(
        const FileDialogRequest& request) = 0;

    // A Yes/No box; true for Yes.
    virtual bool askYesNo(std::string_view title, std::string_view question) = 0;

    // A box with an OK button.
    virtual void showInformation(std::string_view title, std::string_view text) = 0;

    // The main window's status label (shown in red).
    virtual void setStatus(std::string_view text) = 0;

    // Rewrites the grids from the model (the main window's updateGUI).
    virtual void updateGUI() = 0;
};
