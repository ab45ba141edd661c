#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "config/button_config.h"
#include "config/file_flow_effects.h"

// The dialog the save button opens, starting in `userTemplates`.
FileDialogRequest saveDialogRequest(const std::filesystem::path& userTemplates);
// The dialog the load button opens: in `templates`, the folder beside the program, or when that
// does not exist in `userTemplates`, where the save button puts files. Both are in its side bar.
FileDialogRequest openDialogRequest(const std::filesystem::path& templates,
                                    const std::filesystem::path& userTemplates);

// "Save to file": makes sure the user templates folder exists, asks for a file and writes the
// configuration to it. The file written, or nothing.
std::optional<std::filesystem::path> saveConfigToFileFlow(
    const ButtonConfig& cfg, FileFlowEffects& effects, const std::filesystem::path& userTemplates);

// "Load from file": asks for a file (see openDialogRequest) and imports it into a copy of
// `current`, which `apply` gets before the success is announced. The file imported, or nothing;
// a file that could not be loaded is announced with the reason, and `apply` is not called.
std::optional<std::filesystem::path> loadConfigFromFileFlow(
    const ButtonConfig& current, FileFlowEffects& effects, const std::filesystem::path& templates,
    const std::filesystem::path& userTemplates,
    const std::function<void(const ButtonConfig&)>& apply);

// The same for a file the user chose before (a recent file): no dialog. True when imported.
bool loadConfigFileFlow(const ButtonConfig& current, FileFlowEffects& effects,
                        const std::filesystem::path& file,
                        const std::function<void(const ButtonConfig&)>& apply);
