#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logging/ui_text.h"

inline constexpr const char* recordButtonText = TAPPER_TR("Recording", "Record");
inline constexpr const char* stopButtonText = TAPPER_TR("Recording", "Stop");
inline constexpr const char* typeTextButtonText = TAPPER_TR("Recording", "Type text…");
inline constexpr const char* insertCommandsButtonText =
    TAPPER_TR("Recording", "Insert at the selected command");
inline constexpr const char* replaceListButtonText = TAPPER_TR("Recording", "Replace the list");
inline constexpr const char* showTablesButtonText = TAPPER_TR("Recording", "Code tables");
inline constexpr const char* recordingHintText = TAPPER_TR(
    "Recording", "Recording: press the keys. Stop ends it, and so does Escape held for a second.");
inline constexpr const char* typeTextTitle = TAPPER_TR("Recording", "Type text");
inline constexpr const char* typeTextPrompt = TAPPER_TR(
    "Recording", "Text for the device to type (\\xNN for any byte, \\\\ for a backslash):");
inline constexpr const char* betweenCombinationsText =
    TAPPER_TR("Recording", "Delays only between combinations");
inline constexpr const char* longestPausesLabelText = TAPPER_TR("Recording", "Pauses kept:");
inline constexpr const char* allPausesText = TAPPER_TR("Recording", "all");

// The timing choices, in the order of RecordTiming.
inline constexpr std::array<std::string_view, 3> recordTimingNames = {
    TAPPER_TR("Recording", "As recorded"), TAPPER_TR("Recording", "Fixed delay"),
    TAPPER_TR("Recording", "No delays")};

inline constexpr const char* insertStepName = TAPPER_TR("Recording", "insert recorded keys");
inline constexpr const char* replaceStepName =
    TAPPER_TR("Recording", "replace list with recorded keys");
inline constexpr const char* insertTextStepName = TAPPER_TR("Recording", "insert typed text");
inline constexpr const char* replaceTextStepName =
    TAPPER_TR("Recording", "replace list with typed text");

struct InsertSlots {
    int command = 0;
    std::size_t free = 0;
};

// How `needed` commands fit into list `list`: at the selected command (none when no command is
// selected) and in place of the list, with the commands missing where they do not fit.
std::string fitSummaryText(std::size_t needed, int list, std::optional<InsertSlots> insert,
                           std::size_t replaceFree);

// Said when the commands do not fit at the selected command (`insertAt`), or in the list when none
// is selected: the choices that make them fit (fittingChoices) as links whose targets are their
// positions "0", "1", ..., or that none does.
std::string notFittingText(std::optional<int> insertAt, const std::vector<std::string>& choices);
