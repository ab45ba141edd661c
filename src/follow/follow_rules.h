#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "follow/active_window.h"

// The lists the device has: "cli=N;" takes 0 to 15.
inline constexpr int FOLLOW_LIST_MIN = 0;
inline constexpr int FOLLOW_LIST_MAX = 15;

// An application, optionally narrowed to the windows whose title fits a pattern, and the command
// list the device switches to while it is in front.
struct FollowRule {
    std::string app;           // instance or class of WM_CLASS, or the executable's name
    std::string titlePattern;  // empty: every title
    int list = 0;

    bool operator==(const FollowRule&) const = default;
};

struct FollowRules {
    std::vector<FollowRule> rules;
    int defaultList = 0;
    bool following = false;  // the user's check, kept for the next start

    bool operator==(const FollowRules&) const = default;
};

bool isFollowList(int list);

// Glob matching of the whole text, ignoring ASCII case: '*' stands for any run of characters
// (also none), '?' for one character; every other character stands for itself.
bool globMatches(std::string_view pattern, std::string_view text);

// The application is the instance, the class or the executable's name, ignoring case; the
// title fits the rule's pattern when it has one.
bool ruleMatches(const FollowRule& rule, const ActiveWindow& window);

// The list for a window and why: the first rule that matches, else the default list.
struct FollowTarget {
    int list = 0;
    std::optional<std::size_t> rule;  // index of the matching rule; none for the default list

    bool operator==(const FollowTarget&) const = default;
};
FollowTarget followTarget(const FollowRules& rules, const ActiveWindow& window);
// As followTarget, but nothing for the program's own windows (they switch no list) and nothing
// while no window is in front.
std::optional<FollowTarget> switchTarget(const FollowRules& rules, const ActiveWindow& window);

// "List 3 — following firefox" or "List 0 — default list (xterm has no rule)".
std::string followStatusText(const FollowRules& rules, const FollowTarget& target,
                             const ActiveWindow& window);
