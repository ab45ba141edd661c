#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "follow/follow_rules.h"
#include "logging/ui_text.h"

// The fields of a rule as the rules grid shows them, in its column order.
enum class RuleField { App, Title, List };

inline constexpr std::string_view RULE_APP_MISSING =
    TAPPER_TR("Follow", "A rule needs the name of an application.");
inline constexpr std::string_view RULE_LIST_WRONG =
    TAPPER_TR("Follow", "A list is a number from 0 to 15.");

// Takes a cell's text into `rule`: the application without the blanks around it, the title
// pattern as it is, the list as grid cells take numbers. The reason when the text will not do;
// `rule` is then unchanged.
std::optional<std::string> setRuleField(FollowRule& rule, RuleField field, std::string_view text);
