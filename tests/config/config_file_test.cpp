/*
 * Tests the configuration file flows: saving a ButtonConfig to a .qtb file and loading one back.
 * ScriptedEffects stands in for the dialogs, questions and status messages, and LogCapture records
 * the log. A load asks one question per section (command lists, pins, strings, extra variables). A
 * file that cannot be imported is refused before any question, with the reason both logged and
 * shown. Expected results come from withEntriesInUse, because only the entries within the counts
 * are written and read; the entries beyond them keep the target's content.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <random>

#include "config/config_file.h"
#include "config/config_string.h"
#include "config/file_flows.h"
#include "log_capture.h"
#include "model_support.h"
#include "scripted_effects.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// `source` with other content in every entry, in use or not, and the same counts.
ButtonConfig otherContentSameCounts(const ButtonConfig& source, std::mt19937& rng) {
    // Random content everywhere, then the source's counts, so only the entries within the counts
    // can match after an import.
    ButtonConfig other = randomConfig(rng);
    other.ACTLIST_COUNT = source.ACTLIST_COUNT;
    other.ACTION_COUNT = source.ACTION_COUNT;
    other.DATA_COUNT = source.DATA_COUNT;
    other.btnPinsCnt = source.btnPinsCnt;
    other.strLst_Count = source.strLst_Count;
    return other;
}

class ConfigFileTest : public ::testing::Test {
  protected:
    fs::path file(const char* name) const { return temp.path() / name; }
    // The load flow with `target` in the editor's place: what the flow applies lands there.
    bool loadInto(ButtonConfig& target, const fs::path& templates, const fs::path& user) {
        // Whatever the flow applies replaces target and increments applied. Tests can then tell a
        // refused load (applied stays 0) from a completed one.
        return loadConfigFromFileFlow(target, effects, templates, user,
                                      [this, &target](const ButtonConfig& imported) {
                                          target = imported;
                                          ++applied;
                                      })
            .has_value();
    }

    TempFolder temp;
    int applied = 0;
    ScriptedEffects effects;
    LogCapture log;
    std::mt19937 rng{1216};
};

// The four questions of a full import, in the order they are asked; the numbers come from the
// file's counts.
const std::vector<std::string> questionsOfAFullImport(int lists, int pins, int strings) {
    return {
        fmt::sprintf("This file contains %d command lists- do you want to import them?", lists),
        fmt::sprintf("This file contains %d pin configurations- do you want to import them?", pins),
        fmt::sprintf("This file contains %d strings- do you want to import them?", strings),
        "This file wants to set additional variables (keyboard layout/buttonStatePollingInterval)- "
        "allow?",
    };
}

TEST_F(ConfigFileTest, SaveThenLoadRestoresEverythingInUse) {
    for (int round = 0; round < 20; ++round) {
        ButtonConfig source = randomConfig(rng);
        // Set to 3, the number of data words an Action holds in the model.
        source.DATA_COUNT = 3;
        const fs::path folder = temp.path() / std::to_string(round) / "user" / "templates";
        // A fresh ScriptedEffects per round, so the question count below covers this round alone.
        effects = ScriptedEffects{};
        effects.fileToChoose = folder / "saved.qtb";
        ASSERT_TRUE(saveConfigToFileFlow(source, effects, folder));
        EXPECT_EQ(readBytes(*effects.fileToChoose), getConfigStr(source));

        ButtonConfig target = otherContentSameCounts(source, rng);
        // Entries within the counts come from the source, the rest from target.
        const ButtonConfig want = withEntriesInUse(source, target);
        ASSERT_TRUE(loadInto(target, temp.path(), folder));
        ASSERT_TRUE(target == want) << "round " << round;
        // One question per section; the load matches want, so every section was imported.
        EXPECT_EQ(effects.questions.size(), 4U);
    }
}

TEST_F(ConfigFileTest, SaveFlowCreatesTheFolderAndReports) {
    ButtonConfig cfg;
    const fs::path folder = temp.path() / "a" / "b";
    const fs::path saved = folder / "mine.qtb";
    effects.fileToChoose = saved;
    ASSERT_TRUE(saveConfigToFileFlow(cfg, effects, folder));

    const std::string text = "Configuration successfully written: " + saved.string();
    // The dialog starts in the save folder and lists only that folder in its side bar.
    const FileDialogRequest dialog{
        "Save file as", "Tapperdoon configuration file", "*.qtf *.qtb", ".qtf", folder, {folder}};
    ASSERT_EQ(effects.dialogs.size(), 1U);
    EXPECT_EQ(effects.dialogs[0], dialog);
    EXPECT_EQ(effects.statuses, std::vector<std::string>{text});
    const std::vector<ScriptedEffects::Shown> shown = {{"Information", text}};
    EXPECT_EQ(effects.information, shown);
    // The log must hold every step, from checking the folder through creating it to the written
    // result.
    for (const std::string& line :
         {"Checking saving path: " + folder.string(),
          std::string("ButtonSaveToFileClick: creating dir. Result=1"),
          "Default saving path: " + folder.string(), "WriteConfigToFile filename=" + saved.string(),
          fmt::sprintf("WriteConfigToFile:  getConfigStr len=%d", getConfigStr(cfg).size()),
          std::string("WriteConfigToFile result=1"), text}) {
        EXPECT_TRUE(log.has(LogLevel::INFO, line)) << line << "\n" << log.dump();
    }
    EXPECT_TRUE(log.has(LogLevel::DEBUG, "WriteConfigToFile - getConfigStr"));
}

TEST_F(ConfigFileTest, SaveIntoAnExistingFolderCreatesNothing) {
    effects.fileToChoose = file("x.qtb");
    ASSERT_TRUE(saveConfigToFileFlow(ButtonConfig{}, effects, temp.path()));
    // The folder already exists, so the flow logs no attempt to create it.
    EXPECT_EQ(log.count("creating dir"), 0U);
}

TEST_F(ConfigFileTest, FolderThatCannotBeCreatedStopsTheSave) {
    writeBytes(file("plain"), "not a folder");
    effects.fileToChoose = file("never.qtb");
    // The parent of the save folder is a plain file, so creating the folder fails and the flow
    // returns before showing a dialog.
    EXPECT_FALSE(saveConfigToFileFlow(ButtonConfig{}, effects, file("plain") / "sub"));
    EXPECT_TRUE(log.has(LogLevel::INFO, "ButtonSaveToFileClick: creating dir. Result=0"));
    EXPECT_TRUE(effects.dialogs.empty());
    EXPECT_TRUE(effects.information.empty());
    EXPECT_FALSE(fs::exists(file("never.qtb")));
}

TEST_F(ConfigFileTest, CancelledDialogsDoNothing) {
    ButtonConfig cfg;
    // No fileToChoose is set, so both dialogs come back without a file, as if cancelled.
    EXPECT_FALSE(saveConfigToFileFlow(cfg, effects, temp.path()));
    EXPECT_FALSE(loadInto(cfg, temp.path(), file("user")));
    EXPECT_TRUE(fs::is_empty(temp.path()));
    EXPECT_EQ(applied, 0);
    EXPECT_TRUE(effects.statuses.empty());
    EXPECT_TRUE(effects.information.empty());
    // The start folder is temp.path() because it exists; the side bar lists it and then the user
    // folder.
    EXPECT_EQ(effects.dialogs.back(), (FileDialogRequest{"Open tapperdoon file",
                                                         "Tapperdoon configuration file",
                                                         "*.qtf *.qtb",
                                                         ".qtf",
                                                         temp.path(),
                                                         {temp.path(), file("user")}}));
    EXPECT_TRUE(log.has(LogLevel::INFO, "Template path=" + temp.path().string()));
}

// Files are saved into the user templates folder; the folder beside the program is usually
// missing, and the dialog must not open where the user's files cannot be found.
TEST_F(ConfigFileTest, LoadDialogOpensBesideTheProgramOrElseInTheUserTemplates) {
    const fs::path shipped = file("templates");
    const fs::path user = file("user");
    // The user folder exists throughout; only the shipped folder differs between the two requests.
    fs::create_directory(user);
    const FileDialogRequest withoutShipped = openDialogRequest(shipped, user);
    fs::create_directory(shipped);
    const FileDialogRequest withShipped = openDialogRequest(shipped, user);
    EXPECT_EQ(withoutShipped.startFolder, user);
    EXPECT_EQ(withShipped.startFolder, shipped);
    for (const FileDialogRequest& request : {withoutShipped, withShipped}) {
        EXPECT_EQ(request.sideBar, (std::vector<fs::path>{shipped, user}));
        EXPECT_EQ(request.filterPattern, "*.qtf *.qtb");
    }
}

TEST_F(ConfigFileTest, FileThatCannotBeCreatedGivesFalse) {
    // The parent folder does not exist, so the file cannot be created and no configuration string
    // is produced.
    EXPECT_FALSE(WriteConfigToFile(file("missing") / "x.qtb", ButtonConfig{}));
    EXPECT_TRUE(log.has(LogLevel::INFO, "WriteConfigToFile result=0"));
    EXPECT_EQ(log.count("getConfigStr len"), 0U);
}

TEST_F(ConfigFileTest, SaveReplacesAnExistingFileWholly) {
    writeBytes(file("x.qtb"), std::string(5000, 'z'));
    ButtonConfig cfg;
    cfg.strings[0] = "short";
    ASSERT_TRUE(WriteConfigToFile(file("x.qtb"), cfg));
    EXPECT_EQ(readBytes(file("x.qtb")), getConfigStr(cfg));
    // The content equals the new string exactly, so none of the old 5000 bytes remain, and the
    // folder holds only that file.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator{}), 1);
}

TEST_F(ConfigFileTest, NoToCommandListsStillImportsTheOtherSections) {
    ButtonConfig source = randomConfig(rng);
    source.DATA_COUNT = 3;
    writeBytes(file("x.qtb"), getConfigStr(source));
    ButtonConfig target = otherContentSameCounts(source, rng);
    ButtonConfig want = withEntriesInUse(source, target);
    want.lists = target.lists;
    // Answers are used in question order: no to the command lists, yes to pins, strings and extra
    // variables.
    effects.answers = {false, true, true, true};
    ASSERT_TRUE(fileToMem(file("x.qtb"), target, effects));
    EXPECT_TRUE(target == want);
    std::vector<std::string> asked;
    for (const auto& q : effects.questions) {
        EXPECT_EQ(q.title, "Question");
        asked.push_back(q.text);
    }
    EXPECT_EQ(asked,
              questionsOfAFullImport(source.ACTLIST_COUNT, source.btnPinsCnt, source.strLst_Count));
}

TEST_F(ConfigFileTest, EachSectionAnsweredNoStaysAsItWas) {
    ButtonConfig source = randomConfig(rng);
    source.DATA_COUNT = 3;
    const std::string s = getConfigStr(source);
    for (int no = 0; no < 4; ++no) {
        ButtonConfig target = otherContentSameCounts(source, rng);
        ButtonConfig want = withEntriesInUse(source, target);
        switch (no) {
            case 0:
                want.lists = target.lists;
                break;
            case 1:
                want.pins = target.pins;
                break;
            case 2:
                want.strings = target.strings;
                break;
            default:
                // The fourth question covers both extra variables, so both stay.
                want.keyboardLayout = target.keyboardLayout;
                want.buttonStatePollingInterval = target.buttonStatePollingInterval;
        }
        // Only the answer at position `no` is false, which leaves that one section as the target
        // had it.
        effects.answers = {no != 0, no != 1, no != 2, no != 3};
        ASSERT_TRUE(importConfigFile(s, target, effects));
        EXPECT_TRUE(target == want) << "section " << no;
    }
}

TEST_F(ConfigFileTest, StringsGoToTheSlotOfTheirIndexByte) {
    ButtonConfig cfg;
    cfg.strings[0] = "keep";
    // The checks below show the two strings of this file landing in slots 3 and 1; slot 0 is not
    // in the file and keeps its text.
    const std::string s =
        bytes({0xEE, 0, 0, 3, 0xA3, 0, 0xB2, 2, 3, 2, 'h', 'i', 1, 1, 'x', 0xDF, 0, 0, 0, 0xEF});
    ConfigFileCounts counts;
    ASSERT_TRUE(importConfigFile(s, cfg, effects, &counts));
    EXPECT_EQ(cfg.strings[3], "hi");
    EXPECT_EQ(cfg.strings[1], "x");
    EXPECT_EQ(cfg.strings[0], "keep");
    EXPECT_TRUE(log.has(LogLevel::INFO, "strLst_Count_file=2"));
    EXPECT_EQ(counts.strings, 4) << "room up to the highest slot";
}

TEST_F(ConfigFileTest, FourDataWordsPerCommandImportTheFirstThree) {
    ButtonConfig cfg;
    const std::string s =
        bytes({0xEE, 1, 2,    4,    2,    1,    0,    2,    0,    3,    0,    4,
               0,    5, 0xA3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xA3, 1}) +
        std::string(14, '\x07') + bytes({0xB2, 0, 0xDF, 2, 0x10, 0x27, 0xEF});
    ConfigFileCounts counts;
    ASSERT_TRUE(importConfigFile(s, cfg, effects, &counts));
    // dataWords reports 3, the model's number, not the 4 the file declares.
    EXPECT_EQ((std::array{counts.lists, counts.commands, counts.dataWords, counts.pins}),
              (std::array<std::uint8_t, 4>{1, 2, 3, 1}));
    EXPECT_EQ(cfg.lists[0][0], (Action{2, {1, 2, 3}}));
    EXPECT_EQ(cfg.lists[0][1], (Action{5, {0xFFA3, 0xFFFF, 0xFFFF}}));
    EXPECT_EQ(cfg.pins[0].physPin, 7);
    EXPECT_EQ(cfg.keyboardLayout, 2);
    EXPECT_EQ(cfg.buttonStatePollingInterval, 10000);
    for (const char* line :
         {"actList_cnt_file=1", "action_cnt_file=2", "data_cnt_file=4", "btnPinsCnt_file=1"}) {
        EXPECT_TRUE(log.has(LogLevel::INFO, line)) << line;
    }
}

TEST_F(ConfigFileTest, FileCountsBeyondTheModelAreSkipped) {
    ButtonConfig source = randomConfig(rng);
    // The file has 16 commands per list and 6 pins, but the target uses 8 and 4. Only those are
    // imported; the rest keep the target's earlier content.
    source.ACTLIST_COUNT = 16;
    source.ACTION_COUNT = 16;
    source.DATA_COUNT = 3;
    source.btnPinsCnt = 6;
    writeBytes(file("x.qtb"), getConfigStr(source));
    ButtonConfig target = randomConfig(rng);
    target.ACTLIST_COUNT = 16;
    target.ACTION_COUNT = 8;
    target.btnPinsCnt = 4;
    const ButtonConfig before = target;
    ASSERT_TRUE(fileToMem(file("x.qtb"), target, effects));
    for (int i = 0; i < 16; ++i) {
        for (int j = 0; j < 16; ++j) {
            const Action& want = j < 8 ? source.lists[i][j] : before.lists[i][j];
            ASSERT_EQ(target.lists[i][j], want) << i << "," << j;
        }
    }
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(target.pins[k], k < 4 ? source.pins[k] : before.pins[k]);
    }
    // Importing does not raise the model's counts to the file's.
    EXPECT_EQ(target.ACTION_COUNT, 8);
    EXPECT_EQ(target.btnPinsCnt, 4);
}

TEST_F(ConfigFileTest, LargestConfigurationLoadsAndOneByteMoreIsRefused) {
    ButtonConfig full;
    full.ACTLIST_COUNT = 16;
    full.ACTION_COUNT = 16;
    full.btnPinsCnt = 6;
    for (auto& text : full.strings) {
        text.assign(255, 's');
    }
    ASSERT_TRUE(WriteConfigToFile(file("full.qtb"), full));
    // 16 lists of 16 commands, 6 pins and every string at 255 characters give exactly the limit,
    // 6001 bytes as the refusal text below states.
    ASSERT_EQ(fs::file_size(file("full.qtb")), CONFIG_FILE_SIZE_MAX);
    ButtonConfig loaded = full;
    // resetConfig clears the content but keeps the counts, so the import has room for every entry.
    loaded.resetConfig();
    ASSERT_TRUE(fileToMem(file("full.qtb"), loaded, effects));
    EXPECT_TRUE(loaded == full);

    // One byte past the limit is refused by size, before parsing or any question.
    writeBytes(file("over.qtb"), getConfigStr(full) + "x");
    effects = ScriptedEffects{};
    effects.fileToChoose = file("over.qtb");
    ButtonConfig untouched;
    EXPECT_FALSE(loadInto(untouched, temp.path(), temp.path()));
    EXPECT_TRUE(log.has(LogLevel::INFO, "fileToMem:  fileSize=6002 > 6001 bytes")) << log.dump();
    EXPECT_TRUE(log.has(LogLevel::INFO, "fileToMem result=0"));
    EXPECT_TRUE(effects.questions.empty());
    const std::string refusal = "The file " + file("over.qtb").string() +
                                " could not be loaded: it is larger than 6001 bytes, the largest "
                                "configuration file. Nothing was changed.";
    EXPECT_EQ(effects.information, (std::vector<ScriptedEffects::Shown>{{"Warning", refusal}}));
    EXPECT_EQ(applied, 0) << "nothing was changed";
    EXPECT_TRUE(untouched == ButtonConfig{});
}

TEST_F(ConfigFileTest, MissingEndSignatureChangesNothingAndAsksNothing) {
    ButtonConfig source = randomConfig(rng);
    std::string s = getConfigStr(source);
    // Overwrites the closing mark and leaves every section before it intact.
    s.back() = '\0';
    writeBytes(file("x.qtb"), s);
    effects.fileToChoose = file("x.qtb");
    ButtonConfig target = otherContentSameCounts(source, rng);
    const ButtonConfig before = target;
    EXPECT_FALSE(loadInto(target, temp.path(), temp.path()));
    // Logged as an error; the user gets the same reason as a status and as a warning.
    EXPECT_TRUE(log.has(LogLevel::ERROR, "No magic id $EF (end of file) found"));
    EXPECT_TRUE(target == before);
    EXPECT_TRUE(effects.questions.empty()) << "a file that cannot be imported is refused first";
    const std::string refusal = "The file " + file("x.qtb").string() +
                                " could not be loaded: its end mark ($EF) is missing. Nothing was "
                                "changed.";
    EXPECT_EQ(effects.statuses, std::vector<std::string>{refusal});
    EXPECT_EQ(effects.information, (std::vector<ScriptedEffects::Shown>{{"Warning", refusal}}));
    EXPECT_EQ(applied, 0) << "nothing was changed";
}

TEST_F(ConfigFileTest, WrongStartIsRefusedBeforeAnyQuestion) {
    // An empty string, and a valid file behind one extra leading byte, both fail the start-mark
    // check.
    for (const std::string& s : {std::string(), std::string("x") + getConfigStr(ButtonConfig{})}) {
        ButtonConfig cfg;
        EXPECT_EQ(tryImportConfigFile(s, cfg, effects),
                  "it does not begin with the mark of a configuration file ($EE)");
    }
    // Two refusals give two log lines.
    EXPECT_EQ(log.count("Wrong magic id $EE (start)"), 2U);
    EXPECT_TRUE(effects.questions.empty());
}

TEST_F(ConfigFileTest, UnreadableFileGivesFalse) {
    ButtonConfig cfg;
    // tryFileToMem gives the reason; fileToMem reduces it to false and logs result=0.
    EXPECT_EQ(tryFileToMem(file("absent.qtb"), cfg, effects), "it could not be read");
    EXPECT_FALSE(fileToMem(file("absent.qtb"), cfg, effects));
    EXPECT_TRUE(log.has(LogLevel::INFO, "fileToMem filename=" + file("absent.qtb").string()));
    EXPECT_TRUE(log.has(LogLevel::INFO, "fileToMem result=0"));
}

// Every cut of a file fails with one of the section errors and never touches the model.
TEST_F(ConfigFileTest, TruncatedFilesFailWithoutChangingTheModel) {
    ButtonConfig source;
    source.ACTLIST_COUNT = 2;
    source.ACTION_COUNT = 2;
    source.btnPinsCnt = 2;
    source.strLst_Count = 3;
    source.lists[1][1] = Action{2, {0x11, 0x22, 0x33}};
    source.strings[1] = "abc";
    source.pins[1].physPin = 9;
    const std::string s = getConfigStr(source);
    // The error the log gets and the reason the user is given.
    const std::array<std::pair<const char*, const char*>, 4> errors = {{
        {"No magic id $A3 (end of command lists) found",
         "the end mark of its command lists ($A3) is missing"},
        {"No magic id $B2 (end of pins) found",
         "the end mark of its pin configurations ($B2) is missing"},
        {"No magic id $DF (end of strings) found", "the end mark of its strings ($DF) is missing"},
        {"No magic id $EF (end of file) found", "its end mark ($EF) is missing"},
    }};
    // Every prefix from one byte up to one byte short of the whole file. The empty prefix is left
    // out: it fails on the start mark, which the table does not list.
    for (std::size_t length = 1; length < s.size(); ++length) {
        // A capture per cut, so the error counts below see only this cut's log.
        LogCapture cut;
        ButtonConfig target;
        const LoadFailure failure = tryImportConfigFile(s.substr(0, length), target, effects);
        ASSERT_TRUE(failure) << length;
        EXPECT_FALSE(importConfigFile(s.substr(0, length), target, effects)) << length;
        // Import is all or nothing: even a cut after the command lists leaves the lists of the
        // target untouched.
        EXPECT_TRUE(target == ButtonConfig{}) << length;
        std::size_t reported = 0;
        for (const auto& [error, reason] : errors) {
            if (cut.count(error) > 0) {
                ++reported;
                EXPECT_EQ(*failure, reason) << length;
            }
        }
        // Exactly one error per cut, the first missing section end, and its reason is the one the
        // user is told.
        EXPECT_EQ(reported, 1U) << length << "\n" << cut.dump();
    }
}

}  // namespace
