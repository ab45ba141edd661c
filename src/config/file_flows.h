#pragma once

#include <filesystem>

#include "config/button_config.h"
#include "config/file_flow_effects.h"

// The dialog the save button opens, starting in `userTemplates`.
FileDialogRequest saveDialogRequest(const std::filesystem::path& userTemplates);
// The dialog the load button opens, starting in `templates`.
FileDialogRequest openDialogRequest(const std::filesystem::path& templates);

// "Save to file": makes sure the user templates folder exists, asks for a file and writes the
// configuration to it. True when a file was written.
bool saveConfigToFileFlow(const ButtonConfig& cfg, FileFlowEffects& effects,
                          const std::filesystem::path& userTemplates);

// "Load from file": asks for a file in the templates folder and imports it. True when it was
// imported.
bool loadConfigFromFileFlow(ButtonConfig& cfg, FileFlowEffects& effects,
                            const std::filesystem::path& templates);
