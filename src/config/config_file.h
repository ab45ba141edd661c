#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "config/button_config.h"
#include "config/file_flow_effects.h"

// The largest file this program writes (16 lists of 16 commands, 6 pins, 16 strings of 255
// bytes); a bigger one is not a configuration file of ours.
inline constexpr std::size_t CONFIG_FILE_SIZE_MAX = 6001;

// Saves the configuration string of `cfg`; an existing file is replaced only when all is written.
bool WriteConfigToFile(const std::filesystem::path& fileName, const ButtonConfig& cfg);

// Why a configuration file was not loaded, in words for the user ("its end mark ($EF) is
// missing"); nothing when it was.
using LoadFailure = std::optional<std::string>;

// Reads a configuration file and imports it into `cfg`, asking before each section.
LoadFailure tryFileToMem(const std::filesystem::path& fileName, ButtonConfig& cfg,
                         FileFlowEffects& effects);
bool fileToMem(const std::filesystem::path& fileName, ButtonConfig& cfg, FileFlowEffects& effects);

// What a configuration file holds, within the model's capacity: its counts, with room for the
// highest string slot it fills. A model without a device of its own takes these.
struct ConfigFileCounts {
    std::uint8_t lists = 0;
    std::uint8_t commands = 0;
    std::uint8_t dataWords = 0;
    std::uint8_t pins = 0;
    std::uint8_t strings = 0;
};

// Imports the bytes of a configuration file section by section as the user allows; `cfg` changes
// only when every section marker was found. `counts`, when given, receives the file's counts.
LoadFailure tryImportConfigFile(std::string_view s, ButtonConfig& cfg, FileFlowEffects& effects,
                                ConfigFileCounts* counts = nullptr);
bool importConfigFile(std::string_view s, ButtonConfig& cfg, FileFlowEffects& effects,
                      ConfigFileCounts* counts = nullptr);
