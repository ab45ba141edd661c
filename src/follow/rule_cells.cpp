/*
 * Checks the text of one rules-grid cell and stores it into a FollowRule, or returns a translated
 * reason and leaves the rule as it was.
 */
#include "follow/rule_cells.h"

#include "config/parse_integer.h"

namespace {
// Only space and tab count as blanks; other whitespace stays in the text.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}
}  // namespace

std::optional<std::string> setRuleField(FollowRule& rule, RuleField field, std::string_view text) {
    switch (field) {
        case RuleField::App:
            if (trimmed(text).empty()) {
                return std::string(RULE_APP_MISSING);
            }
            // Trimmed again for the copy, so "  term " is stored as "term".
            rule.app = std::string(trimmed(text));
            return std::nullopt;
        case RuleField::Title:
            rule.titlePattern = std::string(text);
            return std::nullopt;
        case RuleField::List: {
            const std::optional<std::int32_t> list = parseInteger(text);
            if (!list || !isFollowList(*list)) {
                return std::string(RULE_LIST_WRONG);
            }
            rule.list = *list;
            return std::nullopt;
        }
    }
    // A RuleField outside the three cases changes nothing and gives no reason.
    return std::nullopt;
}
