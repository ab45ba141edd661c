// The executable itself, against --demo and against tapper-vdev on a pseudo-terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "config/config_string.h"
#include "config_json.h"
#include "ctl_process.h"
#include "device/virtual_device.h"
#include "keycodes/code_table_listing.h"
#include "keycodes/serial_listing.h"
#include "scoped_env.h"
#include "temp_folder.h"
#include "vdev_process.h"

namespace {

// Demo runs tapperctl with --demo; Vdev starts a tapper-vdev process and passes its path with
// --port.
enum class Target { Demo, Vdev };

class TapperctlE2E : public ::testing::TestWithParam<Target> {
  protected:
    // An ASSERT in SetUp ends the test, so a Vdev run whose process gives no path never reaches
    // the test body.
    void SetUp() override {
        if (GetParam() == Target::Vdev) {
            vdev_ = std::make_unique<VdevProcess>();
            ASSERT_FALSE(vdev_->path().empty()) << "tapper-vdev did not start";
        }
    }

    // Runs tapperctl with the switches that reach this test's device.
    CtlResult ctl(std::vector<std::string> args, const std::string& input = {}) {
        // The device switches are appended after the caller's arguments. Tests call runCtl
        // directly where a command needs no device.
        if (GetParam() == Target::Demo) {
            args.push_back("--demo");
        } else {
            args.insert(args.end(), {"--port", vdev_->path()});
        }
        return runCtl(args, input);
    }

    // dir is declared before dataHome, so the folder exists before the variable points into it and
    // is removed only after the variable is reset.
    TempFolder dir;
    // The runs inherit it: their backups stay in the test's folder.
    ScopedEnv dataHome{"XDG_DATA_HOME", dir.file("data")};

