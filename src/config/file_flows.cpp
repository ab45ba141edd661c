#include "config/file_flows.h"

#include <string>

#include "config/config_file.h"
#include "config/path_text.h"
#include "logging/logger.h"
#include "logging/long_path.h"

namespace {

FileDialogRequest dialogRequest(const char* title, const std::filesystem::path& folder) {
    return {title, "Tapperdoon configuration file", "*.qtb", ".qtf", folder};
}

void reportSuccess(FileFlowEffects& effects, const char* format,
                   const std::filesystem::path& fileName) {
    const std::string text = fmt::sprintf(format, utf8Of(fileName));
    effects.showStatus(text);
    logger().log(LogLevel::INFO, text);
    effects.showInformation(INFORMATION_TITLE, text);
}

bool ensureFolder(const std::filesystem::path& folder) {
    const std::string name = utf8Of(folder);
    if (longDirectoryExists(name)) {
        return true;
    }
    const bool created = !name.empty() && longForceDirectories(name);
    logger().logFmt(LogLevel::INFO, "ButtonSaveToFileClick: creating dir. Result=%d",
                    created ? 1 : 0);
    return created;
}

}  // namespace

FileDialogRequest saveDialogRequest(const std::filesystem::path& userTemplates) {
    return dialogRequest("Save file as", userTemplates);
}

FileDialogRequest openDialogRequest(const std::filesystem::path& templates) {
    return dialogRequest("Open tapperdoon file", templates);
}

bool saveConfigToFileFlow(const ButtonConfig& cfg, FileFlowEffects& effects,
                          const std::filesystem::path& userTemplates) {
    logger().logFmt(LogLevel::INFO, "Checking saving path: %s", utf8Of(userTemplates));
    if (!ensureFolder(userTemplates)) {
        return false;
    }
    logger().logFmt(LogLevel::INFO, "Default saving path: %s", utf8Of(userTemplates));
    const auto fileName = effects.chooseSaveFile(saveDialogRequest(userTemplates));
    if (!fileName || !WriteConfigToFile(*fileName, cfg)) {
        return false;
    }
    reportSuccess(effects, "Configuration successfully written: %s", *fileName);
    return true;
}

bool loadConfigFromFileFlow(ButtonConfig& cfg, FileFlowEffects& effects,
                            const std::filesystem::path& templates) {
    logger().logFmt(LogLevel::INFO, "Template path=%s", utf8Of(templates));
    const auto fileName = effects.chooseOpenFile(openDialogRequest(templates));
    if (!fileName) {
        return false;
    }
    const bool loaded = fileToMem(*fileName, cfg, effects);
    effects.updateGUI();
    if (loaded) {
        reportSuccess(effects, "Configuration successfully loaded: %s", *fileName);
    }
    return loaded;
}
