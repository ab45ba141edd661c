// --all in this process: the switches it takes, the files and the table it writes, and the one
// shared stream its workers write to.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "config_show.h"
#include "config_source.h"
#include "ctl_all.h"
#include "ctl_fixture.h"
#include "shared_lines.h"

namespace {

using AllDevicesTest = CtlFixture;

TEST_F(AllDevicesTest, CommandsThatCannotMeanEveryDeviceAreUsageErrors) {
    // The file is created empty so that the read case names an existing plain file as its output.
    writeBytes(dir.file("plain"), "");
    // Each case either reads only files or names one output file that every device would share.
    // With --all, each must exit with a usage error before any device is contacted.
    const std::vector<std::vector<std::string>> cases = {
        {"listing", "--all"},
        {"tables", "--all"},
        {"export", "device", "-o", dir.file("x.json"), "--all"},
        {"import", dir.file("x.json"), "-o", dir.file("x.qtb"), "--all"},
        {"show", dir.file("x.qtb"), "--all"},
        {"diff", dir.file("a.qtb"), dir.file("b.qtb"), "--all"},
        {"diff", "device", "device", "--all"},
        {"read", "-o", dir.file("plain"), "--all"},
    };
    // For every case the error text starts with the tool's prefix, and sent stays empty because
    // nothing was sent.
    for (const auto& args : cases) {
        EXPECT_EQ(run(args), EXIT_USAGE) << testing::PrintToString(args);
        EXPECT_TRUE(err.str().starts_with("tapperctl: ")) << err.str();
        EXPECT_TRUE(sent.empty()) << testing::PrintToString(args);
    }
}

TEST_F(AllDevicesTest, FactoryResetOfEveryDeviceIsAskedOnceBeforeAnyIsTouched) {
    // Without an answer the reset is not confirmed, so the run fails and no command goes out.
    EXPECT_EQ(run({"factory", "--all"}), EXIT_FAILED);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(run({"factory", "--all"}, "y\n", true), EXIT_OK) << err.str();
    const std::string asked = err.str();
    // Exactly one question mark in the error stream shows that one prompt covered every device,
    // and exactly one factory; was sent.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), '?'), 1) << asked;
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "factory;"), 1);
    // The summary row follows a newline, with the port padded into its column ahead of the
    // firmware and the result.
    EXPECT_NE(out.str().find("\nttyV0  2.3.0     ok "), std::string::npos) << out.str();
}

TEST_F(AllDevicesTest, EveryOutputLineCarriesItsPort) {
    ASSERT_EQ(run({"show", "--all"}), EXIT_OK) << err.str();
    const std::string text = out.str();
    // The summary table starts at the line that begins with "port ". Everything before it is
    // per-device output, and each of those lines must carry the port prefix.
    const std::string table = text.substr(text.find("\nport "));
    std::istringstream lines(text.substr(0, text.size() - table.size()));
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.starts_with("ttyV0: ")) << line;
    }
    EXPECT_NE(err.str().find("tapperctl: ttyV0: Button configuration successfully read"),
              std::string::npos)
        << err.str();
}

TEST_F(AllDevicesTest, ASearchOfEveryPortWithoutAnyDeviceFails) {
    // With the device silent and two ports listed, the search finds nothing, and the error names
    // the ports as the range ttyV0..1.
    device->faults.silent = true;
    ports = {"ttyV0", "ttyV1"};
    EXPECT_EQ(run({"flash", "--all"}), EXIT_FAILED);
    EXPECT_EQ(err.str(),
              "tapperctl: no Tapperdoon or Clunkel answered on ttyV0..1: plug it in, or name its "
              "port with --port.\n");
}

