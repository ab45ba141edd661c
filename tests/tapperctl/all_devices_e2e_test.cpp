// --all against three tapper-vdev processes on pseudo-terminals, one of them silent.
#include <gtest/gtest.h>

#include <memory>

#include "config/config_string.h"
#include "config_json.h"
#include "ctl_all.h"
#include "ctl_process.h"
#include "device/virtual_device.h"
#include "temp_folder.h"
#include "vdev_process.h"

namespace {

// The fixture starts three virtual device processes, with only the middle one silent so that it
// never answers a search. It also writes one JSON configuration that each answering device should
// end up holding.
class AllDevicesE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        // The order of this list fixes port(1) as the silent device, and the test body names it by
        // that index.
        for (const bool silent : {false, true, false}) {
            vdevs.push_back(std::make_unique<VdevProcess>(
                silent ? std::vector<std::string>{"--silent"} : std::vector<std::string>{}));
            // Because the assert is in SetUp, a failed start ends the test before the body can
            // call port(i) past the end of vdevs.
            ASSERT_FALSE(vdevs.back()->path().empty()) << "tapper-vdev did not start";
        }
        // These two changes from the factory configuration let the later read and diff tell a
        // finished write from a device that still holds its factory setting.
        cfg.strings[5] = "for every device";
        cfg.lists[2][0] = Action{CMD_DELAY_MS, {40, 0, 0}};
        writeBytes(file, readableJson(configToJson(cfg)));
    }

    const std::string& port(std::size_t i) const { return vdevs[i]->path(); }

    // The summary's row of `port i`, or empty.
    static std::string rowOf(const std::string& out, const std::string& port) {
        // The search anchors on a newline before the port and a space after it, so /dev/pts/1
        // cannot match the row of /dev/pts/10. The returned row leaves out its newline, and if no
        // newline follows, substr takes the rest of the text.
        const auto at = out.find("\n" + port + " ");
        return at == std::string::npos ? "" : out.substr(at + 1, out.find('\n', at + 1) - at - 1);
    }

    TempFolder dir;
    std::vector<std::unique_ptr<VdevProcess>> vdevs;
    ButtonConfig cfg = virtualFactoryConfig();
    const std::string file = dir.file("all.json");
};

TEST_F(AllDevicesE2E, TheOthersSucceedAndTheSummaryNamesTheSilentPort) {
    // --port both repeated and as a list.
    const CtlResult write = runCtl(
        {"write", file, "--flash", "--all", "--port", port(0), "--port", port(1) + "," + port(2)});
    // One failure out of three makes the whole run exit 1, even though two devices succeed.
    EXPECT_EQ(write.exitCode, 1) << write.err;
    EXPECT_NE(write.err.find("tapperctl: 1 of 3 devices failed: " + port(1) + "\n"),
              std::string::npos)
        << write.err;
    EXPECT_NE(write.err.find("tapperctl: " + port(1) + ": no Tapperdoon or Clunkel answered on " +
                             port(1)),
              std::string::npos)
        << write.err;
    for (const std::size_t good : {0u, 2u}) {
        EXPECT_NE(write.err.find("tapperctl: " + port(good) + ": Device successfully flashed."),
                  std::string::npos)
            << write.err;
        EXPECT_NE(rowOf(write.out, port(good)).find("  2.3.0     ok "), std::string::npos)
            << write.out;
    }
    EXPECT_NE(rowOf(write.out, port(1)).find("  -         failed "), std::string::npos)
        << write.out;

    // The silent port is left out here, so both the read and the diff can exit 0.
    const std::string backups = dir.file("backups");
    const CtlResult read =
        runCtl({"read", "--all", "-o", backups, "--port", port(0) + "," + port(2)});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    for (const std::size_t good : {0u, 2u}) {
        // Each backup file is named from its port by fileNameForPort and must hold cfg's
        // configuration string byte for byte.
        EXPECT_EQ(readBytes(backups + "/" + fileNameForPort(port(good))), getConfigStr(cfg));
    }
    const CtlResult same =
        runCtl({"diff", "--all", "device", file, "--port", port(0) + "," + port(2), "--json"});
    EXPECT_EQ(same.exitCode, 0) << same.err;
    // With --json the devices array has one entry per port named, in the order given, so port(2)
    // is second.
    const Json devices = Json::parse(same.out).at("devices");
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0]["result"], "ok");
    EXPECT_EQ(devices[1]["port"], port(2));
}

}  // namespace
