/*
 * Tests the matching of windows to rules. Titles are matched by glob patterns, a rule's
 * application is matched against a window's instance or class, and the first matching rule or else
 * the default list gives the target. The tests also cover the status line and the command-line
 * rule form "app[:title]=list", which must read back to the same text.
 */
#include "follow/follow_rules.h"

#include <gtest/gtest.h>

#include "follow/rule_text.h"

namespace {

// One glob case: the pattern, the title, and whether the whole title must match.
struct GlobCase {
    const char* pattern;
    const char* text;
    bool matches;
};

TEST(FollowRules, GlobMatchesTheWholeTitleWithStarAndQuestionMarkIgnoringCase) {
    // The glob is anchored at both ends and ignores case. "*" takes any run, the empty one too,
    // and "?" takes exactly one character. Runs of stars act as one.
    const GlobCase cases[] = {
        {"", "", true},
        {"", "x", false},
        {"*", "", true},
        {"*", "anything at all", true},
        {"Inbox", "inbox", true},
        {"Inbox", "Inbox - Mail", false},
        {"*YouTube*", "Cats - YouTube - Mozilla Firefox", true},
        {"*youtube*", "Cats - YOUTUBE", true},
        {"*.txt", "notes.txt", true},
        {"*.txt", "notes.txt~", false},
        {"Call ?", "Call 1", true},
        {"Call ?", "Call 12", false},
        {"a*b*c", "a-b-b-c", true},
        {"a*b*c", "a-c-b", false},
        {"***x", "x", true},
        // The characters a regular expression would give a meaning stand for themselves.
        {"(a|b)+[c]", "(a|b)+[c]", true},
        {"(a|b)+", "a", false},
        {"^.*$", "anything", false},
        {"\\d", "\\d", true},
        {"café*", "café au lait", true},
    };
    // The pattern and text are printed with a failing case.
    for (const GlobCase& c : cases) {
        EXPECT_EQ(globMatches(c.pattern, c.text), c.matches) << c.pattern << " / " << c.text;
    }
}

// Fifty stars and eight "a*" pieces are matched against 10000 'a's, with a final 'b' that never
// matches. A match that retries every split point would take a very long time, so the test only
// passes in its run time if matching does not blow up.
TEST(FollowRules, LongPatternsOfStarsStayFast) {
    const std::string text(10000, 'a');
    const std::string pattern = std::string(50, '*') + "a*a*a*a*a*a*a*a*b";
    EXPECT_FALSE(globMatches(pattern, text));
}

// One rule-matching case, with a label that is printed on failure.
struct MatchCase {
    const char* what;
    FollowRule rule;
    ActiveWindow window;
    bool matches;
};

TEST(FollowRules, AnApplicationIsItsInstanceOrClassIgnoringCaseAndTheTitleNarrowsIt) {
    // The fields are instance, class and title, in that order. "navigator" matches firefox's first
    // field and "firefox" its second.
    const ActiveWindow firefox{"Navigator", "firefox", "Cats - YouTube - Mozilla Firefox"};
    const ActiveWindow code{"code", "Code", "main.cpp - Visual Studio Code"};
    // A name matches only whole and ignoring case; "fire" fails. A title pattern only narrows a
    // rule, so an empty application never matches, not even with "*". A default window has empty
    // names and matches nothing.
    const MatchCase cases[] = {
        {"class", {"firefox", "", 1}, firefox, true},
        {"instance", {"navigator", "", 1}, firefox, true},
        {"class in other case", {"FIREFOX", "", 1}, firefox, true},
        {"part of a name", {"fire", "", 1}, firefox, false},
        {"other application", {"firefox", "", 1}, code, false},
        {"title fits", {"firefox", "*YouTube*", 1}, firefox, true},
        {"title does not fit", {"firefox", "*Gmail*", 1}, firefox, false},
        {"title pattern alone is no application", {"", "*", 1}, firefox, false},
        {"executable name (both parts)", {"CODE", "", 1}, code, true},
        {"no window", {"firefox", "", 1}, ActiveWindow{}, false},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(ruleMatches(c.rule, c.window), c.matches) << c.what;
    }
}

TEST(FollowRules, TheFirstMatchingRuleWinsAndNoMatchGivesTheDefaultList) {
    // Order counts: the title rule comes before the plain firefox rule, so a YouTube title gets 4
    // and any other firefox title gets 2. Without a match the default 9 is used.
    const FollowRules rules{{{"firefox", "*YouTube*", 4}, {"firefox", "", 2}, {"code", "", 7}}, 9};
    struct Case {
        ActiveWindow window;
        // A target is the list plus the index of the matching rule, or nullopt when the default
        // list is used.
        FollowTarget target;
    };
    // For example, "Mail" fails "*YouTube*" at rule 0 and matches rule 1, which gives {2, 1}.
    const Case cases[] = {
        {{"Navigator", "firefox", "Cats - YouTube"}, {4, 0}},
        {{"Navigator", "firefox", "Mail"}, {2, 1}},
        {{"code", "Code", "x"}, {7, 2}},
        {{"xterm", "XTerm", "bash"}, {9, std::nullopt}},
        {{}, {9, std::nullopt}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(followTarget(rules, c.window), c.target) << c.window.title;
    }
    // The fourth field marks the program's own window.
    const ActiveWindow own{"tapperconfig", "tapperconfig", "Tapperdoon", true};
    // switchTarget gives no target for the own window or an empty one, so nothing is switched.
    // followTarget still gives the default list for an empty window.
    EXPECT_EQ(switchTarget(rules, own), std::nullopt);
    EXPECT_EQ(switchTarget(rules, ActiveWindow{}), std::nullopt);
    // For any other window switchTarget gives the same target that followTarget gives.
    EXPECT_EQ(switchTarget(rules, {"code", "Code", "x"}), (FollowTarget{7, 2}));
}

TEST(FollowRules, TheStatusNamesTheListAndWhy) {
    const FollowRules rules{{{"firefox", "", 3}}, 0};
    const ActiveWindow firefox{"Navigator", "firefox", "Mail"};
    const ActiveWindow xterm{"xterm", "XTerm", "bash"};
    EXPECT_EQ(followStatusText(rules, followTarget(rules, firefox), firefox),
              "List 3 \u2014 following firefox");
    // The default case names the window by its instance, "xterm", not by its class "XTerm".
    EXPECT_EQ(followStatusText(rules, followTarget(rules, xterm), xterm),
              "List 0 \u2014 default list (xterm has no rule)");
}

struct RuleTextCase {
    const char* text;
    std::optional<FollowRule> rule;
};

TEST(FollowRules, RulesOfTheCommandLineReadBackAndWrongOnesSayWhy) {
    // "code:a=b:c=15" shows that the app ends at the first colon and the list follows the last
    // '=', so a title may hold both signs. Wrong texts: no '=', an empty list, a list outside 0 to
    // 15, trailing characters after the number, and an empty app with or without a title.
    const RuleTextCase cases[] = {
        {"firefox=3", FollowRule{"firefox", "", 3}},
        {"firefox:*YouTube*=4", FollowRule{"firefox", "*YouTube*", 4}},
        {"code:a=b:c=15", FollowRule{"code", "a=b:c", 15}},
        {"Slack:*=0", FollowRule{"Slack", "*", 0}},
        {"firefox", std::nullopt},
        {"firefox=", std::nullopt},
        {"firefox=16", std::nullopt},
        {"firefox=-1", std::nullopt},
        {"firefox=3x", std::nullopt},
        {"=3", std::nullopt},
        {":title=3", std::nullopt},
    };
    for (const RuleTextCase& c : cases) {
        const auto parsed = parseRuleText(c.text);
        if (c.rule) {
            ASSERT_TRUE(std::holds_alternative<FollowRule>(parsed)) << c.text;
            EXPECT_EQ(std::get<FollowRule>(parsed), *c.rule) << c.text;
            // Each accepted text is also exactly what ruleText writes for its rule.
            EXPECT_EQ(ruleText(*c.rule), c.text);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
            // The error message must quote the text it refused.
            EXPECT_NE(std::get<std::string>(parsed).find(c.text), std::string::npos);
        }
    }
}

}  // namespace
