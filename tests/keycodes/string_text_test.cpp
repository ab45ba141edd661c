#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "config/button_config.h"
#include "config/serial_cmds.h"
#include "keycodes/serial_listing.h"
#include "keycodes/string_keys.h"
#include "keycodes/string_text.h"

namespace {

// The three tables, the first value without one, and values far from them.
constexpr std::array<std::uint8_t, 6> LAYOUTS = {0, 1, 2, 3, 200, 255};

// All 256 byte values in ascending order, NUL included, as one string.
std::string allByteValues() {
    std::string bytes;
    for (int c = 0; c < 256; ++c) {
        bytes += static_cast<char>(c);
    }
    return bytes;
}

// Random strings weighted towards the bytes escapes are made of, so that a text form that
// confused a backslash, "x" or hex digits with an escape would show.
std::vector<std::string> randomStrings(std::size_t count) {
    // A fixed seed, so a failing random string turns up again on every run.
    std::mt19937 random(20240611);
    const std::string tricky = "\\x0Ff;";
    // Lengths run from 0 up to STRING_LENGTH_MAX inclusive, so both empty and full strings can
    // occur.
    std::uniform_int_distribution<int> length(0, static_cast<int>(STRING_LENGTH_MAX));
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<std::size_t> trickyByte(0, tricky.size() - 1);
    std::vector<std::string> strings;
    for (std::size_t i = 0; i < count; ++i) {
        std::string bytes;
        for (int n = length(random); n > 0; --n) {
            // About one byte in four (below 64 of 256) is drawn from the escape characters.
            bytes += anyByte(random) < 64 ? tricky[trickyByte(random)]
                                          : static_cast<char>(anyByte(random));
        }
        strings.push_back(bytes);
    }
    return strings;
}

void expectRoundTrip(const std::string& bytes, std::uint8_t layout) {
    // The text must type back to exactly the original bytes, with nothing refused, or the round
    // trip fails.
    const std::string text = stringText(bytes, layout);
    const StringBytes back = stringBytes(text, layout);
    EXPECT_EQ(back.bytes, bytes) << "layout " << int{layout} << ", text " << text;
    EXPECT_TRUE(back.refused.empty()) << "layout " << int{layout} << ", text " << text;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // ASSERT ends the check at the first control byte, since one is enough to show the text is
        // not printable.
        ASSERT_TRUE(u >= 0x20 && u != 0x7F) << "control byte in " << text;
    }
}

struct TextCase {
    std::uint8_t layout;
    std::string bytes;
    std::string text;
};

struct TypedCase {
    std::uint8_t layout;
    std::string text;
    std::string bytes;
    std::vector<std::string> refused;
};

// A configuration on layout 1 holding `strings`.
ButtonConfig layoutOneStrings(const std::vector<std::string>& strings) {
    // The count is set from the vector's size, and the strings fill the first slots in order.
    ButtonConfig cfg;
    cfg.strLst_Count = static_cast<std::uint8_t>(strings.size());
    cfg.keyboardLayout = 1;
    std::copy(strings.begin(), strings.end(), cfg.strings.begin());
    return cfg;
}

}  // namespace

TEST(StringText, EveryByteAndRandomStringsSurviveTheRoundTripOnEveryLayout) {
    const std::vector<std::string> strings = randomStrings(300);
    for (const std::uint8_t layout : LAYOUTS) {
        for (int c = 0; c < 256; ++c) {
            expectRoundTrip(std::string(1, static_cast<char>(c)), layout);
        }
        expectRoundTrip(allByteValues(), layout);
        for (const std::string& bytes : strings) {
            expectRoundTrip(bytes, layout);
        }
    }
}

