/*
 * Drives tapperctl's argument handling through CtlFixture's in-process run(), which fills the out
 * and err streams and records each line sent to the virtual device in sent. The tests check the
 * exit codes: EXIT_USAGE for bad arguments, EXIT_OK, and EXIT_FAILED when diff finds a difference.
 * They also check that help, version and tables need no device traffic, and that show, listing,
 * diff and ports describe the simulated device's working memory. Each run replaces the previous
 * output, as the empty out after the second diff shows, so every check reads out or err right
 * after its own run.
 */
#include <gtest/gtest.h>

#include "code_tables_out.h"
#include "config_json.h"
#include "ctl_fixture.h"
#include "keycodes/code_table_listing.h"
#include "keycodes/serial_listing.h"
#include "logging/program_version.h"

namespace {

using RunArgsTest = CtlFixture;

// Every case is a usage error: an unknown or missing command, a command without the argument it
// needs, an extra argument, an unknown table name or number, a bad log level, a switch without its
// value, an unknown switch, and send given --all together with a text.
TEST_F(RunArgsTest, UsageErrorsExitWithTwoAndSayWhy) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bogus"},
        {"read"},
        {"write"},
        {"export", "a.qtb"},
        {"import", "a.json"},
        {"diff", "a.qtb"},
        {"show", "a", "b"},
        {"tables", "nope"},
        {"tables", "7"},
        {"--log", "verbose", "tables"},
        {"--port"},
        {"show", "--no-such-switch"},
        {"send"},
        {"send", "--all", "cli=2;"},
    };
    // sent must stay empty for every case, so each argument error is caught before anything goes
    // to the device.
    for (const auto& args : cases) {
        EXPECT_EQ(run(args), EXIT_USAGE) << testing::PrintToString(args);
        EXPECT_FALSE(err.str().empty()) << testing::PrintToString(args);
        EXPECT_TRUE(sent.empty());
    }
}

// Each listed subcommand answers --help with exit 0 and a usage line naming itself. The top-level
// --help lists the subcommands instead.
TEST_F(RunArgsTest, EveryCommandHasItsOwnHelp) {
    for (const char* sub : {"ports", "read", "write", "flash", "factory", "show", "listing", "send",
                            "tables", "export", "import", "diff"}) {
        EXPECT_EQ(run({sub, "--help"}), EXIT_OK) << sub;
        EXPECT_NE(out.str().find(std::string("Usage: tapperctl ") + sub), std::string::npos)
            << out.str();
    }
    EXPECT_EQ(run({"--help"}), EXIT_OK);
    EXPECT_NE(out.str().find("Subcommands:"), std::string::npos);
    EXPECT_TRUE(sent.empty());
}

// --version alone is enough: no command and no device traffic. The text is built from
// PROGRAM_VERSION.
TEST_F(RunArgsTest, VersionNeedsNoCommandAndIsTheProjectVersion) {
    EXPECT_EQ(run({"--version"}), EXIT_OK) << err.str();
    EXPECT_EQ(out.str(), "tapperctl " + std::string(PROGRAM_VERSION) + "\n");
    EXPECT_TRUE(sent.empty());
}

// --json is accepted both after a command and its argument and before the command. Without a name,
// tables prints one JSON entry per entry of codeTableNames.
TEST_F(RunArgsTest, CommonSwitchesMayFollowTheCommand) {
    EXPECT_EQ(run({"tables", "raw", "--json"}), EXIT_OK) << err.str();
    EXPECT_EQ(Json::parse(out.str())["name"], "raw");
    EXPECT_EQ(run({"--json", "tables"}), EXIT_OK);
    EXPECT_EQ(Json::parse(out.str()).size(), codeTableNames.size());
}

// For each index, the table asked for by its exact name must give the same row names and
// press/release codes, in the same order, as codeTableListing for that index.
TEST_F(RunArgsTest, TablesListAsTheKeyProbingWindowDoesWithExactNames) {
    for (int item = 0; item < static_cast<int>(codeTableNames.size()); ++item) {
        ASSERT_EQ(
            run({"tables", std::string(codeTableNames[static_cast<std::size_t>(item)]), "--json"}),
            EXIT_OK);
        const Json rows = Json::parse(out.str())["rows"];
        const auto listing = codeTableListing(item);
        ASSERT_EQ(rows.size(), listing->rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r]["name"], listing->rows[r].name);
            EXPECT_EQ(rows[r]["pressReleaseCode"], listing->rows[r].pressReleaseCode);
        }
    }
}

