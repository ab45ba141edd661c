/*
 * Decides which command list a window in front calls for. globMatches and ruleMatches test one
 * rule against the window's instance, class and title. followTarget walks the rules in order and
 * takes the first that matches, else the default list. switchTarget first stops at the program's
 * own windows and at no window at all. followStatusText words the result. Comparisons ignore ASCII
 * case only; bytes outside A–Z, UTF-8 included, compare as they are.
 */
#include "follow/follow_rules.h"

#include <fmt/format.h>

namespace {
// Only A–Z are folded, so the result does not depend on any locale.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}
}  // namespace

bool isFollowList(int list) {
    return list >= FOLLOW_LIST_MIN && list <= FOLLOW_LIST_MAX;
}

// Example: "a*c" against "abbc". 'a' matches; '*' sets starAt 1 and starText 1; 'c' fails on each
// 'b', each time retrying one text character further on; then it matches the last 'c'. p reaches
// 3, the pattern's end, so the result is true.
bool globMatches(std::string_view pattern, std::string_view text) {
    // Greedy with one step back to the last '*': linear in practice, never exponential.
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starText = t;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || lowerAscii(pattern[p]) == lowerAscii(text[t]))) {
            ++p;
            ++t;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "abc*" fits "abc"; an empty text fits only an empty
    // pattern or one made of stars alone.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

bool ruleMatches(const FollowRule& rule, const ActiveWindow& window) {
    // A rule with no app matches no window, even when its title pattern would fit.
    const bool app = !rule.app.empty() && (sameIgnoringCase(rule.app, window.instance) ||
                                           sameIgnoringCase(rule.app, window.className));
    return app && (rule.titlePattern.empty() || globMatches(rule.titlePattern, window.title));
}

FollowTarget followTarget(const FollowRules& rules, const ActiveWindow& window) {
    // Order counts: an earlier rule shadows a later one that fits the same window.
    for (std::size_t i = 0; i < rules.rules.size(); ++i) {
        if (ruleMatches(rules.rules[i], window)) {
            return {rules.rules[i].list, i};
        }
    }
    return {rules.defaultList, std::nullopt};
}

std::optional<FollowTarget> switchTarget(const FollowRules& rules, const ActiveWindow& window) {
    // With no window in front (also for a moment while another one comes) the list stays.
    if (window.ownProcess || window == ActiveWindow{}) {
        return std::nullopt;
    }
    return followTarget(rules, window);
}

std::string followStatusText(const FollowRules& rules, const FollowTarget& target,
                             const ActiveWindow& window) {
    // target.rule indexes rules.rules, so target must come from these same rules.
    if (target.rule) {
        return fmt::format("List {} \u2014 following {}", target.list,
                           rules.rules[*target.rule].app);
    }
    return fmt::format("List {} \u2014 default list ({} has no rule)", target.list,
                       window.appName().empty() ? "the window" : window.appName());
}