TEST(StringText, ShowsWhatTheLayoutTypesAndEscapesTheRest) {
    // Worked: ü and ß are FC DF on layout 1 but 81 E1 on layout 0, and layouts 2 and 3 escape
    // them. On layout 1, 0x96 types the same "-" as 0x2D, so it is escaped; that way typing "-"
    // back gives only the lower byte. A backslash is always doubled, and control bytes are escaped
    // on every layout.
    const TextCase cases[] = {
        {1, "\x47\x72\xFC\xDF\x65", "Grüße"},
        {0, "\x47\x72\x81\xE1\x65", "Grüße"},
        {2, "\x47\x72\xFC\xDF\x65", "Gr\\xFC\\xDFe"},
        {3, "\x47\x72\xFC\xDF\x65", "Gr\\xFC\\xDFe"},
        {1, "\x80\xA7\xB0\xB5", "€§°µ"},
        {0, "\x80\xA7\xF5\xE6", "\\x80°§µ"},
        // Comma, blank and bar keep their character although the table names them otherwise.
        {0, ", ;|", ", ;|"},
        // A byte that types the same character as a lower byte is escaped.
        {1, "-\x96^\x88<\x8B~\x98>\x9B|\xA6", "-\\x96^\\x88<\\x8B~\\x98>\\x9B|\\xA6"},
        {0, "-\x96", "-\\x96"},
        {2, "a\\b\\x41", "a\\\\b\\\\x41"},
        {200, "\\", "\\\\"},
        {2, std::string("\0\t\r\n\x1B\x7F", 6), "\\x00\\x09\\x0D\\x0A\\x1B\\x7F"},
        {1, std::string("\0\t\r\n\x1B\x7F", 6), "\\x00\\x09\\x0D\\x0A\\x1B\\x7F"},
        {255, "~\x80\xFF", "~\\x80\\xFF"},
        {2, "", ""},
    };
    for (const auto& c : cases) {
        // The layout is streamed as an int so it prints as a number, not as a character.
        EXPECT_EQ(stringText(c.bytes, c.layout), c.text) << "layout " << int{c.layout};
    }
}

TEST(StringText, TypedTextsGiveTheBytesTheLayoutTypesThemWith) {
    // Characters a layout cannot type are refused once each, in the order first seen ("ÜüÜü"
    // refuses "Ü" and "ü"). Hex digits may be either case. An unknown escape such as "\t" and a
    // trailing lone backslash are refused; "\x4g" refuses only "\x" and keeps "4g". A raw tab and
    // invalid UTF-8 are refused, the latter as the replacement character.
    const TypedCase cases[] = {
        {1, "Grüße", "\x47\x72\xFC\xDF\x65", {}},
        {0, "Grüße", "\x47\x72\x81\xE1\x65", {}},
        {2, "Grüße", "Gre", {"ü", "ß"}},
        {0, "5 €", "5 ", {"€"}},
        {1, "5 €", "5 \x80", {}},
        {1, "²³", "\xB2\xB3", {}},
        {0, "²³", "\xFD\xFC", {}},
        {1, "日本語", "", {"日", "本", "語"}},
        {7, "Über", "ber", {"Ü"}},
        {2, "ÜüÜü", "", {"Ü", "ü"}},
        {2, "-", "-", {}},
        {1, "|", "|", {}},
        {2,
         "a\\xfc\\xFCb",
         "a\xFC\xFC"
         "b",
         {}},
        {2, "\\x00\\\\", std::string("\0\\", 2), {}},
        {2, "C:\\temp\\", "C:emp", {"\\t", "\\"}},
        {2, "\\x4g", "4g", {"\\x"}},
        {2, "\\xü", "", {"\\x", "ü"}},
        {2, "\\ü", "", {"\\ü"}},
        {2, "tab\tstop", "tabstop", {"\t"}},
        {2, "a\x80z", "az", {"\xEF\xBF\xBD"}},
    };
    for (const auto& c : cases) {
        const StringBytes typed = stringBytes(c.text, c.layout);
        EXPECT_EQ(typed.bytes, c.bytes) << c.text << " on layout " << int{c.layout};
        EXPECT_EQ(typed.refused, c.refused) << c.text << " on layout " << int{c.layout};
    }
}

