/*
 * Checks the text names given to keyboard, system and consumer codes, to single characters under a
 * keyboard layout, and to HID usages. Layouts are chosen through the keyboardLayout field of a
 * ButtonConfig built by withLayout, and expected names of table entries are padded with the same
 * widths the naming code uses. Release bits, unknown codes and layouts without a table are
 * covered, as is the UTF-8 form of characters that have no layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "keycodes/key_code_names.h"
#include "name_padding.h"

namespace {

// Layout numbers stored in ButtonConfig::keyboardLayout; NO_LAYOUT and 255 select no table, so
// characters then name themselves.
constexpr std::uint8_t CP850 = 0;
constexpr std::uint8_t CP1252 = 1;
constexpr std::uint8_t ENGLISH = 2;
constexpr std::uint8_t NO_LAYOUT = 3;

struct CodeCase {
    std::uint16_t code;
    std::uint8_t layout;
    std::string expected;
};

struct HidCodeCase {
    std::uint16_t code;
    std::string expected;
};

ButtonConfig withLayout(std::uint8_t layout) {
    ButtonConfig config;
    config.keyboardLayout = layout;
    return config;
}

// Table names come back padded to a fixed width per kind, so expectations are built with the same
// padding and widths.
std::string ext(std::string_view name) {
    return padded(name, EXT_NAME_WIDTH);
}
std::string sys(std::string_view name) {
    return padded(name, SYSTEM_NAME_WIDTH);
}
std::string consumer(std::string_view name) {
    return padded(name, CONSUMER_NAME_WIDTH);
}

}  // namespace

TEST(KeyboardCodeName, NamesFlagsExtendedRawAndCharacterCodes) {
    // Bit 0x8000 alone names RELEASE_ALL_KEYS and otherwise appends "(RELEASE)". Bare codes below
    // 0x100 are characters of the chosen layout, 0x4000 codes name a usage (a|A, or a padded key
    // name such as KEY_RETURN), 0x2000 codes a padded modifier. Codes like 0x0100, 0x1FFF, 0x2008
    // or 0x40E1 name nothing, so 0x8100 yields only the suffix.
    const CodeCase cases[] = {
        {0x0000, ENGLISH, ""},
        {0x8000, ENGLISH, "RELEASE_ALL_KEYS"},
        {0x0061, ENGLISH, "ASCII: a"},
        {0x8061, ENGLISH, "ASCII: a(RELEASE)"},
        {0x002C, ENGLISH, "ASCII: ;"},
        {0x007C, CP850, "ASCII:  OR "},
        {0x000D, CP850, "ASCII: Carriage Return/ENTER"},
        {0x000D, ENGLISH, "ASCII: CR CarriageReturn"},
        {0x0080, ENGLISH, "ASCII: \u0080"},
        {0x0080, CP1252, "ASCII: €"},
        {0x0081, CP850, "ASCII: ü"},
        {0x00E4, NO_LAYOUT, "ASCII: ä"},
        {0x4004, ENGLISH, "a|A"},
        {0xC004, ENGLISH, "a|A(RELEASE)"},
        {0x4035, ENGLISH, "`|~"},
        {0x4031, ENGLISH, "\\||"},
        {0x4028, ENGLISH, ext("KEY_RETURN")},
        {0x402A, ENGLISH, ext("KEY_BACKSPACE")},
        {0x2003, ENGLISH, ext("KEY_LEFT_GUI")},
        {0xA000, ENGLISH, ext("KEY_LEFT_CTRL") + "(RELEASE)"},
        {0x2006, ENGLISH, ext("KEY_RIGHT_ALT")},
        {0x40E1, ENGLISH, ""},
        {0x4087, ENGLISH, ""},
        {0x2008, ENGLISH, ""},
        {0x0100, ENGLISH, ""},
        {0x1FFF, ENGLISH, ""},
        {0x8100, ENGLISH, "(RELEASE)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyboardCodeName(c.code, withLayout(c.layout)), c.expected)
            << std::hex << c.code << " layout " << int{c.layout};
    }
}

// The layout is read from the configuration at each call, so changing keyboardLayout between calls
// changes the name given to 0x0009.
TEST(KeyboardCodeName, FollowsTheLayoutOfTheConfigurationAtEachCall) {
    ButtonConfig config = withLayout(CP850);
    EXPECT_EQ(keyboardCodeName(0x0009, config), "ASCII: TABULATOR");
    config.keyboardLayout = ENGLISH;
    EXPECT_EQ(keyboardCodeName(0x0009, config), "ASCII: TAB Tabulator");
}

TEST(SystemCodeName, NamesTheFirstRowOrTheUnknownCode) {
    // Bit 0x2000 is ignored here: 0x2082 names the same as 0x0082, and 0x2000 alone names nothing.
    // An unknown code is written as UNKNOWN_HIDSYSCODE with its decimal value, so 0x0099 gives
    // 153, before any release suffix.
    const HidCodeCase cases[] = {
        {0x0000, ""},
        {0x8000, "RELEASE_ALL_KEYS"},
        {0x0081, sys("HID_SYSTEM_POWER_DOWN")},
        {0x0082, sys("HID_SYSTEM_SLEEP")},
        {0x00B7, sys("HID_SYSTEM_DISPLAY_LCD_AUTOSCALE")},
        {0x0099, "UNKNOWN_HIDSYSCODE 153"},
        {0x0100, "UNKNOWN_HIDSYSCODE 256"},
        {0x8082, sys("HID_SYSTEM_SLEEP") + "(RELEASE)"},
        {0x2082, sys("HID_SYSTEM_SLEEP")},
        {0xA082, sys("HID_SYSTEM_SLEEP") + "(RELEASE)"},
        {0x8099, "UNKNOWN_HIDSYSCODE 153(RELEASE)"},
        {0x2000, ""},
        {0xA000, "(RELEASE)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(systemCodeName(c.code), c.expected) << std::hex << c.code;
    }
}

TEST(ConsumerCodeName, NamesTheFirstRowOrTheUnknownCode) {
    // The same rules hold for consumer codes, including the UNKNOWN_HIDSYSCODE text; 0x00B0 and
    // 0x00B1 give different rows' names.
    const HidCodeCase cases[] = {
        {0x0000, ""},
        {0x8000, "RELEASE_ALL_KEYS"},
        {0x00B6, consumer("MEDIA_PREVIOUS")},
        {0x00B0, consumer("MEDIA_PAUSE")},
        {0x00B1, consumer("HID_CONSUMER_PAUSE")},
        {0x00E2, consumer("MEDIA_VOLUME_MUTE")},
        {0x029C, consumer("HID_CONSUMER_AC_DISTRIBUTE_VERTICALLY")},
        {0x0001, "UNKNOWN_HIDSYSCODE 1"},
        {0x029D, "UNKNOWN_HIDSYSCODE 669"},
        {0x80B6, consumer("MEDIA_PREVIOUS") + "(RELEASE)"},
        {0x20B6, consumer("MEDIA_PREVIOUS")},
        {0x8001, "UNKNOWN_HIDSYSCODE 1(RELEASE)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(consumerCodeName(c.code), c.expected) << std::hex << c.code;
    }
}

TEST(LayoutCharName, NamesFromTheSelectedLayoutOrTheCharacterItself) {
    // Tables may name one code differently (4 is EOT9 under CP850, EOT under ENGLISH). A layout
    // number without a table, such as 255, gives the character itself, so code 0 under NO_LAYOUT
    // is a one-byte string holding NUL.
    const CodeCase cases[] = {
        {32, ENGLISH, "Space"}, {44, CP850, ";"},      {124, CP1252, " OR "},
        {4, CP850, "EOT9"},     {4, ENGLISH, "EOT"},   {16, CP1252, "DEL"},
        {127, ENGLISH, "DEL"},  {0, ENGLISH, "NUL"},   {253, CP850, "²"},
        {166, CP1252, " OR "},  {200, ENGLISH, "È"},   {129, CP1252, "\u0081"},
        {65, 255, "A"},         {10, NO_LAYOUT, "\n"}, {0, NO_LAYOUT, std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layoutCharName(static_cast<std::uint8_t>(c.code), withLayout(c.layout)),
                  c.expected)
            << c.code << " layout " << int{c.layout};
    }
}

TEST(LayoutCharName, WithoutALayoutEveryCodeIsItsOwnCharacterInUtf8) {
    for (const std::uint8_t layout : {NO_LAYOUT, std::uint8_t{255}}) {
        for (int c = 1; c < 256; ++c) {
            const auto name = layoutCharName(static_cast<std::uint8_t>(c), withLayout(layout));
            // Codes below 0x80 come back as one byte; higher ones must be the two-byte UTF-8 form
            // of the same value, e.g. 0xE4 as lead 0xC3 and trail 0xA4, whose payload bits
            // reassemble to 0xE4.
            if (c < 0x80) {
                EXPECT_EQ(name, std::string(1, static_cast<char>(c)));
                continue;
            }
            ASSERT_EQ(name.size(), 2U) << c;
            const auto lead = static_cast<unsigned char>(name[0]);
            const auto trail = static_cast<unsigned char>(name[1]);
            EXPECT_EQ(lead & 0xE0, 0xC0) << c;
            EXPECT_EQ(trail & 0xC0, 0x80) << c;
            EXPECT_EQ(((lead & 0x1F) << 6) | (trail & 0x3F), c);
        }
    }
}

TEST(HidUsageName, NamesTheFirstRowOfTheUsage) {
    // Usages 0x31, 0x32 and 0x8000 name nothing, while usage 0x00 has a name.
    const HidCodeCase cases[] = {
        {0x31, ""},
        {0x04, "aA"},
        {0xE6, "ALT_GR"},
        {0x65, "RIGHT_GUI2"},
        {0x87, "Key_Intl._left_next_to_RIGHT_SHIFT"},
        {0x88, "カタカナ(Katakana/Hiragana)"},
        {0x94, "半角 / 全角 (Zenkaku/Hankaku)"},
        {0x00, "Key_Intl._left_to_BACKSPACE"},
        {0x32, ""},
        {0x8000, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hidUsageName(c.code), c.expected) << std::hex << c.code;
    }
}
