#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "follow/follow_rules.h"

// A rule as the command line writes it: "APP=N" or "APP:TITLE-PATTERN=N". The list follows the
// last '=', the title pattern the first ':'.
// The rule, or why the text is none.
std::variant<FollowRule, std::string> parseRuleText(std::string_view text);

// The text parseRuleText reads back into `rule`.
std::string ruleText(const FollowRule& rule);