  private:
    // Stays null for Demo; only SetUp creates it, for Vdev.
    std::unique_ptr<VdevProcess> vdev_;
};

// The factory configuration as a config string: the exact bytes a read from either target must
// give.
const std::string factoryStr = getConfigStr(virtualFactoryConfig());

// read, then export and import through files, must give back the factory bytes. Exporting straight
// from "device" must write the same JSON as exporting the saved file.
TEST_P(TapperctlE2E, ReadExportImportReproducesTheFileByteForByte) {
    const CtlResult read = ctl({"read", "-o", dir.file("device.qtb")});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(readBytes(dir.file("device.qtb")), factoryStr);
    ASSERT_EQ(runCtl({"export", dir.file("device.qtb"), "-o", dir.file("device.json")}).exitCode,
              0);
    ASSERT_EQ(runCtl({"import", dir.file("device.json"), "-o", dir.file("back.qtb")}).exitCode, 0);
    EXPECT_EQ(readBytes(dir.file("back.qtb")), factoryStr);
    const CtlResult exported = ctl({"export", "device", "-o", dir.file("direct.json")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(readBytes(dir.file("direct.json")), readBytes(dir.file("device.json")));
}

// The factory configuration's layout 0 types "ü" with 0x81 and "ß" with 0xE1; the device's own
// listing ("?;") shows what it stored.
TEST_P(TapperctlE2E, SendTypesThroughTheDevicesLayoutAndPrintsTheAnswers) {
    const CtlResult sent = ctl({"send", "str3=Grüße;", "?;"});
    ASSERT_EQ(sent.exitCode, 0) << sent.err;
    EXPECT_TRUE(sent.out.starts_with("str3=Grüße;\nok\n?;\n-COMMAND LISTS")) << sent.out;
    // The search starts at the echoed "?;", so the str3 line found belongs to the device's listing
    // and not to the first command's echo.
    EXPECT_NE(sent.out.find("\nstr3=Grüße;\n", sent.out.find("?;")), std::string::npos) << sent.out;
}

TEST_P(TapperctlE2E, ShowListingAndPortsDescribeTheDevice) {
    // show must list string 0 and read list 0, command 1 as a 250 ms delay. listing must equal
    // serialCommandListing of the factory configuration exactly.
    const CtlResult show = ctl({"show"});
    ASSERT_EQ(show.exitCode, 0) << show.err;
    EXPECT_NE(show.out.find("   0  \"Hello from the virtual Tapperdoon\"\n"), std::string::npos);
    const CtlResult json = ctl({"show", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(Json::parse(json.out)["commandLists"][0]["commands"][1]["interpretation"],
              "Delay 250 milliseconds");
    const CtlResult listing = ctl({"listing"});
    ASSERT_EQ(listing.exitCode, 0) << listing.err;
    EXPECT_EQ(listing.out, serialCommandListing(virtualFactoryConfig()));
    const CtlResult ports = ctl({"ports", "--probe", "--json"});
    ASSERT_EQ(ports.exitCode, 0) << ports.err;
    const Json port = Json::parse(ports.out).at(0);
    EXPECT_EQ(port["accepted"], true);
    EXPECT_EQ(port["versionText"], " firmware version 2.3.0 (virtual device)");
}

// Writes and flashes a file that differs from the factory configuration in string 5 and pin 1's
// repeat delay. factory without --yes must then be refused with exit 1 and a hint.
TEST_P(TapperctlE2E, WriteFlashFactoryAndDiff) {
    ButtonConfig cfg = virtualFactoryConfig();
    cfg.strings[5] = "backup";
    cfg.pins[1].repeatDelay = 250;
    writeBytes(dir.file("new.json"), readableJson(configToJson(cfg)));
    const CtlResult write = ctl({"write", dir.file("new.json"), "--flash"});
    ASSERT_EQ(write.exitCode, 0) << write.err;
    EXPECT_NE(write.err.find("Device successfully flashed."), std::string::npos);
    const CtlResult flash = ctl({"flash"});
    EXPECT_EQ(flash.exitCode, 0) << flash.err;
    const CtlResult refused = ctl({"factory"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("add --yes"), std::string::npos) << refused.err;
    if (GetParam() == Target::Vdev) {
        // The simulated device keeps what it was given between runs.
        const CtlResult same = ctl({"diff", "device", dir.file("new.json")});
        ASSERT_EQ(same.exitCode, 0) << same.err;
        EXPECT_EQ(same.out, "");
        ASSERT_EQ(ctl({"factory", "--yes"}).exitCode, 0);
        // The sides are swapped here, so each line reads file value -> device value after the
        // factory reset.
        const CtlResult after = ctl({"diff", dir.file("new.json"), "device"});
        EXPECT_EQ(after.exitCode, 1);
        EXPECT_EQ(after.out, "pin 1 repeatDelay: 250 -> 0\nstring 5: \"backup\" -> \"\"\n");
    } else {
        // Every run meets a new virtual device.
        const CtlResult fresh = ctl({"diff", "device", dir.file("new.json")});
        // The fresh device still holds factory values, so diff from device to file lists the two
        // changes the file made.
        ASSERT_EQ(fresh.exitCode, 1) << fresh.err;
        EXPECT_EQ(fresh.out, "pin 1 repeatDelay: 0 -> 250\nstring 5: \"\" -> \"backup\"\n");
        EXPECT_EQ(ctl({"factory", "--yes"}).exitCode, 0);
    }
}

// The name generator gives the instances the suffixes Demo and Vdev instead of numbers.
INSTANTIATE_TEST_SUITE_P(Devices, TapperctlE2E, ::testing::Values(Target::Demo, Target::Vdev),
                         [](const auto& info) {
                             return info.param == Target::Demo ? "Demo" : "Vdev";
                         });

// Each case must fail with exit 1, a "tapperctl: " prefix, its expected phrase and nothing on
// stdout. cut.qtb holds only the first 40 bytes of a valid file; big.qtb holds 100000 bytes.
TEST(TapperctlE2EFiles, BadFilesAndJsonExitWithOneAndAMessage) {
    TempFolder dir;
    writeBytes(dir.file("bad.json"), "{\"counts\": {\"lists\": 8,");
    writeBytes(dir.file("wrong.json"), "{\"counts\": 3}");
    writeBytes(dir.file("cut.qtb"), factoryStr.substr(0, 40));
    writeBytes(dir.file("big.qtb"), std::string(100000, '\xEE'));
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"import", dir.file("bad.json"), "-o", dir.file("x.qtb")}, "is not valid JSON"},
        {{"import", dir.file("wrong.json"), "-o", dir.file("x.qtb")},
         "wrong.json does not fit a configuration: lists: is missing"},
        {{"show", dir.file("cut.qtb")}, "is not a complete configuration file"},
        {{"listing", dir.file("big.qtb")}, "has 100000 bytes"},
        {{"export", dir.file("none.qtb"), "-o", dir.file("x.json")}, "cannot open"},
        {{"write", dir.file("bad.json"), "--demo"}, "is not valid JSON"},
        {{"show", "--port", "/dev/tapperctl-no-such-port"},
         "there is no port /dev/tapperctl-no-such-port"},
        {{"show", "/dev/zero"}, "/dev/zero holds more than 6001 bytes"},
    };
    for (const auto& c : cases) {
        const CtlResult r = runCtl(c.args);
        EXPECT_EQ(r.exitCode, 1) << testing::PrintToString(c.args) << r.err;
        EXPECT_NE(r.err.find(std::string("tapperctl: ")), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // No failing import leaves its output file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.qtb")));
    // diff uses exit 2 for a file error because exit 1 already means the two sides differ.
    const CtlResult diff = runCtl({"diff", dir.file("cut.qtb"), dir.file("bad.json")});
    EXPECT_EQ(diff.exitCode, 2) << "diff: 2 on an error";
    EXPECT_NE(diff.err.find("is not a complete"), std::string::npos) << diff.err;
}

// Usage errors give exit 2 in the executable too; read stays a usage error even with a device
// switch given. write --help still exits 0 and mentions --flash.
TEST(TapperctlE2EFiles, UsageErrorsExitWithTwo) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"frobnicate"}, {"read", "--demo"}, {"tables", "nope"}}) {
        const CtlResult r = runCtl(args);
        EXPECT_EQ(r.exitCode, 2) << testing::PrintToString(args);
        EXPECT_FALSE(r.err.empty());
    }
    const CtlResult help = runCtl({"write", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--flash"), std::string::npos);
}

// tables runs with no device switch at all. The table named extended is index 3, and its JSON rows
// must match codeTableListing(3) by name.
TEST(TapperctlE2EFiles, TablesNeedNoDeviceAndKeepTheNamesExactly) {
    const CtlResult names = runCtl({"tables"});
    ASSERT_EQ(names.exitCode, 0) << names.err;
    EXPECT_NE(names.out.find("3  extended   KEYBOARD extended codes table\n"), std::string::npos);
    const CtlResult table = runCtl({"tables", "extended", "--json"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    const Json rows = Json::parse(table.out)["rows"];
    const auto listing = codeTableListing(3);
    ASSERT_EQ(rows.size(), listing->rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r]["name"], listing->rows[r].name);
    }
}

// Any log beside the executable is removed first, so its absence after a plain run shows nothing
// is written there by default. With --log info the named file gets the system report and no DEBUG
// lines, and stderr does not get the report. With --logfile alone, the config string trace appears
// in the file.
TEST(TapperctlE2EFiles, LogsToAFileOnlyWhenOneIsNamed) {
    TempFolder dir;
    const auto besideExe =
        std::filesystem::path(TAPPERCTL_PATH).parent_path() / "tapperctl_log.txt";
    std::filesystem::remove(besideExe);
    const CtlResult quiet = runCtl({"show", "--demo"});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_FALSE(std::filesystem::exists(besideExe));
    EXPECT_EQ(quiet.err.find("INFO"), std::string::npos) << quiet.err;
    const CtlResult logged =
        runCtl({"show", "--demo", "--logfile", dir.file("ctl.log"), "--log", "info"});
    ASSERT_EQ(logged.exitCode, 0) << logged.err;
    const std::string log = readBytes(dir.file("ctl.log"));
    EXPECT_NE(log.find("Button configuration successfully read"), std::string::npos) << log;
    EXPECT_EQ(log.find("DEBUG"), std::string::npos);
    EXPECT_NE(log.find("REPORT  : "), std::string::npos) << log;
    EXPECT_NE(log.find(" OS version        : "), std::string::npos) << log;
    EXPECT_EQ(logged.err.find("OS version"), std::string::npos) << logged.err;
    const CtlResult everything = runCtl({"show", "--demo", "--logfile", dir.file("e.log")});
    ASSERT_EQ(everything.exitCode, 0) << everything.err;
    EXPECT_NE(readBytes(dir.file("e.log")).find("getCfgStrFromBtn - configStr"), std::string::npos);
}

}  // namespace
