/*
 * Tests for the rules file: where it sits below a settings folder, that saving and loading returns
 * the same rules, that a missing file loads as empty rules with no fault, and that a broken file
 * is reported with its path. Once new rules are saved over a broken file, the broken text is kept
 * beside it under the broken suffix. The last test fixes the exact JSON text the save writes.
 */
#include "follow/follow_rules_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.h"

namespace {

// Creates the parent folders first, so a file can be written into a fresh temp folder. Binary mode
// writes the text byte for byte, which lets the broken-file test compare the kept copy exactly.
void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(FollowRulesFile, LivesInTheProgramsFolderBelowTheSettingsFolder) {
    EXPECT_EQ(followRulesFileIn("/home/u/.config"),
              std::filesystem::path("/home/u/.config/tapperconfig/follow.json"));
    // An empty settings folder gives an empty path, not a relative one.
    EXPECT_TRUE(followRulesFileIn({}).empty());
}

TEST(FollowRulesFile, RulesGoThereAndBackUnchanged) {
    TempFolder dir;
    const auto file = followRulesFileIn(dir.path());
    // The third rule checks that non-ASCII text and quotes survive the trip. The default list 1
    // and following true check that the fields outside the rules are saved too.
    const FollowRules rules{
        {{"firefox", "*YouTube*", 4}, {"code", "", 2}, {"Grüße \"x\"", "", 15}}, 1, true};
    ASSERT_EQ(saveFollowRules(file, rules), "");
    const FollowRulesLoad load = loadFollowRules(file);
    EXPECT_TRUE(load.ok()) << load.fault;
    EXPECT_EQ(load.rules, rules);
    // A save over no broken file leaves no broken copy behind.
    EXPECT_FALSE(std::filesystem::exists(file.string() + FOLLOW_RULES_BROKEN_SUFFIX));
}

TEST(FollowRulesFile, AMissingFileIsNoRulesAndNoFault) {
    TempFolder dir;
    const FollowRulesLoad load = loadFollowRules(dir.path() / "none.json");
    EXPECT_TRUE(load.ok());
    EXPECT_EQ(load.rules, FollowRules{});
}

TEST(FollowRulesFile, ABrokenFileIsReportedAndKeptWhenNewRulesReplaceIt) {
    // Each text fails a different check: not JSON, an array at the top, rules not an array, a rule
    // with no app, a list above 15, a list past 32 bits (4294967298 is 2^32 + 2, which a 32-bit
    // cut would read as list 2), a negative default and a title that is not a string.
    const char* broken[] = {
        "{ not json",
        "[]",
        "{\"rules\": 3}",
        "{\"rules\": [{\"list\": 2}]}",
        "{\"rules\": [{\"app\": \"x\", \"list\": 16}]}",
        "{\"rules\": [{\"app\": \"x\", \"list\": 4294967298}]}",
        "{\"rules\": [], \"defaultList\": -1}",
        "{\"rules\": [{\"app\": \"x\", \"title\": 5, \"list\": 1}]}",
    };
    for (const char* text : broken) {
        TempFolder dir;
        const auto file = followRulesFileIn(dir.path());
        writeText(file, text);
        const FollowRulesLoad load = loadFollowRules(file);
        EXPECT_FALSE(load.ok()) << text;
        // The fault must name the file's path.
        EXPECT_NE(load.fault.find(file.string()), std::string::npos) << load.fault;
        // Saving over the broken file moves it aside first. The kept copy must hold the broken
        // text unchanged, and the reload shows that the new file is sound.
        ASSERT_EQ(saveFollowRules(file, FollowRules{{{"code", "", 2}}, 0}), "");
        EXPECT_EQ(readBytes(file.string() + FOLLOW_RULES_BROKEN_SUFFIX), text);
        EXPECT_EQ(loadFollowRules(file).rules.rules.size(), 1U);
    }
}

TEST(FollowRulesFile, TheTextIsReadableJson) {
    const FollowRules rules{{{"firefox", "", 3}}, 0, true};
    // The empty title of the rule is left out of the written text.
    EXPECT_EQ(followRulesText(rules),
              "{\n  \"defaultList\": 0,\n  \"follow\": true,\n  \"rules\": [\n    {\n"
              "      \"app\": \"firefox\",\n      \"list\": 3\n    }\n  ]\n}\n");
}

}  // namespace
