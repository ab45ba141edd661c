#pragma once

#include <filesystem>
#include <functional>

#include "config/button_config.h"
#include "config/file_flow_effects.h"

// The dialog the save button opens, starting in `userTemplates`.
FileDialogRequest saveDialogRequest(const std::filesystem::path& userTemplates);
// The dialog the load button opens: in `templates`, the folder beside the program, or when that
// does not exist in `userTemplates`, where the save button puts files. Both are in its side bar.
FileDialogRequest openDialogRequest(const std::filesystem::path& templates,
                                    const std::filesystem::path& userTemplates);

// "Save to file": makes sure the user templates folder exists, asks for a file and writes the
// configuration to it. True when a file was written.
bool saveConfigToFileFlow(const ButtonConfig& cfg, FileFlowEffects& effects,
                          const std::filesystem::path& userTemplates);

// "Load from file": asks for a file (see openDialogRequest) and imports it into a copy of
// `current`, which `apply` gets before the success is announced. True when it was imported; a
// file that could not be loaded is announced with the reason, and `apply` is not called.
bool loadConfigFromFileFlow(const ButtonConfig& current, FileFlowEffects& effects,
                            const std::filesystem::path& templates,
                            const std::filesystem::path& userTemplates,
                            const std::function<void(const ButtonConfig&)>& apply);
