/*
 * Fills a template in one pass, copying it character by character and replacing each "%1" to "%9"
 * that has a matching argument.
 */
#include "logging/ui_text.h"

#include <vector>

std::string fillTemplate(std::string_view templateText,
                         std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> parts(args);
    std::string text;
    for (std::size_t i = 0; i < templateText.size(); ++i) {
        const char c = templateText[i];
        if (c == '%' && i + 1 < templateText.size() && templateText[i + 1] >= '1' &&
            templateText[i + 1] <= '9') {
            // "%2" gives n = 1, the second argument; with only one argument, 1 is not below the
            // size, so "%2" is copied as it stands.
            const auto n = static_cast<std::size_t>(templateText[i + 1] - '1');
            if (n < parts.size()) {
                text += parts[n];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}
