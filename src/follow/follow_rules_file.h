#pragma once

#include <filesystem>
#include <string>

#include "follow/follow_rules.h"

inline constexpr const char* FOLLOW_RULES_FILE_NAME = "follow.json";
// Where a rules file that could not be read is kept when new rules replace it.
inline constexpr const char* FOLLOW_RULES_BROKEN_SUFFIX = ".broken";

// tapperconfig/follow.json below `settingsFolder`; empty when the folder is.
std::filesystem::path followRulesFileIn(const std::filesystem::path& settingsFolder);
// The file below the platform's settings folder.
std::filesystem::path followRulesFile();

// The rules of a file, or why they could not be read. A missing file is no fault: no rules,
// following off.
struct FollowRulesLoad {
    FollowRules rules;
    std::string fault;  // empty when the file was read or is missing

    bool ok() const { return fault.empty(); }
};
FollowRulesLoad loadFollowRules(const std::filesystem::path& file);

// The JSON text of `rules`, and the rules of such a text (a fault when it is none).
std::string followRulesText(const FollowRules& rules);
FollowRulesLoad followRulesOfText(const std::string& text);

// Replaces the file only once the new one is completely written. A file there that cannot be
// read is first kept beside it with FOLLOW_RULES_BROKEN_SUFFIX, so no hand-made rule is lost.
// Empty on success, else why not.
std::string saveFollowRules(const std::filesystem::path& file, const FollowRules& rules);