// With --json each device's output is the command's own JSON, or its text where it has none.
TEST_F(AllDevicesTest, JsonCarriesEachDevicesOutputAsData) {
    ASSERT_EQ(run({"show", "--all", "--json"}), EXIT_OK) << err.str();
    // The device's output is embedded as the show command's own JSON object, and it must equal
    // showJson of the device's working memory.
    EXPECT_EQ(Json::parse(out.str())["devices"][0]["output"], showJson(device->workingMemory()));

    ButtonConfig changed = device->workingMemory();
    // Blanking one command makes the file differ from the device, so diff fails and reports
    // "differs". Its per-device output arrives as a text string.
    changed.lists[1][3] = Action{};
    saveConfig(dir.file("c.qtb"), changed);
    ASSERT_EQ(run({"diff", "--all", "device", dir.file("c.qtb"), "--json"}), EXIT_FAILED)
        << err.str();
    const Json diffed = Json::parse(out.str())["devices"][0];
    EXPECT_EQ(diffed["result"], "differs");
    EXPECT_EQ(diffed["output"],
              "list 1 command 3: Serial send: Hello from the virtual Tapperdoon -> None 0x0 (0) "
              "0x0 (0) 0x0 (0)\n");
}

TEST(AllDevicesFiles, EachPortGetsAFileNamedAfterIt) {
    // A leading /dev/ is dropped, and the remaining slashes and spaces become underscores. So
    // "../x" turns into ".._x.qtb" and stays inside the output folder.
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/ttyACM0", "ttyACM0.qtb"},
        {"/dev/pts/4", "pts_4.qtb"},
        {"COM12", "COM12.qtb"},
        {"virtual device", "virtual_device.qtb"},
        {"../x", ".._x.qtb"},
    };
    for (const auto& [port, file] : cases) {
        EXPECT_EQ(fileNameForPort(port), file);
    }
}

TEST(AllDevicesSummary, OneRowPerDeviceThatAnswered) {
    // Only devices that answered get a row, so the NoDevice outcome is absent. The times show 1250
    // ms as 1.2 s and 50 ms as 0.1 s.
    std::vector<DeviceOutcome> outcomes(3);
    outcomes[0] = {
        "/dev/ttyACM0", "2.3.0", DeviceResult::Ok, "", {}, std::chrono::milliseconds(1250), {}};
    outcomes[1] = {
        "/dev/ttyS0", "", DeviceResult::NoDevice, "", {}, std::chrono::milliseconds(200), {}};
    outcomes[2] = {"COM3", "", DeviceResult::Failed, "gone", {}, std::chrono::milliseconds(50), {}};
    EXPECT_EQ(summaryText(outcomes),
              "\n"
              "port          firmware  result       time\n"
              "/dev/ttyACM0  2.3.0     ok          1.2 s\n"
              "COM3          -         failed      0.1 s\n");
    const Json json = summaryJson(outcomes);
    // The NoDevice outcome is dropped from the JSON too, so index 1 is the COM3 failure with its
    // message.
    ASSERT_EQ(json["devices"].size(), 2u);
    EXPECT_EQ(json["devices"][1]["message"], "gone");
}

TEST(SharedLinesTest, LinesOfManyWritersNeverMix) {
    std::ostringstream target;
    std::mutex lock;
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&, w] {
            // Each writer has its own SharedLines with its own prefix, but all of them share one
            // target stream and one mutex.
            SharedLines lines(target, lock, "w" + std::to_string(w) + ": ");
            for (int i = 0; i < 100; ++i) {
                lines << "line " << i << " of " << w << '\n';
            }
            // This text has no line break, yet the test counts it as a line. It must therefore
            // reach the target whole by the time the thread ends.
            lines << "no line break";
        });
    }
    for (auto& writer : writers) {
        writer.join();
    }
    std::istringstream in(target.str());
    int count = 0;
    for (std::string line; std::getline(in, line); ++count) {
        // line[1] is the writer's digit after the "w" prefix, so a line spliced from two writers
        // ends with the wrong number and fails.
        const std::string w(1, line[1]);
        EXPECT_TRUE(line.ends_with(" of " + w) || line == "w" + w + ": no line break") << line;
    }
    // Four writers each produce 100 lines plus one unterminated text, giving 4 × 101 = 404.
    EXPECT_EQ(count, 4 * 101);
}

}  // namespace
