#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Texts are UTF-8 everywhere in the program; these keep Windows paths from going through the
// ANSI code page.
inline std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
