/*
 * Checks interpretAction, which renders one Action, a command type with three 16-bit data words,
 * as its display text, reading the config's keyboard layout and string list. The fixture fills
 * strings 2 to 4, and each case sets the layout and how many strings count as in use before the
 * call. mouseButtonNames, which names the button bits, is tested on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "keycodes/interpretation.h"
#include "name_padding.h"

namespace {

struct InterpretCase {
    Action action;
    std::string expected;
    // Defaults: layout 2 and 16 strings in use, unless a case says otherwise.
    std::uint8_t layout = 2;
    std::uint8_t stringsInUse = 16;
};

Action command(std::uint8_t type, std::uint16_t d1, std::uint16_t d2 = 0, std::uint16_t d3 = 0) {
    return Action{type, {d1, d2, d3}};
}

class InterpretActionTest : public ::testing::Test {
  protected:
    InterpretActionTest() {
        config.strings[2] = "hello";
        // String 3 holds bytes above 127, and string 4 holds an escape, a carriage return and a
        // backslash, to test how each layout prints them.
        config.strings[3] = "\x47\x72\xFC\xDF\x65";
        config.strings[4] = "\x1B[2J\r\\";
    }

    std::string interpret(const InterpretCase& c) {
        config.keyboardLayout = c.layout;
        config.strLst_Count = c.stringsInUse;
        return interpretAction(c.action, config);
    }

    ButtonConfig config;
};

}  // namespace

TEST_F(InterpretActionTest, DescribesEveryCommandType) {
    const auto sleep = padded("HID_SYSTEM_SLEEP", SYSTEM_NAME_WIDTH);
    // Keyboard words appear in order, the first two each followed by two blanks, and a zero word
    // or 0x0100 gives no text, e.g. 0x0061 yields "ASCII: a" + "  " + "  ". A system word with
    // 0x8000 is named as its low code plus "(RELEASE)". String index 16 is invalid with 16 in use,
    // and 20 stays invalid even with 200 in use. Mouse x and y appear when either is nonzero.
    // Unknown types 10 and 255 give empty text.
    const InterpretCase cases[] = {
        {command(CMD_NONE, 1, 2, 3), ""},
        {command(CMD_KEYBOARD, 0x0061), "ASCII: a    "},
        {command(CMD_KEYBOARD, 0x2000, 0x0041, 0x8000),
         padded("KEY_LEFT_CTRL", EXT_NAME_WIDTH) + "  ASCII: A  RELEASE_ALL_KEYS"},
        {command(CMD_KEYBOARD, 0x000D), "ASCII: Carriage Return/ENTER    ", 0},
        {command(CMD_KEYBOARD, 0, 0, 0x0100), "    "},
        {command(CMD_HID_SYSTEM, 0x82), sleep + "    "},
        {command(CMD_HID_SYSTEM, 0x99, 0x8082), "UNKNOWN_HIDSYSCODE 153  " + sleep + "(RELEASE)  "},
        {command(CMD_HID_CONSUMER, 0xB6, 0, 0xE9),
         padded("MEDIA_PREVIOUS", CONSUMER_NAME_WIDTH) + "    " +
             padded("MEDIA_VOLUME_UP", CONSUMER_NAME_WIDTH)},
        {command(CMD_TYPE_STRING, 2), "Type: hello"},
        {command(CMD_TYPE_STRING, 16), "Type: Invalid string index 16"},
        {command(CMD_TYPE_STRING, 2), "Type: Invalid string index 2", 2, 2},
        {command(CMD_TYPE_STRING, 65535), "Type: Invalid string index 65535"},
        {command(CMD_TYPE_STRING, 20), "Type: Invalid string index 20", 2, 200},
        {command(CMD_SERIAL_TX, 0), "Serial send: "},
        {command(CMD_SERIAL_TX, 2), "Serial send: hello"},
        {command(CMD_SERIAL_TX, 3), "Serial send: Invalid string index 3", 2, 3},
        // Strings in the text form of the layout: no raw byte, no raw control character.
        {command(CMD_TYPE_STRING, 3), "Type: Grüße", 1},
        {command(CMD_TYPE_STRING, 3), "Type: Gr\\xFC\\xDFe", 2},
        {command(CMD_SERIAL_TX, 4), "Serial send: \\x1B[2J\\x0D\\\\", 0},
        {command(CMD_DELAY_MS, 65535), "Delay 65535 milliseconds"},
        {command(CMD_DELAY_S, 0), "Delay 0 seconds"},
        {command(CMD_SET_CURR_LIST_IDX, 3), "Set current list index to 3"},
        {command(CMD_MOUSE, 0), "Mouse"},
        {command(CMD_MOUSE, 10, 0, 1), "Mouse x=10, y=0 Click  left"},
        {command(CMD_MOUSE, 0, 0, 5), "Mouse Click  left right"},
        {command(CMD_MOUSE, 0, 0, 0x0100), "Mouse Click "},
        {command(CMD_MOUSE, 0, 7, 2), "Mouse x=0, y=7 Click  middle"},
        {command(CMD_MOUSE, 1, 0), "Mouse x=1, y=0"},
        {command(CMD_MOUSE, 65535, 1), "Mouse x=65535, y=1"},
        {command(10, 1, 2, 3), ""},
        {command(255, 1, 2, 3), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(interpret(c), c.expected) << "type " << int{c.action.type};
    }
}

// Only bits 0 to 2 count, so 0xF8 names nothing and 0xFF names the same as 0x07; each name starts
// with a blank.
TEST(MouseButtonNames, NamesBitsZeroToTwoInOrder) {
    const std::pair<std::uint8_t, std::string> cases[] = {
        {0x00, ""},
        {0x01, " left"},
        {0x02, " middle"},
        {0x04, " right"},
        {0x06, " middle right"},
        {0x07, " left middle right"},
        {0xF8, ""},
        {0xFF, " left middle right"},
    };
    for (const auto& [buttons, expected] : cases) {
        EXPECT_EQ(mouseButtonNames(buttons), expected) << int{buttons};
    }
}
