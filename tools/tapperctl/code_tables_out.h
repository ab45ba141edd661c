#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "config_json.h"

// Short names for the code tables, in the order of the key probing window's choice.
inline constexpr std::array<std::string_view, 7> codeTableNames = {
    "ascii-en", "ascii-de", "ascii-dos", "extended", "raw", "system", "consumer",
};

// The table's item by its short name or its number; nothing for any other text.
std::optional<int> codeTableItem(std::string_view name);

// Every table: short name and title.
std::string codeTableNamesText();
Json codeTableNamesJson();

// One table as the key probing window lists it.
std::string codeTableText(int item);
Json codeTableJson(int item);
