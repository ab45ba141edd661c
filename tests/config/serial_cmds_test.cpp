/*
 * Checks the text ConfigToSerialCmds builds from a ButtonConfig. It has section headers for
 * command lists, strings and pins, with one CRLF-ended line per entry in use. A string whose text
 * would end a serial command early gets a note line instead of its own line. A second form takes a
 * rendering function that turns a string's bytes into text plus an optional note.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "config/serial_cmds.h"

namespace {

constexpr const char* pinHeader = "-PHYSICAL PIN CONFIGURATION-------------------------\r\n";
constexpr const char* dashLine = "-----------------------------------------------\r\n\r\n";

// A default configuration lists no command or string lines, yet still lists a zeroed line for each
// of four pins.
TEST(SerialCmdsTest, NeverReadConfigurationListsOnlyHeadersAndPins) {
    const std::string want = std::string("-COMMAND LISTS-------------------------\r\n") + "\r\n" +
                             "-STRINGS-------------------------\r\n" + "\r\n\r\n" + pinHeader +
                             "@0,0,0,0,0,0,0,0,0; \r\n" + "@1,0,0,0,0,0,0,0,0; \r\n" +
                             "@2,0,0,0,0,0,0,0,0; \r\n" + "@3,0,0,0,0,0,0,0,0; \r\n" + dashLine;
    EXPECT_EQ(ConfigToSerialCmds(ButtonConfig{}), want);
}

// Only entries within the counts and with a nonzero command appear. lists[0][1] has command 0, and
// lists[8][0], lists[0][8] and str5 lie past the counts, so none of them is listed; empty strings
// are skipped too. Data words are written in uppercase hex with 0x, and the pin line leaves out
// the pin's eighth field, 123456.
TEST(SerialCmdsTest, ListsEveryKindOfLine) {
    ButtonConfig cfg;
    cfg.btnPinsCnt = 1;
    cfg.strLst_Count = 5;
    cfg.lists[2][3] = Action{5, {32768, 0, 31}};
    cfg.lists[0][1] = Action{0, {1, 2, 3}};
    cfg.lists[7][7] = Action{255, {0xFFFF, 10, 0xABCD}};
    cfg.lists[8][0] = Action{1, {1, 1, 1}};
    cfg.lists[0][8] = Action{1, {1, 1, 1}};
    cfg.strings[4] = "Hello";
    cfg.strings[1] = "a=b \"c\"";
    cfg.strings[5] = "beyond";
    cfg.pins[0] = BtnPin{18, 2, 1, 1, -1, 0, 500, 123456, 400};
    cfg.pins[1] = BtnPin{5, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::string want = std::string("-COMMAND LISTS-------------------------\r\n") +
                             "2,3,5,0x8000,0x0,0x1F; \r\n" + "7,7,255,0xFFFF,0xA,0xABCD; \r\n" +
                             "\r\n" + "-STRINGS-------------------------\r\n" +
                             "str1=a=b \"c\";\r\n" + "str4=Hello;\r\n" + "\r\n\r\n" + pinHeader +
                             "@0,18,2,1,1,-1,0,500,400; \r\n" + dashLine;
    EXPECT_EQ(ConfigToSerialCmds(cfg), want);
}

// DATA_COUNT decides how many of the three data words follow the command; at 0 the line stops
// after the command number.
TEST(SerialCmdsTest, CommandLinesCarryDataCountWords) {
    ButtonConfig cfg;
    cfg.lists[0][0] = Action{2, {0x41, 0x8000, 7}};
    const struct {
        std::uint8_t dataCount;
        const char* line;
    } cases[] = {
        {3, "0,0,2,0x41,0x8000,0x7; \r\n"}, {2, "0,0,2,0x41,0x8000; \r\n"}, {0, "0,0,2; \r\n"}};
    for (const auto& c : cases) {
        cfg.DATA_COUNT = c.dataCount;
        EXPECT_NE(ConfigToSerialCmds(cfg).find(std::string("\r\n") + c.line), std::string::npos)
            << int{c.dataCount};
    }
}

// Each text holds a semicolon, CR or LF. The listing must name str6 in a note line but never show
// its text or a str6= line.
TEST(SerialCmdsTest, StringsThatWouldEndTheCommandEarlyAreNamedNotListed) {
    const char* unsafe[] = {"x;factory;", "line\r\nbreak", "a\nb", "a\rb", "semi;"};
    for (const char* text : unsafe) {
        ButtonConfig cfg;
        cfg.strings[6] = text;
        const std::string listing = ConfigToSerialCmds(cfg);
        const std::string line =
            "-str6 NOT LISTED: its text holds a semicolon or a line break, which would end the "
            "command early\r\n";
        EXPECT_NE(listing.find("-STRINGS-------------------------\r\n" + line), std::string::npos)
            << text;
        EXPECT_EQ(listing.find(text), std::string::npos) << text;
        EXPECT_EQ(listing.find("str6="), std::string::npos) << text;
    }
}

// A rendering that writes every byte in hex, noting strings that hold an "x".
RenderedString hexRendering(std::string_view bytes) {
    // Two uppercase hex digits per byte, so "ab" becomes 6162.
    std::string text;
    for (const char c : bytes) {
        text += fmt::format("{:02X}", static_cast<unsigned char>(c));
    }
    return {text, bytes.find('x') == std::string_view::npos ? "" : "holds an x"};
}

// The semicolon and line-break check looks at the original bytes, not the rendering, so str2 and
// str3 are still refused although their hex holds neither. A nonempty note is written as a "-strN"
// line before the string's own line.
TEST(SerialCmdsTest, RenderedStringsAreCheckedByTheirBytesAndCarryTheirNote) {
    ButtonConfig cfg;
    cfg.strLst_Count = 4;
    // Moved in whole: GCC 12 at -O3 takes assigning a literal over the default string for a read
    // of uninitialised bytes (-Wmaybe-uninitialized), wrongly.
    cfg.strings[0] = std::string("ab");
    cfg.strings[1] = std::string("xy");
    cfg.strings[2] = std::string("a\rb");
    cfg.strings[3] = std::string("a;b");
    const std::string listing = ConfigToSerialCmds(cfg, hexRendering);
    const std::string notListed =
        " NOT LISTED: its text holds a semicolon or a line break, which would end the command "
        "early\r\n";
    EXPECT_NE(listing.find("-STRINGS-------------------------\r\nstr0=6162;\r\n-str1 holds an "
                           "x\r\nstr1=7879;\r\n-str2" +
                           notListed + "-str3" + notListed + "\r\n\r\n"),
              std::string::npos)
        << listing;
}

// With 16 lists of 16 actions, 6 pins and every string filled, every LF must follow a CR and the
// listing must end with a blank line. The last list entry, str15 and pin 5 show that nothing was
// cut off.
TEST(SerialCmdsTest, EveryLineEndsWithCrLf) {
    ButtonConfig cfg;
    cfg.ACTLIST_COUNT = 16;
    cfg.ACTION_COUNT = 16;
    cfg.btnPinsCnt = 6;
    for (auto& list : cfg.lists) {
        list.fill(Action{9, {1, 2, 3}});
    }
    cfg.strings.fill("text");
    const std::string listing = ConfigToSerialCmds(cfg);
    for (std::size_t i = 0; i < listing.size(); ++i) {
        if (listing[i] == '\n') {
            ASSERT_GT(i, 0U);
            EXPECT_EQ(listing[i - 1], '\r') << i;
        }
    }
    EXPECT_TRUE(listing.ends_with("\r\n\r\n"));
    EXPECT_NE(listing.find("15,15,9,0x1,0x2,0x3; \r\n"), std::string::npos);
    EXPECT_NE(listing.find("str15=text;\r\n"), std::string::npos);
    EXPECT_NE(listing.find("@5,"), std::string::npos);
}

}  // namespace