// The text listing must equal serialCommandListing of the working memory. show's text form uses
// fixed-width columns, so the expected row keeps its padding spaces.
TEST_F(RunArgsTest, ShowAndListingDescribeTheDevice) {
    ASSERT_EQ(run({"listing"}), EXIT_OK) << err.str();
    EXPECT_EQ(out.str(), serialCommandListing(device->workingMemory()));
    ASSERT_EQ(run({"show"}), EXIT_OK);
    EXPECT_NE(out.str().find("List 1\n   0  Keyboard        0x2000 (8192)    0x63 (99)        "
                             "0x8000 (32768)   "),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Button state polling interval: 10 ms\n"), std::string::npos);
    ASSERT_EQ(run({"show", "--json"}), EXIT_OK);
    const Json json = Json::parse(out.str());
    EXPECT_EQ(json["commandLists"][1]["commands"][2]["interpretation"],
              "Mouse x=10, y=0 Click  left");
    // Rebuilding a configuration from only the JSON's configuration keys shows that show --json
    // carries enough to restore list 1, command 0 exactly.
    EXPECT_EQ(
        configFromJson(Json{{"counts", json["counts"]},
                            {"lists", json["lists"]},
                            {"pins", json["pins"]},
                            {"strings", json["strings"]},
                            {"keyboardLayout", json["keyboardLayout"]},
                            {"buttonStatePollingInterval", json["buttonStatePollingInterval"]}})
            .lists[1][0],
        device->workingMemory().lists[1][0]);
}

// Setting list 1, command 3 to a default Action gives exactly one difference line and EXIT_FAILED.
// Comparing the device with itself gives EXIT_OK and no output.
TEST_F(RunArgsTest, DiffAgainstTheDeviceNamesTheChangedCommand) {
    ButtonConfig cfg = device->workingMemory();
    cfg.lists[1][3] = Action{};
    writeBytes(dir.file("c.json"), readableJson(configToJson(cfg)));
    ASSERT_EQ(run({"diff", "device", dir.file("c.json")}), EXIT_FAILED) << err.str();
    EXPECT_EQ(out.str(),
              "list 1 command 3: Serial send: Hello from the virtual Tapperdoon -> None 0x0 (0) "
              "0x0 (0) 0x0 (0)\n");
    ASSERT_EQ(run({"diff", "device", "device"}), EXIT_OK);
    EXPECT_EQ(out.str(), "");
    // The second run names the device on both sides, yet the two runs send the search command
    // twice in all.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "h;"), 2);  // one search per run
}

// Without --probe only port names print; with it, each port reports whether a device answered and
// whether its firmware is accepted. The faults switch the simulated device first to older firmware
// and then to no answer, and the probe still exits EXIT_OK.
TEST_F(RunArgsTest, PortsProbeNamesWhatAnswered) {
    ASSERT_EQ(run({"ports"}), EXIT_OK);
    EXPECT_EQ(out.str(), "ttyV0\n");
    ASSERT_EQ(run({"ports", "--probe", "--json"}), EXIT_OK);
    const Json port = Json::parse(out.str()).at(0);
    EXPECT_EQ(port["found"], true);
    EXPECT_EQ(port["accepted"], true);
    EXPECT_EQ(port["versionText"], " firmware version 2.3.0 (virtual device)");
    device->faults.oldFirmware = true;
    ASSERT_EQ(run({"ports", "--probe"}), EXIT_OK);
    EXPECT_EQ(out.str(),
              "ttyV0  found ttyV0, firmware 2.1.0, version text \" firmware version 2.1.0 "
              "(virtual device)\", "
              "firmware too old (needs 2.2.0)\n");
    device->faults.silent = true;
    ASSERT_EQ(run({"ports", "--probe"}), EXIT_OK);
    EXPECT_EQ(out.str(), "ttyV0  no Tapperdoon or Clunkel\n");
}

}  // namespace
