#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One named row of a code table as the table view shows it.
struct CodeTableRow {
    std::string number;  // counts the listed rows from 1
    std::string name;
    std::string pressCode;
    std::string pressReleaseCode;
};

struct CodeTableListing {
    std::size_t tableSize = 0;  // the view's rows; those past the listed ones stay empty
    std::vector<CodeTableRow> rows;
};

// Items 0..6 of the table choice, in the order of codeTableTitles; none for any other item.
std::optional<CodeTableListing> codeTableListing(int item);
