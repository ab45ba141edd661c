/*
 * Converts device string bytes to and from a per-layout text form. Each LayoutText is built once
 * and maps every byte to its shown text, and every typeable character back to the lowest byte for
 * it. stringText reads the array; stringBytes uses the map and parses escapes. All layout values
 * without a table share one final table, built for the value KEYBOARD_LAYOUT_COUNT, where
 * layoutCharacter yields only printable ASCII.
 */
#include "keycodes/string_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>

#include "config/utf8_sequence.h"
#include "keycodes/ascii_layout_table.h"
#include "keycodes/code_table_titles.h"

namespace {

struct NameAlias {
    std::string_view name;
    std::string_view character;
};

// Table names that stand for another character than themselves.
constexpr std::array<NameAlias, 2> NAME_ALIASES{{{"Space", " "}, {" OR ", "|"}}};

constexpr unsigned char FIRST_PRINTABLE_ASCII = 0x20;
constexpr unsigned char LAST_PRINTABLE_ASCII = 0x7E;
constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";
// The other layout values all select no table; they share the last entry.
constexpr std::size_t NO_TABLE = KEYBOARD_LAYOUT_COUNT;

// One character that is no control character (C0, DEL or C1).
bool isOnePrintableCharacter(std::string_view text) {
    // Anything other than exactly one UTF-8 sequence is rejected.
    if (text.empty() || utf8SequenceLength(text) != text.size()) {
        return false;
    }
    const auto c0 = static_cast<unsigned char>(text[0]);
    if (text.size() == 1) {
        return c0 >= FIRST_PRINTABLE_ASCII && c0 <= LAST_PRINTABLE_ASCII;
    }
    // A multibyte character counts unless it is a two-byte sequence with lead byte 0xC2 and a
    // second byte below 0xA0, which are the encodings of the C1 controls.
    return !(c0 == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0);
}

std::string escaped(std::uint8_t c) {
    return fmt::format("\\x{:02X}", c);
}

struct LayoutText {
    std::array<std::string, 256> shown;
    // Each layout character to the lowest byte that types it.
    std::map<std::string, std::uint8_t, std::less<>> byteOf;
};

LayoutText buildLayoutText(std::uint8_t layout) {
    LayoutText t;
    for (std::size_t c = 0; c < t.shown.size(); ++c) {
        const auto byte = static_cast<std::uint8_t>(c);
        std::string character = layoutCharacter(byte, layout);
        // The backslash always shows doubled, since a lone one would start an escape in
        // stringBytes.
        if (byte == '\\') {
            t.shown[c] = "\\\\";
        } else if (!character.empty() && character != "\\" &&
                   t.byteOf.try_emplace(character, byte).second) {
            t.shown[c] = std::move(character);
        } else {
            t.shown[c] = escaped(byte);
        }
    }
    return t;
}

const LayoutText& layoutText(std::uint8_t layout) {
    // Built on first use for every layout and for the shared no-table entry; a function-local
    // static is initialized only once, even with concurrent callers.
    static const std::array<LayoutText, NO_TABLE + 1> all = [] {
        std::array<LayoutText, NO_TABLE + 1> built;
        for (std::size_t l = 0; l < built.size(); ++l) {
            built[l] = buildLayoutText(static_cast<std::uint8_t>(l));
        }
        return built;
    }();
    // Any layout value at or above NO_TABLE clamps to the shared last entry.
    return all[std::min<std::size_t>(layout, NO_TABLE)];
}

std::optional<std::uint8_t> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint8_t>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint8_t>(c - 'a' + 10);
    }
    return std::nullopt;
}

void refuse(StringBytes& out, std::string_view piece) {
    if (std::find(out.refused.begin(), out.refused.end(), piece) == out.refused.end()) {
        out.refused.emplace_back(piece);
    }
}

// Reads the escape at the start of `rest` (which begins with a backslash) into `out`; returns
// how much of `rest` it took.
std::size_t readEscape(std::string_view rest, StringBytes& out) {
    // "\\\\" consumes two characters and yields one backslash.
    if (rest.size() >= 2 && rest[1] == '\\') {
        out.bytes += '\\';
        return 2;
    }
    if (rest.size() >= 4 && rest[1] == 'x') {
        const auto high = hexDigit(rest[2]);
        const auto low = hexDigit(rest[3]);
        // Both characters must be hex digits; "\\x4G" falls through and is refused.
        if (high && low) {
            out.bytes += static_cast<char>(*high * 16 + *low);
            return 4;
        }
    }
    // Otherwise the backslash is refused together with the one UTF-8 character after it, so "\\q"
    // is refused and skipped as a whole; a trailing backslash is refused alone.
    const std::size_t next = rest.size() > 1 ? utf8SequenceLength(rest.substr(1)) : 0;
    refuse(out, rest.substr(0, 1 + next));
    return 1 + next;
}

}  // namespace

std::string layoutCharacter(std::uint8_t c, std::uint8_t layout) {
    // Printable ASCII types itself on every layout value, with or without a table, before any
    // table lookup.
    if (c >= FIRST_PRINTABLE_ASCII && c <= LAST_PRINTABLE_ASCII) {
        return std::string(1, static_cast<char>(c));
    }
    if (layout >= asciiLayoutTable.size()) {
        return {};
    }
    std::string_view name = asciiLayoutTable[layout][c].name;
    // The names "Space" and " OR " are replaced by the character they stand for before the
    // single-character test.
    const auto alias = std::ranges::find(NAME_ALIASES, name, &NameAlias::name);
    if (alias != NAME_ALIASES.end()) {
        name = alias->character;
    }
    return isOnePrintableCharacter(name) ? std::string(name) : std::string();
}

std::string stringText(std::string_view bytes, std::uint8_t layout) {
    const LayoutText& table = layoutText(layout);
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        text += table.shown[static_cast<unsigned char>(byte)];
    }
    return text;
}

StringBytes stringBytes(std::string_view text, std::uint8_t layout) {
    const LayoutText& table = layoutText(layout);
    StringBytes out;
    while (!text.empty()) {
        if (text.front() == '\\') {
            text.remove_prefix(readEscape(text, out));
            continue;
        }
        const std::size_t n = utf8SequenceLength(text);
        // Bytes that are not UTF-8 are refused as the replacement character and skipped one at a
        // time.
        if (n == 0) {
            refuse(out, REPLACEMENT_CHARACTER);
            text.remove_prefix(1);
            continue;
        }
        const auto found = table.byteOf.find(text.substr(0, n));
        if (found != table.byteOf.end()) {
            out.bytes += static_cast<char>(found->second);
        } else {
            refuse(out, text.substr(0, n));
        }
        text.remove_prefix(n);
    }
    return out;
}

std::string keyboardLayoutTitle(std::uint8_t layout) {
    if (layout < keyboardLayoutNames.size()) {
        return fmt::format("layout {} ({})", layout, keyboardLayoutNames[layout]);
    }
    return fmt::format("layout {} (no key table)", layout);
}
