/*
 * Tests loadConfig and saveConfig, which choose between the byte format and JSON by the file
 * name's extension and report failures as CtlFailure. The fixture keeps every file in a temporary
 * folder and captures the log. loadFailure turns a failed load into its message, so each case can
 * write its bytes, load them, and check that the message names both the file and what is wrong
 * with it.
 */
#include "config_source.h"

#include <gtest/gtest.h>

#include "config/config_string.h"
#include "ctl_failure.h"
#include "log_capture.h"
#include "temp_folder.h"
#include "test_configs.h"

namespace {

class ConfigSourceTest : public ::testing::Test {
  protected:
    // The failure's message, or empty when the load succeeded.
    std::string loadFailure(const std::string& path) {
        try {
            loadConfig(path);
        } catch (const CtlFailure& e) {
            return e.what();
        }
        return {};
    }

    LogCapture log;
    TempFolder dir;
};

TEST_F(ConfigSourceTest, AFileSavedAndLoadedAgainKeepsEveryByteAndTheFilesCounts) {
    ButtonConfig fewer;
    // Counts below the full ones check that a file keeps its own counts rather than coming back
    // with the maximums.
    fewer.ACTLIST_COUNT = 3;
    fewer.ACTION_COUNT = 5;
    fewer.btnPinsCnt = 1;
    fewer.strLst_Count = 2;
    fewer.strings[1] = "two";
    for (const ButtonConfig& cfg : {fullConfig(), fewer}) {
        for (const char* name : {"c.qtb", "c.json"}) {
            saveConfig(dir.file(name), cfg);
            const ButtonConfig back = loadConfig(dir.file(name));
            EXPECT_EQ(getConfigStr(back), getConfigStr(cfg)) << name;
        }
    }
}

TEST_F(ConfigSourceTest, TheNameDecidesTheFormat) {
    // The extension is matched regardless of case, so x.JSON is written as JSON starting with '{',
    // while the .qtf name gets the raw configuration string.
    saveConfig(dir.file("x.JSON"), fullConfig());
    EXPECT_EQ(readBytes(dir.file("x.JSON")).front(), '{');
    saveConfig(dir.file("x.qtf"), fullConfig());
    EXPECT_EQ(readBytes(dir.file("x.qtf")), getConfigStr(fullConfig()));
}

TEST_F(ConfigSourceTest, BadFilesFailWithTheirNameAndWhatIsWrong) {
    const std::string good = getConfigStr(fullConfig());
    const struct {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"empty.qtb", "", "is not a complete configuration file"},
        {"cut.qtb", good.substr(0, 300), "is not a complete configuration file"},
        {"noend.qtb", good.substr(0, good.size() - 1), "is not a complete configuration file"},
        {"text.qtb", "hello", "is not a complete configuration file"},
        {"huge.qtb", std::string(7000, '\xEE'), "has 7000 bytes"},
        {"bad.json", "{\"counts\": ", "is not valid JSON"},
        {"empty.json", "", "is not valid JSON"},
        {"list.json", "[1, 2]", "does not fit a configuration: (top level)"},
    };
    // huge.qtb is refused by its size alone; the other byte files are cut short or foreign and
    // fail as incomplete.
    for (const auto& c : cases) {
        writeBytes(dir.file(c.name), c.bytes);
        const std::string failure = loadFailure(dir.file(c.name));
        EXPECT_NE(failure.find(dir.file(c.name)), std::string::npos) << failure;
        EXPECT_NE(failure.find(c.says), std::string::npos) << failure;
    }
    EXPECT_NE(loadFailure(dir.file("missing.qtb")).find("cannot open"), std::string::npos);
    // The cut byte files also leave a log line saying the end marker was not found.
    EXPECT_TRUE(log.contains("No magic id $EF (end of file) found"));
}

TEST_F(ConfigSourceTest, AFileThatCannotBeWrittenFails) {
    // A parent folder that does not exist makes the open fail in either writer.
    EXPECT_THROW(saveConfigFile(dir.file("no/such/folder.qtb"), fullConfig()), CtlFailure);
    EXPECT_THROW(saveJsonFile(dir.file("no/such/folder.json"), fullConfig()), CtlFailure);
}

}  // namespace
