/*
 * Tests the follow command's rules. Rules given with --rule and --default replace those in the
 * rules file, --rules prints the rules in force as a table, and wrong rules or a broken file are
 * refused with a reason. The fixture points the settings-folder variable at a fresh temporary
 * folder, so followRulesFile() lies inside it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ctl_fixture.h"
#include "follow/follow_rules_file.h"
#include "follow_command.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace {

// The rules file of each test in a settings folder of its own.
class FollowCommandTest : public CtlFixture {
  protected:
    TempFolder settings;
    ScopedEnv settingsEnv{CONFIG_HOME_VARIABLE, settings.path().string()};
};

TEST_F(FollowCommandTest, RulesOfTheCommandLineReplaceTheFilesAndPrintAsATable) {
    // One rule for code with an empty title pattern and list 3, with default list 1; an empty
    // result from saveFollowRules means the save worked. The empty pattern prints as *.
    ASSERT_EQ(saveFollowRules(followRulesFile(), {{{"code", "", 3}}, 1, true}), "");
    ASSERT_EQ(run({"follow", "--rules"}), EXIT_OK) << err.str();
    EXPECT_EQ(out.str(),
              "APPLICATION  TITLE  LIST\n"
              "code         *      3\n"
              "(default)           1\n"
              "The first rule that matches wins. Rules from " +
                  followRulesFile().string() + "\n");
    // A rule without a title pattern matches any title, and the table widens its columns to fit
    // the longest entry.
    ASSERT_EQ(run({"follow", "--rules", "--rule", "firefox:*YouTube*=4", "--rule", "firefox=2",
                   "--default", "0"}),
              EXIT_OK)
        << err.str();
    EXPECT_EQ(out.str(),
              "APPLICATION  TITLE      LIST\n"
              "firefox      *YouTube*  4\n"
              "firefox      *          2\n"
              "(default)               0\n"
              "The first rule that matches wins. Rules from the command line\n");
}

TEST_F(FollowCommandTest, WrongRulesAndABrokenFileAreRefusedWithTheReason) {
    const std::pair<std::vector<std::string>, const char*> usage[] = {
        {{"follow", "--rule", "firefox"}, "write APP=N or APP:TITLE-PATTERN=N"},
        {{"follow", "--rule", "firefox=16"}, "from 0 to 15"},
        {{"follow", "--rule", "a=1", "--default", "16"}, "--default takes a list from 0 to 15"},
        {{"follow", "--all", "--rule", "a=1"}, "follow follows one device"},
    };
    // Each mistake ends in EXIT_USAGE, and the message gives the accepted form or range: lists run
    // from 0 to 15.
    for (const auto& [args, reason] : usage) {
        EXPECT_EQ(run(args), EXIT_USAGE) << args.back();
        EXPECT_NE(err.str().find(reason), std::string::npos) << err.str();
    }
    std::filesystem::create_directories(followRulesFile().parent_path());
    // A file that cannot be read as rules fails any command that needs it.
    std::ofstream(followRulesFile()) << "{ broken";
    EXPECT_EQ(run({"follow", "--rules"}), EXIT_FAILED);
    EXPECT_NE(err.str().find("is no rules file"), std::string::npos) << err.str();
    EXPECT_EQ(run({"follow", "--rules", "--rule", "a=1"}), EXIT_OK)
        << "rules on the command line need no file";
}

}  // namespace
