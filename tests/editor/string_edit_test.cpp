#include "editor/string_edit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EditCase {
    std::uint8_t layout;
    std::string stored;
    std::string text;
    bool changed;
    std::string storedAfter;
    std::string refusal;
};

// Concatenates times copies of piece; here it builds escape texts just at and just past the byte
// limit.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

}  // namespace

TEST(EditString, StoresTheBytesOfTheTextOrRefusesWithTheReason) {
    const std::string grusse1252 = "\x47\x72\xFC\xDF\x65";
    // Hex escapes in either case of digits give the same bytes as the typed letters, so nothing
    // changes. Each \xFF is one byte, so 255 copies fit exactly and 256 are refused with their
    // count. An empty text counts as a change to an empty string.
    const EditCase cases[] = {
        {1, "", "Grüße", true, grusse1252, ""},
        {1, grusse1252, "Grüße", false, grusse1252, ""},
        {1, grusse1252, "Gr\\xfc\\xDFe", false, grusse1252, ""},
        {0, grusse1252, "Gr\\xFC\\xDFe", false, grusse1252, ""},
        {2, "abc", "Grüße", false, "abc",
         "String 3 not changed: \"ü\", \"ß\" cannot be typed on layout 2 (ENGLISH_KEYB_LAYOUT "
         "\"l2\" (default)). \\xNN writes any byte (NN: two hex digits), \\\\ a backslash."},
        {0, "abc", "5 €", false, "abc",
         "String 3 not changed: \"€\" cannot be typed on layout 0 (GERMAN_KEYB_LAYOUT_DOS_LATIN1 "
         "\"l0\"). \\xNN writes any byte (NN: two hex digits), \\\\ a backslash."},
        {9, "abc", "a\\qü", false, "abc",
         "String 3 not changed: \"ü\" cannot be typed on layout 9 (no key table). \"\\q\": \\ "
         "starts an escape: write \\\\ for a backslash or \\xNN for a byte (NN: two hex "
         "digits)."},
        // An escape left unfinished is no character the layout lacks.
        {0, "abc", "ab\\", false, "abc",
         "String 3 not changed: \"\\\": \\ starts an escape: write \\\\ for a backslash or "
         "\\xNN for a byte (NN: two hex digits)."},
        {1, "abc", "\\x4", false, "abc",
         "String 3 not changed: \"\\x\": \\ starts an escape: write \\\\ for a backslash or "
         "\\xNN for a byte (NN: two hex digits)."},
        {2, "abc", repeated("\\xFF", 255), true, std::string(255, '\xFF'), ""},
        {2, "abc", repeated("\\xFF", 256), false, "abc",
         "String 3 not changed: a string can hold at most 255 bytes, the text makes 256."},
        {2, "abc", "", true, "", ""},
    };
    for (const auto& c : cases) {
        ButtonConfig config;
        config.keyboardLayout = c.layout;
        config.strings[3] = c.stored;
        // A fresh config per case keeps one case's stored string from leaking into the next.
        const StringEdit edit = editString(config, 3, c.text);
        EXPECT_EQ(edit.changed, c.changed) << c.text;
        EXPECT_EQ(config.strings[3], c.storedAfter) << c.text;
        EXPECT_EQ(edit.refusal, c.refusal) << c.text;
    }
}
