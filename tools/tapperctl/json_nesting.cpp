/*
 * Walks the text once, counting open brackets outside string literals, and returns the place of
 * the first bracket past maxDepth.
 */
#include "json_nesting.h"

std::optional<TextPlace> nestingBeyond(std::string_view text, int maxDepth) {
    TextPlace place;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            inString = escaped || c != '"';
            // Two backslashes cancel out, so in "a\\" the quote after them closes the string.
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return place;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
        if (c == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return std::nullopt;
}
