#include "name_padding.h"

#include <algorithm>

std::string padded(std::string_view name, std::size_t width) {
    std::string text(name);
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

std::string_view trimmed(std::string_view name) {
    const auto end = name.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
}
