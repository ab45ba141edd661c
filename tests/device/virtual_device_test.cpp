/*
 * Drives VirtualDevice directly: exchange feeds bytes with receive and collects whatever the
 * device answered with takeOutput. The tests cover the banner, the read answer's layout and a
 * write fed one byte at a time. They also cover text commands from a listing, refused commands,
 * the printed configuration and the faults switches. Written changes reach working memory; flash
 * changes only with "s;".
 */
#include <gtest/gtest.h>

#include "config/config_string.h"
#include "device/discovery.h"
#include "device/virtual_device.h"
#include "device_doubles.h"

namespace {
class VirtualDeviceTest : public ::testing::Test {
  protected:
    // Returns only the answer to these bytes, since takeOutput takes what the device had queued.
    std::string exchange(std::string_view bytes) {
        device.receive(bytes);
        return device.takeOutput();
    }
    LogCapture log;
    VirtualDevice device;
};

TEST_F(VirtualDeviceTest, BannerNamesCompanyVersionAndSaysItIsVirtual) {
    const std::string answer = exchange("h;");
    EXPECT_NE(answer.find(std::string(COMPANY_STRING) + " firmware version 2.3.0"),
              std::string::npos);
    EXPECT_NE(answer.find("VIRTUAL DEVICE"), std::string::npos);
    EXPECT_TRUE(answer.ends_with("\r\n"));
}

// The answer is the echo "o;\r\n" (4 bytes), then the working configuration string, then exactly 7
// more bytes.
TEST_F(VirtualDeviceTest, ReadAnswerIsEchoStringAndSevenBytes) {
    const std::string answer = exchange("o;");
    const std::string& configStr = device.workingConfigStr();
    EXPECT_EQ(answer.substr(0, 4), "o;\r\n");
    EXPECT_EQ(answer.substr(4, configStr.size()), configStr);
    EXPECT_EQ(answer.size(), 4 + configStr.size() + 7);
    EXPECT_GT(answer.size(), 500u);
}

// Feeding one byte per receive means the device must gather the string across pieces after "i;"
// and still find its true end.
TEST_F(VirtualDeviceTest, WriteInPiecesReachesWorkingMemoryOnly) {
    ButtonConfig cfg;
    cfg.strings[1] = "abc;def";  // a ";" inside the string must not end it
    cfg.lists[0][0] = Action{3, {0x3B3B, 0xEFEF, 0}};
    const std::string configStr = getConfigStr(cfg);
    device.receive("i;");
    for (char c : configStr) {
        device.receive(std::string_view(&c, 1));
    }
    EXPECT_EQ(device.workingConfigStr(), configStr);
    EXPECT_NE(device.flash().strings[1], "abc;def");
    exchange("s;");
    EXPECT_EQ(device.flash().strings[1], "abc;def");
}

// Headings, blank lines and a trailing blank after ";" are accepted, and each command line sets
// its list entry, string or pin.
TEST_F(VirtualDeviceTest, TextCommandsOfTheListingSetWhatTheyDescribe) {
    exchange(
        "-COMMAND LISTS-------------------------\r\n2,3,5,0x8000,0x0,0x1F; \r\n\r\n"
        "-STRINGS-------------------------\r\nstr4=Hello; \r\n"
        "-PHYSICAL PIN CONFIGURATION-------------------------\r\n"
        "@0,18,2,1,1,-1,0,500,400; \r\n");
    const ButtonConfig cfg = device.workingMemory();
    EXPECT_EQ(cfg.lists[2][3], (Action{5, {0x8000, 0, 0x1F}}));
    EXPECT_EQ(cfg.strings[4], "Hello");
    EXPECT_EQ(cfg.pins[0], (BtnPin{18, 2, 1, 1, -1, 0, 500, 0, 400}));
}

// Each out-of-range index, short command, value above 65535 or unknown command answers with
// "error", and the configuration stays exactly as before.
TEST_F(VirtualDeviceTest, BadCommandsAreRefusedAndChangeNothing) {
    const std::string before = device.workingConfigStr();
    for (const char* bad : {"16,0,1,0x0;", "0,0;", "str16=x;", "@6,1,1,1,1,1,1,1,1;", "cli=16;",
                            "bsp=65536;", "bogus;"}) {
        EXPECT_NE(exchange(bad).find("error"), std::string::npos) << bad;
    }
    EXPECT_EQ(device.workingConfigStr(), before);
}

TEST_F(VirtualDeviceTest, PrintListsTheConfigurationAsSerialCommands) {
    exchange("2,3,5,0x8000,0x0,0x1F;");
    const std::string answer = exchange("?;");
    EXPECT_TRUE(answer.starts_with("?;\r\n-COMMAND LISTS-"));
    EXPECT_NE(answer.find("2,3,5,0x8000,0x0,0x1F; \r\n"), std::string::npos);
    EXPECT_NE(answer.find("str0=Hello from the virtual Tapperdoon;\r\n"), std::string::npos);
}

// Faults switch on one by one. With silent on the device answers nothing, and with slowPieces on a
// long answer comes out one VIRTUAL_PIECE_SIZE piece per takeOutput.
TEST_F(VirtualDeviceTest, FaultsChangeTheAnswers) {
    device.faults.wrongCompanyString = true;
    device.faults.oldFirmware = true;
    const std::string answer = exchange("h;");
    EXPECT_EQ(answer.find(COMPANY_STRING), std::string::npos);
    EXPECT_NE(answer.find("version 2.1.0"), std::string::npos);
    device.faults.silent = true;
    EXPECT_EQ(exchange("h;"), "");
    device.faults.silent = false;
    device.faults.slowPieces = true;
    EXPECT_EQ(exchange("o;").size(), VIRTUAL_PIECE_SIZE);
}

}  // namespace