TEST(StringKeys, NamesTheKeysTheDevicePressesWithTheirModifiers) {
    // Capital letters carry SHIFT+ and AltGr characters ALTGR+. Bytes with no key appear in
    // brackets as "[\xHH: no key]". An unknown layout gives one sentence instead of key names.
    const TextCase cases[] = {
        {1, "\x47\x72\xFC\xDF\x65", "SHIFT+G r ü ß e"},
        {0, "\x47\x72\x81\xE1\x65", "SHIFT+G r ü ß e"},
        {0, "@,|", "ALTGR+@ , ALTGR+|"},
        {2, "a b\r", "a [Space] b [CR CarriageReturn]"},
        {1, "\x80\xA6", "ALTGR+€ ALTGR+|"},
        {2,
         "\x80"
         "a\xFF",
         "[\\x80: no key] a [\\xFF: no key]"},
        {2, "", ""},
        {9, "a", "layout 9 has no key table: which keys the device presses is unknown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stringKeysText(c.bytes, c.layout), c.text) << "layout " << int{c.layout};
    }
    // The length is shown against a limit of 255 bytes.
    EXPECT_EQ(stringLengthText(5), "5 / 255 bytes");
}

TEST(SerialCommandListing, WritesStringsInTheLayoutsTextForm) {
    const ButtonConfig cfg =
        layoutOneStrings({"\x47\x72\xFC\xDF\x65", "\x1B[2J\x07", "a;b", "line\r\n", "plain"});
    const std::string listing = serialCommandListing(cfg);
    EXPECT_NE(listing.find("\r\nstr0=Grüße;\r\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("\r\nstr1=\\x1B[2J\\x07;\r\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("\r\n-str2 NOT LISTED"), std::string::npos) << listing;
    // The program's terminal would send CR and LF as bytes, which end the command too.
    EXPECT_NE(listing.find("\r\n-str3 NOT LISTED"), std::string::npos) << listing;
    EXPECT_NE(listing.find("\r\nstr4=plain;\r\n"), std::string::npos) << listing;
}

TEST(SerialCommandListing, SaysItIsForThisProgramsTerminalAndMarksWhatOnlyItSends) {
    const ButtonConfig cfg =
        layoutOneStrings({"\x47\x72\xFC\xDF\x65", "plain ASCII", "C:\\", "\t"});
    const std::string listing = serialCommandListing(cfg);
    EXPECT_TRUE(listing.starts_with(
        "-FOR THIS PROGRAM'S SERIAL TERMINAL (\"Show serial terminal\", or tapperctl send)---"))
        << listing;
    // The header names the layout by number and constant and says how the terminal turns
    // characters and escapes into bytes.
    EXPECT_NE(
        listing.find("\r\n-Strings are written as layout 1 (GERMAN_KEYB_LAYOUT_WINDOWS_CP1252 "
                     "\"l1\") types them, and that terminal sends each character as the "
                     "byte the layout types it with, each escape as the byte it stands "
                     "for.\r\n-COMMAND LISTS---"),
        std::string::npos)
        << listing;
    const std::string note =
        "NEEDS THIS PROGRAM'S TERMINAL: a plain terminal would send other "
        "bytes for the line below";
    EXPECT_EQ(PLAIN_TERMINAL_NOTE, note);
    // Every string whose text differs from its raw bytes gets the note line before it. Escaped
    // backslashes and control bytes count as differences, so "C:\" and a tab are marked, while
    // "plain ASCII" is not.
    EXPECT_NE(listing.find("\r\n-str0 " + note + "\r\nstr0=Grüße;\r\nstr1=plain ASCII;\r\n-str2 " +
                           note + "\r\nstr2=C:\\\\;\r\n-str3 " + note + "\r\nstr3=\\x09;\r\n"),
              std::string::npos)
        << listing;
    // Past the header, the listing must equal the device's own listing rendered with layout-1
    // texts. The note is attached exactly where the text differs from the bytes.
    EXPECT_EQ(listing.substr(listing.find("-COMMAND LISTS")),
              ConfigToSerialCmds(
                  cfg,
                  [&note](auto b) {
                      return RenderedString{stringText(b, 1), stringText(b, 1) == b ? "" : note};
                  }))
        << "the rest is the device's listing, strings in the layout's form";
}

// Pasted into a terminal, the listing's own lines must neither end a command nor start an
// escape, on any layout.
TEST(SerialCommandListing, ItsOwnLinesHoldNoSemicolonAndNoBackslash) {
    // The string ";" and a non-ASCII byte go into every layout's listing, to tempt the listing's
    // comment lines into holding them.
    for (const std::uint8_t layout : LAYOUTS) {
        ButtonConfig cfg;
        cfg.keyboardLayout = layout;
        cfg.strings[0] = "a;b";
        cfg.strings[1] = "\xFC";
        const std::string listing = serialCommandListing(cfg);
        // Lines are split on CRLF. Text after the last CRLF is not checked.
        std::size_t start = 0;
        for (std::size_t end; (end = listing.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            const std::string line = listing.substr(start, end - start);
            // Only lines starting with "-" are checked, since the listing's own comments start
            // that way while strN= lines may hold escapes.
            if (line.starts_with('-')) {
                EXPECT_EQ(line.find_first_of(";\\"), std::string::npos) << line;
            }
        }
    }
}
