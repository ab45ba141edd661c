/*
 * Tests LayoutTerminalEncoding, which turns typed terminal lines into device bytes and received
 * bytes into text, following the keyboard layout its callback returns. A typed line either becomes
 * bytes or comes back with a refusal text naming what cannot be typed. Received bytes read as
 * stringText shows them for that layout.
 */
#include "editor/layout_terminal_encoding.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "keycodes/string_refusal.h"
#include "keycodes/string_text.h"

namespace {

// The three tables, the first value without one, and values far from them.
constexpr std::array<std::uint8_t, 6> LAYOUTS = {0, 1, 2, 3, 200, 255};

// The layout is captured by value, so this encoding always answers the same layout.
LayoutTerminalEncoding on(std::uint8_t layout) {
    return LayoutTerminalEncoding([layout] { return layout; });
}

// bytes is checked only when refusal is empty.
struct LineCase {
    std::uint8_t layout;
    std::string line;
    std::string bytes;
    std::string refusal;
};

}  // namespace

TEST(LayoutTerminalEncoding, TypesALineAsTheStringsGridTakesIt) {
    const LineCase cases[] = {
        {1, "str3=Grüße;", "str3=\x47\x72\xFC\xDF\x65;", ""},
        {0, "str3=Grüße;", "str3=\x47\x72\x81\xE1\x65;", ""},
        {2, "str3=\\xFC\\\\;", "str3=\xFC\\;", ""},
        {200, "cli=2; @0,18,2,1,1,-1,0,500,400; ", "cli=2; @0,18,2,1,1,-1,0,500,400; ", ""},
        {2, "str3=Grüße;", "",
         "\"ü\", \"ß\" cannot be typed on layout 2 (ENGLISH_KEYB_LAYOUT \"l2\" (default)). \\xNN "
         "writes any byte (NN: two hex digits), \\\\ a backslash."},
        {1, "str1=C:\\temp;", "", stringRefusalText({"\\t"}, 1)},
        {1, "日本", "", stringRefusalText({"日", "本"}, 1)},
    };
    for (const auto& c : cases) {
        const EncodedLine line = on(c.layout).lineBytes(c.line);
        EXPECT_EQ(line.refusal, c.refusal) << c.line << " on layout " << int{c.layout};
        if (c.refusal.empty()) {
            EXPECT_EQ(line.bytes, c.bytes) << c.line << " on layout " << int{c.layout};
        }
    }
}

// Commands and the listing's own lines are printable ASCII without a backslash; no layout may
// change them on their way.
TEST(LayoutTerminalEncoding, PrintableAsciiButTheBackslashGoesOutAsItselfOnEveryLayout) {
    for (const std::uint8_t layout : LAYOUTS) {
        for (char c = 0x20; c < 0x7F; ++c) {
            // The backslash is typed doubled, since a single one starts an escape.
            const std::string typed = c == '\\' ? "\\\\" : std::string(1, c);
            const EncodedLine line = on(layout).lineBytes(typed);
            EXPECT_EQ(line.bytes, std::string(1, c)) << "layout " << int{layout};
            EXPECT_TRUE(line.refusal.empty()) << "layout " << int{layout};
        }
    }
}

TEST(LayoutTerminalEncoding, ShowsReceivedBytesAsTheStringsGridShowsThem) {
    EXPECT_EQ(on(1).lineText("str3=\x47\x72\xFC\xDF\x65;"), "str3=Grüße;");
    EXPECT_EQ(on(2).lineText("str3=\x47\x72\xFC\xDF\x65;"), "str3=Gr\\xFC\\xDFe;");
    // A received backslash shows doubled and a tab shows as a hex escape, so typing the text back
    // gives the same bytes.
    EXPECT_EQ(on(2).lineText("C:\\\t"), "C:\\\\\\x09");
    std::string all;
    // All 256 byte values, compared on each layout with what stringText shows.
    for (int c = 0; c < 256; ++c) {
        all += static_cast<char>(c);
    }
    for (const std::uint8_t layout : LAYOUTS) {
        EXPECT_EQ(on(layout).lineText(all), stringText(all, layout)) << int{layout};
    }
}

TEST(LayoutTerminalEncoding, AsksForTheLayoutAtEveryUse) {
    std::uint8_t layout = 1;
    // The layout is captured by reference, so changing the variable changes the next answer
    // without a new encoding.
    const LayoutTerminalEncoding encoding([&layout] { return layout; });
    EXPECT_EQ(encoding.lineBytes("ü").bytes, "\xFC");
    EXPECT_EQ(encoding.lineText("\x81"), "\\x81");
    layout = 0;
    EXPECT_EQ(encoding.lineBytes("ü").bytes, "\x81");
    EXPECT_EQ(encoding.lineText("\x81"), "ü");
}
