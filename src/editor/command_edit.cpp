/*
 * Converts between the command table's cell text and values: parses typed data words and command
 * types, formats them back, reads and sets the three flag bits of keyboard data words, and builds
 * the messages and undo step names of that table.
 */
#include "editor/command_edit.h"

#include "config/command_types.h"
#include "config/parse_integer.h"
#include "logging/printf_text.h"

std::optional<std::uint16_t> parseDataValue(std::string_view text) {
    std::size_t start = 0;
    // Skips leading spaces and control bytes (up to 32), then keeps text only up to the first
    // space, so "0x1F (31)" from formatDataWord reads back as 0x1F.
    while (start < text.size() && static_cast<unsigned char>(text[start]) <= 32) {
        ++start;
    }
    text.remove_prefix(start);
    text = text.substr(0, text.find(' '));
    const auto value = parseInteger(text);
    // A value below 0 or above 0xFFFF, e.g. 70000, is refused; parseInteger decides which written
    // forms are read at all.
    if (!value || *value < 0 || *value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(*value);
}

std::string formatDataWord(std::uint16_t word) {
    return printfText("0x%X (%d)", word, word);
}

std::string commandTypeText(std::uint8_t type) {
    if (!isKnownCommandType(type)) {
        return printfText("%d (ERROR)", type);
    }
    // commandTypeNames is indexed only after isKnownCommandType accepts the type.
    return printfText("%d-%s", type, commandTypeNames[type]);
}

std::array<std::string, 10> commandTypePickList() {
    std::array<std::string, 10> entries;
    for (std::size_t t = 0; t < entries.size(); ++t) {
        // Index equals type number, so the entry for type 4 begins with "4" and parseCommandType
        // reads it back as 4.
        entries[t] = commandTypeText(static_cast<std::uint8_t>(t));
    }
    return entries;
}

std::optional<std::uint8_t> parseCommandType(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // Only the first character is parsed, so "12" gives 1.
    const auto value = parseInteger(text.substr(0, 1));
    if (!value || *value < 0 || *value > 9) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*value);
}

FlagsView flagsForWord(const Action& action, int dataIndex) {
    FlagsView view;
    // A non-keyboard command or an index outside 0..DATA_COUNT_MAX-1 gives the group disabled with
    // nothing ticked.
    if (action.type != CMD_KEYBOARD || dataIndex < 0 || dataIndex >= DATA_COUNT_MAX) {
        return view;
    }
    view.enabled = true;
    const std::uint16_t word = action.data[static_cast<std::size_t>(dataIndex)];
    for (int item = 0; item < FLAG_ITEM_COUNT; ++item) {
        // Item 0 tests bit 13 (0x2000), item 1 bit 14, item 2 bit 15; e.g. word 0xA041 ticks items
        // 0 and 2.
        view.ticked[static_cast<std::size_t>(item)] = (word & (KEY_FLAG_CTRL_BIT << item)) != 0;
    }
    return view;
}

std::uint16_t withFlag(std::uint16_t word, int item, bool set) {
    const auto bit = static_cast<std::uint16_t>(KEY_FLAG_CTRL_BIT << item);
    return static_cast<std::uint16_t>(set ? (word | bit) : (word & ~bit));
}

std::string clearListQuestion(int listNumber) {
    return printfText(
        "Are you sure that you want to clear command list number %d (only on PC side)?",
        listNumber);
}

namespace {
bool allHexDigits(std::string_view text) {
    // At most four hex digits, all that fit in 16 bits.
    return !text.empty() && text.size() <= 4 &&
           text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}
}  // namespace

std::optional<std::string> dataCellError(int dataIndex, std::string_view text) {
    if (parseDataValue(text)) {
        return std::nullopt;
    }
    const std::string cell =
        printfText("DATA%d: '%s' is not a number 0..65535", dataIndex + 1, std::string(text));
    // Bare hex such as "1F" failed as a number, so the message offers its hex forms and value:
    // "1F" gives "write 0x1F, $1F or 31".
    if (allHexDigits(text)) {
        // allHexDigits allows at most four digits, so the value is at most 0xFFFF.
        const auto value = std::stoul(std::string(text), nullptr, 16);
        const std::string digits = printfText("%X", value);
        return printfText("%s; write 0x%s, $%s or %d", cell, digits, digits, value);
    }
    return cell + "; write it in decimal, as 0x1F or as $1F";
}

std::string commandCellStepName(int list, int command, int column) {
    static constexpr std::array<const char*, 4> columns{"type", "DATA1", "DATA2", "DATA3"};
    // A negative column wraps to a huge size_t, so it, like any column above 3, is named "cell".
    const auto c = static_cast<std::size_t>(column);
    return printfText("%s of list %d command %d", c < columns.size() ? columns[c] : "cell", list,
                      command);
}
