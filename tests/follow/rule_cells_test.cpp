/*
 * Tests setRuleField, which puts one cell's text into a rule. It returns a refusal reason, or
 * nullopt when the text fits. The app is trimmed and may not be blank. The title is kept as typed.
 * The list accepts hex such as "0xF" = 15 and a leading space, but not values outside 0 to 15,
 * trailing characters, or empty text. A refusal leaves the rule unchanged.
 */
#include "follow/rule_cells.h"

#include <gtest/gtest.h>

namespace {
struct CellCase {
    RuleField field;
    const char* text;
    std::optional<std::string_view> refusal;
    FollowRule after;
};

// Each case starts from the rule {"code", "*.cpp", 4}.
const CellCase cellCases[] = {
    {RuleField::App, "  firefox\t", std::nullopt, {"firefox", "*.cpp", 4}},
    {RuleField::App, " \t ", RULE_APP_MISSING, {"code", "*.cpp", 4}},
    {RuleField::App, "", RULE_APP_MISSING, {"code", "*.cpp", 4}},
    {RuleField::Title, " *YouTube* ", std::nullopt, {"code", " *YouTube* ", 4}},
    {RuleField::Title, "", std::nullopt, {"code", "", 4}},
    {RuleField::List, "2", std::nullopt, {"code", "*.cpp", 2}},
    {RuleField::List, "0xF", std::nullopt, {"code", "*.cpp", 15}},
    {RuleField::List, " 0", std::nullopt, {"code", "*.cpp", 0}},
    {RuleField::List, "16", RULE_LIST_WRONG, {"code", "*.cpp", 4}},
    {RuleField::List, "-1", RULE_LIST_WRONG, {"code", "*.cpp", 4}},
    {RuleField::List, "2x", RULE_LIST_WRONG, {"code", "*.cpp", 4}},
    {RuleField::List, "", RULE_LIST_WRONG, {"code", "*.cpp", 4}},
};

TEST(RuleCells, ACellTakesWhatFitsItsFieldAndRefusesTheRestWithTheReason) {
    for (const CellCase& c : cellCases) {
        // Each case starts from a fresh rule, so no case sees another's change.
        FollowRule rule{"code", "*.cpp", 4};
        const std::optional<std::string> refusal = setRuleField(rule, c.field, c.text);
        // The text is printed with a failing case.
        EXPECT_EQ(refusal, c.refusal) << "\"" << c.text << "\"";
        EXPECT_EQ(rule, c.after) << "\"" << c.text << "\"";
    }
}
}  // namespace
