/*
 * Turns the code tables named in codeTableNames into text and JSON: codeTableItem maps a user's
 * choice to an item index, and the other functions print either the table of all names or one
 * table's rows, each in a text form and a JSON form built from the same data.
 */
#include "code_tables_out.h"

#include <algorithm>

#include <fmt/format.h>

#include "keycodes/code_table_listing.h"
#include "keycodes/code_table_titles.h"

std::optional<int> codeTableItem(std::string_view name) {
    // A full short name is tried first; otherwise a single digit below the name count is taken as
    // the item, so with seven names "6" gives 6, while "7" and "06" give nothing.
    const auto found = std::find(codeTableNames.begin(), codeTableNames.end(), name);
    if (found != codeTableNames.end()) {
        return static_cast<int>(found - codeTableNames.begin());
    }
    if (name.size() == 1 && name[0] >= '0' &&
        name[0] < '0' + static_cast<int>(codeTableNames.size())) {
        return name[0] - '0';
    }
    return std::nullopt;
}

std::string codeTableNamesText() {
    std::string text;
    for (std::size_t i = 0; i < codeTableNames.size(); ++i) {
        text += fmt::format("{}  {:<10} {}\n", i, codeTableNames[i], codeTableTitles[i]);
    }
    return text;
}

Json codeTableNamesJson() {
    Json json = Json::array();
    for (std::size_t i = 0; i < codeTableNames.size(); ++i) {
        json.push_back(
            Json{{"item", i}, {"name", codeTableNames[i]}, {"title", codeTableTitles[i]}});
    }
    return json;
}

std::string codeTableText(int item) {
    const auto listing = codeTableListing(item);
    // item indexes codeTableTitles and codeTableNames directly, so it must be a valid index such
    // as codeTableItem returns.
    std::string text = std::string(codeTableTitles[static_cast<std::size_t>(item)]) + "\n";
    for (const CodeTableRow& row : listing->rows) {
        text += fmt::format("{:>4} {:<40} {:<16} {}\n", row.number, row.name, row.pressCode,
                            row.pressReleaseCode);
    }
    return text;
}

Json codeTableJson(int item) {
    const auto listing = codeTableListing(item);
    Json rows = Json::array();
    for (const CodeTableRow& row : listing->rows) {
        rows.push_back(Json{{"number", row.number},
                            {"name", row.name},
                            {"pressCode", row.pressCode},
                            {"pressReleaseCode", row.pressReleaseCode}});
    }
    return Json{{"item", item},
                {"name", codeTableNames[static_cast<std::size_t>(item)]},
                {"title", codeTableTitles[static_cast<std::size_t>(item)]},
                {"tableSize", listing->tableSize},
                {"rows", rows}};
}
