#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text a window shows, so that the catalogue (lupdate) finds it under `context`. The core
// keeps its texts English: they go into the log and to tapperctl as they are, and a window
// translates them where it shows them.
#define TAPPER_TR(context, text) text

// A composed text's English template: "%1" .. "%9" stand for the parts filled in.
struct UiText {
    std::string_view context;
    std::string_view text;
};

// A template a window shows, marked for the catalogue as TAPPER_TR marks a text.
#define TAPPER_TEMPLATE(context, text) \
    UiText {                           \
        context, text                  \
    }

// `templateText` with each "%n" replaced by args[n - 1]; a "%n" without an argument stays.
std::string fillTemplate(std::string_view templateText,
                         std::initializer_list<std::string_view> args);
inline std::string fillTemplate(const UiText& templateText,
                                std::initializer_list<std::string_view> args) {
    return fillTemplate(templateText.text, args);
}
