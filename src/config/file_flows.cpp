/*
 * Runs the save and load dialogs for configuration files around the file reader and writer. Saving
 * makes sure the user's templates folder exists, asks for a name and writes the file. Loading asks
 * for a file and imports it into a copy of the current configuration. That copy goes to the
 * caller's apply callback only on success. Success appears in the status bar, the log and an
 * information box; a failed load shows its reason in a warning.
 */
#include "config/file_flows.h"

#include <string>

#include "config/config_file.h"
#include "config/path_text.h"
#include "logging/logger.h"
#include "logging/long_path.h"
#include "logging/printf_text.h"
#include "logging/ui_text.h"

namespace {

FileDialogRequest dialogRequest(const char* title, const std::filesystem::path& folder) {
    // Files are saved as .qtf; older ones end in .qtb. Both must be seen to be loaded again.
    return {title,         TAPPER_TR("Config", "Tapperdoon configuration file"),
            "*.qtf *.qtb", ".qtf",
            folder,        {folder}};
}

void reportSuccess(FileFlowEffects& effects, const char* format,
                   const std::filesystem::path& fileName) {
    const std::string text = printfText(format, utf8Of(fileName));
    effects.showStatus(text);
    logger().log(LogLevel::INFO, text);
    effects.showInformation(INFORMATION_TITLE, text);
}

void reportFailure(FileFlowEffects& effects, const std::filesystem::path& fileName,
                   const std::string& reason) {
    // The claim that nothing changed holds because loadConfigFileFlow imports into a copy and
    // never calls apply on failure.
    const std::string text = printfText("The file %s could not be loaded: %s. Nothing was changed.",
                                        utf8Of(fileName), reason);
    effects.showStatus(text);
    logger().logFmt(LogLevel::ERROR, "loadConfigFromFileFlow: %s", text);
    effects.showWarning(text);
}

bool ensureFolder(const std::filesystem::path& folder) {
    const std::string name = utf8Of(folder);
    if (longDirectoryExists(name)) {
        return true;
    }
    // An empty name is never created and fails the save.
    const bool created = !name.empty() && longForceDirectories(name);
    logger().logFmt(LogLevel::INFO, "ButtonSaveToFileClick: creating dir. Result=%d",
                    created ? 1 : 0);
    return created;
}

}  // namespace

FileDialogRequest saveDialogRequest(const std::filesystem::path& userTemplates) {
    return dialogRequest(TAPPER_TR("Config", "Save file as"), userTemplates);
}

FileDialogRequest openDialogRequest(const std::filesystem::path& templates,
                                    const std::filesystem::path& userTemplates) {
    // The dialog starts in the shipped templates when that folder exists, otherwise in the user's;
    // the side bar offers both either way.
    const bool shipped = longDirectoryExists(utf8Of(templates));
    FileDialogRequest request = dialogRequest(TAPPER_TR("Config", "Open tapperdoon file"),
                                              shipped ? templates : userTemplates);
    request.sideBar = {templates, userTemplates};
    return request;
}

std::optional<std::filesystem::path> saveConfigToFileFlow(
    const ButtonConfig& cfg, FileFlowEffects& effects, const std::filesystem::path& userTemplates) {
    logger().logFmt(LogLevel::INFO, "Checking saving path: %s", utf8Of(userTemplates));
    // The save dialog opens only when the folder exists or could be created.
    if (!ensureFolder(userTemplates)) {
        return std::nullopt;
    }
    logger().logFmt(LogLevel::INFO, "Default saving path: %s", utf8Of(userTemplates));
    const auto fileName = effects.chooseSaveFile(saveDialogRequest(userTemplates));
    // A cancelled dialog and a failed write both return nothing, and neither is reported here.
    if (!fileName || !WriteConfigToFile(*fileName, cfg)) {
        return std::nullopt;
    }
    reportSuccess(effects, "Configuration successfully written: %s", *fileName);
    return fileName;
}

std::optional<std::filesystem::path> loadConfigFromFileFlow(
    const ButtonConfig& current, FileFlowEffects& effects, const std::filesystem::path& templates,
    const std::filesystem::path& userTemplates,
    const std::function<void(const ButtonConfig&)>& apply) {
    logger().logFmt(LogLevel::INFO, "Template path=%s", utf8Of(templates));
    const auto fileName = effects.chooseOpenFile(openDialogRequest(templates, userTemplates));
    if (!fileName || !loadConfigFileFlow(current, effects, *fileName, apply)) {
        return std::nullopt;
    }
    return fileName;
}

bool loadConfigFileFlow(const ButtonConfig& current, FileFlowEffects& effects,
                        const std::filesystem::path& file,
                        const std::function<void(const ButtonConfig&)>& apply) {
    // Imports into a copy, so current and the caller's model stay as they were until apply runs.
    ButtonConfig imported = current;
    if (const LoadFailure failure = tryFileToMem(file, imported, effects)) {
        reportFailure(effects, file, *failure);
        return false;
    }
    // The caller decides how the imported configuration replaces its own.
    apply(imported);
    reportSuccess(effects, "Configuration successfully loaded: %s", file);
    return true;
}
