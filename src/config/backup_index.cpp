/*
 * Names backup files, reads such names back, and writes and parses the JSON index that lists
 * backups oldest first. A name encodes time, operation and an optional copy number.
 * entryFromFileName is the single test of a valid name, and parsing drops index entries whose file
 * field fails it. Missing or mistyped fields become empty text or zero bytes rather than rejecting
 * an entry.
 */
#include "config/backup_index.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

constexpr int INDEX_VERSION = 1;

// The start of every backup's name; 'd' stands for a digit.
constexpr std::string_view NAME_START = "dddd-dd-dd_dd-dd-dd_before-";

// Its only caller checks the length first, so name has at least NAME_START.size() characters here.
bool fitsNameStart(std::string_view name) {
    for (std::size_t i = 0; i < NAME_START.size(); ++i) {
        const bool fits =
            NAME_START[i] == 'd' ? name[i] >= '0' && name[i] <= '9' : name[i] == NAME_START[i];
        if (!fits) {
            return false;
        }
    }
    return true;
}

// Empty text is rejected, so neither an operation nor a copy number can be empty.
bool allOf(std::string_view text, char from, char to) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [&](char c) { return c >= from && c <= to; });
}

Json entryJson(const BackupEntry& e) {
    return Json{{"file", e.file}, {"time", e.time},         {"operation", e.operation},
                {"port", e.port}, {"firmware", e.firmware}, {"bytes", e.bytes}};
}

std::string textField(const Json& entry, const char* name) {
    const auto found = entry.find(name);
    // A missing field, or one of another JSON type, reads as an empty string.
    return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
}

std::optional<BackupEntry> entryOf(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    BackupEntry entry{textField(json, "file"),      textField(json, "time"),
                      textField(json, "operation"), textField(json, "port"),
                      textField(json, "firmware"),  0};
    const auto bytes = json.find("bytes");
    // Only an unsigned number is taken; a negative or fractional size leaves bytes at 0.
    if (bytes != json.end() && bytes->is_number_unsigned()) {
        entry.bytes = bytes->get<std::uintmax_t>();
    }
    // The file field must be a plain backup name, so an index entry cannot name a path outside the
    // backups folder.
    if (!entryFromFileName(entry.file)) {
        return std::nullopt;
    }
    return entry;
}

}  // namespace

std::string backupTimeText(const DateTime& t) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                       t.minute, t.second);
}

std::string backupFileName(const DateTime& t, std::string_view operation, int copy) {
    // Copy 1 gets no suffix, copy 2 gets "_2", copy 3 gets "_3".
    const std::string suffix = copy > 1 ? fmt::format("_{}", copy) : std::string();
    return fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}_before-{}{}{}", t.year, t.month, t.day,
                       t.hour, t.minute, t.second, operation, suffix, BACKUP_EXTENSION);
}

// "dddd-dd-dd_dd-dd-dd_before-OPERATION[_COPY].qtf"
std::optional<BackupEntry> entryFromFileName(std::string_view name) {
    // The "<=" demands at least one character between the fixed start and the extension.
    if (name.size() <= NAME_START.size() + BACKUP_EXTENSION.size() ||
        !name.ends_with(BACKUP_EXTENSION) || !fitsNameStart(name)) {
        return std::nullopt;
    }
    const std::string_view rest =
        name.substr(NAME_START.size(), name.size() - NAME_START.size() - BACKUP_EXTENSION.size());
    // A rest of "flash_2" splits into operation "flash" and copy "2"; "flash" has no copy mark;
    // "Flash", "flash_" and "flash_x" are rejected.
    const auto copyMark = rest.find('_');
    const std::string_view operation = rest.substr(0, copyMark);
    if (!allOf(operation, 'a', 'z') ||
        (copyMark != std::string_view::npos && !allOf(rest.substr(copyMark + 1), '0', '9'))) {
        return std::nullopt;
    }
    // The first 19 characters hold date and time; the separators at 10, 13 and 16 become ' ', ':'
    // and ':' to match backupTimeText.
    std::string time(name.substr(0, 19));
    time[10] = ' ';
    time[13] = ':';
    time[16] = ':';
    // Port and firmware stay empty and bytes 0, since the name does not carry them.
    return BackupEntry{std::string(name), time, std::string(operation), {}, {}, 0};
}

std::string backupIndexText(const std::vector<BackupEntry>& oldestFirst) {
    Json backups = Json::array();
    for (const BackupEntry& entry : oldestFirst) {
        backups.push_back(entryJson(entry));
    }
    const Json index{{"version", INDEX_VERSION}, {"backups", backups}};
    // Indented by two spaces; the replace handler substitutes invalid UTF-8 instead of throwing.
    return index.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<std::vector<BackupEntry>> parseBackupIndex(std::string_view text) {
    // Parsing without exceptions: malformed text yields a discarded value, which is tested next.
    const Json index = Json::parse(text, nullptr, false);
    if (index.is_discarded() || !index.is_object() || !index.contains("backups") ||
        !index["backups"].is_array()) {
        return std::nullopt;
    }
    std::vector<BackupEntry> entries;
    for (const Json& json : index["backups"]) {
        // A bad entry is skipped on its own; it does not reject the whole index.
        if (auto entry = entryOf(json)) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

std::string printableBackupText(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes below 0x20 and DEL are escaped; bytes from 0x80 up pass unchanged.
        if (byte < 0x20 || byte == 0x7F) {
            shown += fmt::format("\\x{:02X}", byte);
        } else {
            shown += c;
        }
    }
    const auto first = shown.find_first_not_of(' ');
    const auto last = shown.find_last_not_of(' ');
    // Only spaces are trimmed, since other blanks were escaped above; text of spaces alone gives
    // an empty string.
    return first == std::string::npos ? std::string() : shown.substr(first, last - first + 1);
}
