#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* recordButtonText = "Record";
inline constexpr const char* stopButtonText = "Stop";
inline constexpr const char* typeTextButtonText = "Type text…";
inline constexpr const char* insertCommandsButtonText = "Insert at the selected command";
inline constexpr const char* replaceListButtonText = "Replace the list";
inline constexpr const char* showTablesButtonText = "Code tables";
inline constexpr const char* recordingHintText =
    "Recording: press the keys. Stop ends it, and so does Escape held for a second.";
inline constexpr const char* typeTextTitle = "Type text";
inline constexpr const char* typeTextPrompt =
    "Text for the device to type (\\xNN for any byte, \\\\ for a backslash):";
inline constexpr const char* betweenCombinationsText = "Delays only between combinations";
inline constexpr const char* longestPausesLabelText = "Pauses kept:";
inline constexpr const char* allPausesText = "all";

// The timing choices, in the order of RecordTiming.
inline constexpr std::array<std::string_view, 3> recordTimingNames = {"As recorded", "Fixed delay",
                                                                      "No delays"};

inline constexpr const char* insertStepName = "insert recorded keys";
inline constexpr const char* replaceStepName = "replace list with recorded keys";
inline constexpr const char* insertTextStepName = "insert typed text";
inline constexpr const char* replaceTextStepName = "replace list with typed text";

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
