#pragma once

#include <filesystem>
#include <string_view>

#include "config/button_config.h"

inline constexpr std::string_view DEVICE_SOURCE = "device";

// Names ending in ".json" (any case) are JSON files; anything else a configuration file.
bool isJsonName(const std::filesystem::path& path);

// Loads every section of a configuration file; the model takes the file's counts. Throws
// CtlFailure.
ButtonConfig loadConfigFile(const std::filesystem::path& path);
void saveConfigFile(const std::filesystem::path& path, const ButtonConfig& cfg);

// Throws CtlFailure naming the field that does not fit.
ButtonConfig loadJsonFile(const std::filesystem::path& path);
void saveJsonFile(const std::filesystem::path& path, const ButtonConfig& cfg);

// Throws CtlFailure when `path` names a folder; a command checks before it does any work.
void refuseDirectoryToWrite(const std::filesystem::path& path);

// By the name: JSON or a configuration file.
ButtonConfig loadConfig(const std::filesystem::path& path);
void saveConfig(const std::filesystem::path& path, const ButtonConfig& cfg);
