/*
 * Converts between a FollowRule and its command-line text, in both directions.
 */
#include "follow/rule_text.h"

#include <charconv>

std::variant<FollowRule, std::string> parseRuleText(std::string_view text) {
    // The last '=' splits off the list, so the title may hold '=' itself: "term:a=b=3" gives list
    // 3 and title "a=b".
    const std::size_t equals = text.rfind('=');
    if (equals == std::string_view::npos) {
        return "\"" + std::string(text) + "\" is no rule: write APP=N or APP:TITLE-PATTERN=N";
    }
    const std::string_view number = text.substr(equals + 1);
    FollowRule rule;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), rule.list);
    // The whole text after '=' must be a number, so "x=3a" (parsing stops at 'a') and "x=" (empty)
    // are both refused, as is any number outside the follow lists.
    if (number.empty() || error != std::errc{} || end != number.data() + number.size() ||
        !isFollowList(rule.list)) {
        return "\"" + std::string(text) + "\": the list after '=' must be a number from " +
               std::to_string(FOLLOW_LIST_MIN) + " to " + std::to_string(FOLLOW_LIST_MAX);
    }
    const std::string_view left = text.substr(0, equals);
    // Only the first ':' splits, so a title pattern may contain ':'.
    const std::size_t colon = left.find(':');
    rule.app = std::string(left.substr(0, colon));
    if (colon != std::string_view::npos) {
        rule.titlePattern = std::string(left.substr(colon + 1));
    }
    if (rule.app.empty()) {
        return "\"" + std::string(text) + "\": the application before '=' is missing";
    }
    return rule;
}

std::string ruleText(const FollowRule& rule) {
    // An empty pattern writes no ':' at all, and "APP:=N" would read back to the same rule.
    const std::string title = rule.titlePattern.empty() ? "" : ":" + rule.titlePattern;
    return rule.app + title + "=" + std::to_string(rule.list);
}
