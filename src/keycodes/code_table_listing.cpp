/*
 * Turns one of the built-in code tables into rows of text for the key probing view: a running
 * number, the name, and the code in hex and decimal, both plain and with 0x8000 added. The named
 * overloads reduce each table's row type to a name and a 16-bit code, and listRows walks any of
 * them.
 */
#include "keycodes/code_table_listing.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "keycodes/ascii_layout_table.h"
#include "keycodes/hid_consumer_table.h"
#include "keycodes/hid_raw_table.h"
#include "keycodes/hid_system_table.h"
#include "keycodes/key_code_lookup.h"
#include "keycodes/key_ext_table.h"
#include "logging/printf_text.h"

namespace {

struct NamedCode {
    std::string_view name;
    std::uint16_t code;
};

NamedCode named(const tbl_type& row) {
    return {row.name, row.charCode};
}

NamedCode named(const THIDInfoType& row) {
    return {row.name, row.code};
}

NamedCode named(const ms_hid_entry_type& row) {
    // Raw HID rows carry a usage, which is converted to the keyboard code before listing.
    return {row.name, hidUsageToKeyboardCode(row.usage)};
}

std::string codeText(unsigned code) {
    return printfText("0x%X (%d)", code, code);
}

template <typename Row>
CodeTableListing listRows(std::span<const Row> table) {
    CodeTableListing listing{table.size(), {}};
    for (const Row& row : table) {
        const NamedCode entry = named(row);
        // Unnamed rows are skipped but still count in tableSize, and the running number counts
        // only the listed rows.
        if (entry.name.empty()) {
            continue;
        }
        // Code 0x41 gives "0x41 (65)" for the press and "0x8041 (32833)" for press and release.
        listing.rows.push_back({std::to_string(listing.rows.size() + 1),
                                "  " + std::string(entry.name), codeText(entry.code),
                                codeText(entry.code + 0x8000u)});
    }
    return listing;
}

}  // namespace

std::optional<CodeTableListing> codeTableListing(int item) {
    switch (item) {
        case 0:
        case 1:
        case 2:
            // Items 0 to 2 read the layout tables in reverse order: item 0 takes table 2, and item
            // 2 takes table 0.
            return listRows<tbl_type>(asciiLayoutTable[static_cast<std::size_t>(2 - item)]);
        case 3:
            return listRows<THIDInfoType>(keyExtTable);
        case 4:
            return listRows<ms_hid_entry_type>(hidRawTable);
        case 5:
            return listRows<THIDInfoType>(hidSystemTable);
        case 6:
            return listRows<THIDInfoType>(hidConsumerTable);
        default:
            return std::nullopt;
    }
}
