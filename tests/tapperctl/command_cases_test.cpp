// Faults a new user meets on the command line: each case is the switches, the exit code and the
// one line that says what happened.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>

#include "config_json.h"
#include "config_source.h"
#include "ctl_fixture.h"
#include "test_configs.h"

namespace {

enum class Stream { Out, Err };

struct CommandCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    Stream stream;
    // Out: a line of the output begins with this. Err: the error stream is one line that does.
    // Empty: nothing at all is printed.
    std::string line;
    VirtualDeviceFaults faults{};
    LinkError openError = LinkError::Ok;
    std::vector<std::string> ports{"ttyV0"};
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (const int v : values) {
        s += static_cast<char>(v);
    }
    return s;
}

// "@" stands for the test's folder.
const std::string DEEP_LINE =
    "tapperctl: @/deep.json is not a configuration: line 1, column 17 nests deeper than 16 levels "
    "(a configuration nests 5)";

const CommandCase commandCases[] = {
    // A deeply nested JSON file, on every path that reads JSON.
    {"DeepShow", {"show", "@/deep.json"}, 1, Stream::Err, DEEP_LINE},
    {"DeepListing", {"listing", "@/deep.json"}, 1, Stream::Err, DEEP_LINE},
    {"DeepImport", {"import", "@/deep.json", "-o", "@/x.qtb"}, 1, Stream::Err, DEEP_LINE},
    {"DeepDiff", {"diff", "@/same.qtb", "@/deep.json"}, 2, Stream::Err, DEEP_LINE},
    {"DeepWrite", {"write", "@/deep.json"}, 1, Stream::Err, DEEP_LINE},
    {"LongValueIsNotEchoed",
     {"import", "@/long.json", "-o", "@/x.qtb"},
     1,
     Stream::Err,
     "tapperctl: @/long.json does not fit a configuration: counts: must be an object, not array of "
     "20001 "
     "entries"},
    // Texts from the device are escaped in JSON.
    {"OddVersionText",
     {"ports", "--probe", "--json"},
     0,
     Stream::Out,
     R"x(  {"port":"ttyV0","opened":true,"openError":"","found":true,)x"
     R"x("versionText":" firmware version 2.3.0 (virtual \\xFF device)","accepted":true})x",
     {.oddVersionText = true}},
    {"OddPortName",
     {"ports", "--json"},
     0,
     Stream::Out,
     R"(  {"port":"tty\\xFF"})",
     {},
     LinkError::Ok,
     {"tty\xFF"}},
    // The window's import decides what a file holds.
    {"StringsInTheirSlots", {"show", "@/slots.qtb"}, 0, Stream::Out, "   3  \"hi\""},
    {"FourDataWords",
     {"show", "@/four.qtb"},
     0,
     Stream::Out,
     "   0  Keyboard        0x1 (1)          0x2 (2)          0x3 (3)          "},
#ifndef _WIN32  // Windows has no endless file to read
    // Never read more than a configuration can be.
    {"EndlessDevice",
     {"show", "/dev/zero"},
     1,
     Stream::Err,
     "tapperctl: /dev/zero holds more than 6001 bytes, more than any configuration file"},
#endif
    // diff exits as diff does; a folder is named as one.
    {"DiffEqual", {"diff", "@/same.qtb", "@/same.qtb"}, 0, Stream::Err, ""},
    {"DiffDifferent",
     {"diff", "@/same.qtb", "@/other.qtb"},
     1,
     Stream::Out,
     "pin 1 repeatDelay: 0 -> 250"},
    {"DiffMissing",
     {"diff", "@/same.qtb", "@/none.qtb"},
     2,
     Stream::Err,
     "tapperctl: cannot open @/none.qtb"},
    {"DiffFolder",
     {"diff", "@", "@/same.qtb"},
     2,
     Stream::Err,
     "tapperctl: @ is a directory: name a file"},
    {"ShowFolder", {"show", "@"}, 1, Stream::Err, "tapperctl: @ is a directory: name a file"},
    {"ReadIntoFolder",
     {"read", "-o", "@"},
     1,
     Stream::Err,
     "tapperctl: cannot write @: it is a directory; name a file"},
    // What the link knows about a port that cannot be used.
    {"NoSuchPort",
     {"show", "--port", "ttyV0"},
     1,
     Stream::Err,
     "tapperctl: there is no port ttyV0",
     {},
     LinkError::NoSuchPort},
    {"PortBusy",
     {"show", "--port", "ttyV0"},
     1,
     Stream::Err,
     "tapperctl: ttyV0 is in use by another program: close it and try again.",
     {},
     LinkError::PortBusy},
    {"NoPermission",
     {"show", "--port", "ttyV0"},
     1,
     Stream::Err,
     "tapperctl: no permission to open ttyV0. ",
     {},
     LinkError::PermissionDenied},
    {"NoPortsAtAll",
     {"show"},
     1,
     Stream::Err,
     "tapperctl: no serial ports found: plug the device in, or name its port with --port",
     {},
     LinkError::Ok,
     {}},
    {"SilentPort",
     {"show"},
     1,
     Stream::Err,
     "tapperctl: no Tapperdoon or Clunkel answered on ttyV0",
     {.silent = true}},
    // Old firmware: only the refusal, with the version found and the one needed.
    {"OldFirmware",
     {"show"},
     1,
     Stream::Err,
     "tapperctl: the device on ttyV0 has firmware 2.1.0, older than the 2.2.0 it needs: "
     "update its firmware, or try --skip-version-check",
     {.oldFirmware = true}},
};

