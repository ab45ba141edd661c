/*
 * Checks that configuration strings holding bytes that are not UTF-8 and terminal control bytes
 * pass through show, listing, export and import intact. The fixture saves a file with layout 1
 * whose list 0 types string 0 and then sends string 1 over serial. Text output must hold no
 * control byte, and the JSON must parse and rebuild the exact strings. Export followed by import
 * must keep every byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "config_json.h"
#include "config_source.h"
#include "ctl_fixture.h"

namespace {

// A string that is no UTF-8 and one that would steer a terminal, both used by commands.
class StringOutputTest : public CtlFixture {
  protected:
    // strLst_Count is set to 2 so both strings set below are within the counted strings. original
    // keeps this configuration for byte-by-byte comparison.
    StringOutputTest() {
        ButtonConfig cfg = device->workingMemory();
        cfg.keyboardLayout = 1;
        cfg.strLst_Count = 2;
        cfg.strings[0] = "\x47\x72\xFC\xDF\x65";
        cfg.strings[1] = "\x1B[2J\x1B]0;t\x07\r\n\xE9";
        cfg.lists[0][0] = Action{CMD_TYPE_STRING, {0, 0, 0}};
        cfg.lists[0][1] = Action{CMD_SERIAL_TX, {1, 0, 0}};
        original = cfg;
        saveConfigFile(file, cfg);
    }

    // Newline and carriage return are allowed because listing ends its own lines with \r\n. Any
    // other byte below 0x20, and 0x7F, counts as a control byte.
    static bool holdsControlBytes(const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return (u < 0x20 && c != '\n' && c != '\r') || u == 0x7F;
        });
    }

    const std::string file = (dir.path() / "strings.qtb").string();
    ButtonConfig original;
};

TEST_F(StringOutputTest, ShowJsonIsValidAndShowsTheStringsAsTheLayoutTypesThem) {
    ASSERT_EQ(run({"show", file, "--json"}), EXIT_OK) << err.str();
    const Json json = Json::parse(out.str());
    const Json& commands = json["commandLists"][0]["commands"];
    // String 0 is shown as the text layout 1 types. Every non-printable byte of string 1,
    // including CR and LF, appears as a \xNN escape.
    EXPECT_EQ(commands[0]["interpretation"], "Type: Grüße");
    EXPECT_EQ(commands[1]["interpretation"], "Serial send: \\x1B[2J\\x1B]0;t\\x07\\x0D\\x0A\\xE9");
    EXPECT_EQ(json["strings"][0], "Grüße");
    EXPECT_EQ(
        configFromJson(Json{{"counts", json["counts"]},
                            {"lists", json["lists"]},
                            {"pins", json["pins"]},
                            {"strings", json["strings"]},
                            {"keyboardLayout", json["keyboardLayout"]},
                            {"buttonStatePollingInterval", json["buttonStatePollingInterval"]}})
            .strings,
        original.strings);
}

TEST_F(StringOutputTest, TextOutputSendsNoControlByteOfAStringToTheTerminal) {
    ASSERT_EQ(run({"show", file}), EXIT_OK) << err.str();
    EXPECT_FALSE(holdsControlBytes(out.str())) << out.str();
    EXPECT_NE(out.str().find("\"Grüße\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Type: Grüße"), std::string::npos) << out.str();

    ASSERT_EQ(run({"listing", file}), EXIT_OK) << err.str();
    EXPECT_FALSE(holdsControlBytes(out.str())) << out.str();
    EXPECT_NE(out.str().find("\r\nstr0=Grüße;\r\n"), std::string::npos) << out.str();
}

// The JSON file lies between the two conversions, so equality with original shows that neither
// step loses or changes a byte.
TEST_F(StringOutputTest, ExportAndImportKeepEveryByte) {
    const std::string json = (dir.path() / "strings.json").string();
    const std::string back = (dir.path() / "back.qtb").string();
    ASSERT_EQ(run({"export", file, "-o", json}), EXIT_OK) << err.str();
    ASSERT_EQ(run({"import", json, "-o", back}), EXIT_OK) << err.str();
    EXPECT_EQ(loadConfigFile(back).strings, original.strings);
}

}  // namespace