class CommandCasesTest : public CtlFixture {
  protected:
    void SetUp() override {
        // A "@" left unreplaced names a file in the current folder: let that be the test's own,
        // never the tree the test was started from.
        std::filesystem::current_path(dir.path());
        writeBytes(deep, std::string(100000, '[') + std::string(100000, ']'));
        std::string counts = "{\"counts\": [1";
        for (int i = 0; i < 20000; ++i) {
            counts += ",1";
        }
        writeBytes(longArray, counts +
                                  "], \"lists\": [], \"pins\": [], \"strings\": [], "
                                  "\"keyboardLayout\": 0, \"buttonStatePollingInterval\": 0}");
        // What the window's import takes and the device's parser does not.
        writeBytes(slots, bytes({0xEE, 0,   0, 3, 0xA3, 0,    0xB2, 2, 3, 2,
                                 'h',  'i', 1, 1, 'x',  0xDF, 0,    0, 0, 0xEF}));
        writeBytes(fourWords,
                   bytes({0xEE, 1, 2,    4,    2,    1,    0,    2,    0,    3,    0,    4,
                          0,    5, 0xA3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xA3, 1}) +
                       std::string(14, '\x07') + bytes({0xB2, 0, 0xDF, 2, 0x10, 0x27, 0xEF}));
        ButtonConfig changed = virtualFactoryConfig();
        changed.pins[1].repeatDelay = 250;
        saveConfig(same, virtualFactoryConfig());
        saveConfig(other, changed);
    }

    void TearDown() override { std::filesystem::current_path(startFolder); }

    // The text with "@" replaced by the test's folder.
    std::string inFolder(std::string text) const {
        for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
            text.replace(at, 1, dir.path().string());
        }
        return text;
    }

    void check(const CommandCase& c) {
        SCOPED_TRACE(c.name);
        openError = c.openError;
        ports = c.ports;
        device = std::make_shared<VirtualDevice>();
        device->faults = c.faults;
        std::vector<std::string> args;
        std::transform(c.args.begin(), c.args.end(), std::back_inserter(args),
                       [this](const std::string& arg) { return inFolder(arg); });
        EXPECT_EQ(run(args), c.exitCode) << err.str();
        const std::string line = inFolder(c.line);
        if (line.empty()) {
            EXPECT_EQ(out.str() + err.str(), "");
            return;
        }
        if (c.stream == Stream::Err) {
            const auto lines = linesOf(err.str());
            ASSERT_EQ(lines.size(), 1u) << err.str();
            EXPECT_TRUE(lines.front().starts_with(line)) << lines.front();
            EXPECT_LT(lines.front().size(), 400u);
            return;
        }
        const auto lines = linesOf(out.str());
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& each) {
            return each.starts_with(line);
        })) << out.str();
        if (std::find(args.begin(), args.end(), "--json") != args.end()) {
            EXPECT_TRUE(Json::accept(out.str())) << out.str();
        }
    }

    const std::filesystem::path startFolder = std::filesystem::current_path();
    const std::string deep = dir.file("deep.json");
    const std::string longArray = dir.file("long.json");
    const std::string slots = dir.file("slots.qtb");
    const std::string fourWords = dir.file("four.qtb");
    const std::string same = dir.file("same.qtb");
    const std::string other = dir.file("other.qtb");
};

TEST_F(CommandCasesTest, EachFaultEndsWithItsExitCodeAndOneLine) {
    for (const CommandCase& c : commandCases) {
        check(c);
    }
}

TEST_F(CommandCasesTest, AFileIsReadByTheWindowsImportWithItsMessagesOnly) {
    ASSERT_EQ(run({"show", slots}), EXIT_OK) << err.str();
    EXPECT_NE(out.str().find("Strings: 4\n   1  \"x\"\n   3  \"hi\"\n"), std::string::npos)
        << out.str();
    writeBytes(dir.file("cut.qtb"), readBytes(same).substr(0, 40));
    EXPECT_EQ(run({"show", dir.file("cut.qtb")}), EXIT_FAILED);
    EXPECT_TRUE(log.has(LogLevel::ERROR, "No magic id $A3 (end of command lists) found"))
        << log.dump();
    EXPECT_FALSE(log.contains("Readconfig")) << log.dump();
}

TEST_F(CommandCasesTest, AHugeFileIsRefusedWithoutReadingItAll) {
    const std::string huge = dir.file("huge.qtb");
    writeBytes(huge, "");
    std::filesystem::resize_file(huge, std::uintmax_t{300} << 20);
    EXPECT_EQ(run({"show", huge}), EXIT_FAILED);
    EXPECT_EQ(err.str(), "tapperctl: " + huge +
                             " has 314572800 bytes, more than any configuration file (6001): "
                             "is it the right file?\n");
}

}  // namespace
