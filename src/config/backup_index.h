#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logging/platform.h"

// One backup as the index beside the backups records it.
struct BackupEntry {
    std::string file;       // the name inside the backups folder
    std::string time;       // local time, "2026-12-16 14:03:22"
    std::string operation;  // what replaced the configuration: "flash", "write", ...
    std::string port;
    std::string firmware;  // the device's version text
    std::uintmax_t bytes = 0;

    bool operator==(const BackupEntry&) const = default;
};

inline constexpr std::string_view BACKUP_INDEX_NAME = "index.json";
inline constexpr std::string_view BACKUP_EXTENSION = ".qtf";

// "2026-12-16 14:03:22"
std::string backupTimeText(const DateTime& time);

// "2026-12-16_14-03-22_before-flash.qtf"; a `copy` above 1 is added as "_2", for backups taken
// in the same second.
std::string backupFileName(const DateTime& time, std::string_view operation, int copy);

// The entry a backup file's name describes (time and operation; port, firmware and size are
// not in it); nothing for a name that is not a backup's.
std::optional<BackupEntry> entryFromFileName(std::string_view name);

// The index file's text: the entries oldest first.
std::string backupIndexText(const std::vector<BackupEntry>& oldestFirst);

// The entries of an index file, oldest first; nothing when the text is not an index. Entries
// whose file name is not a plain backup name are left out: the index never points elsewhere.
std::optional<std::vector<BackupEntry>> parseBackupIndex(std::string_view text);

// A text from the device or the system as the index and the terminal may show it: control
// bytes as "\xNN", surrounding blanks removed.
std::string printableBackupText(std::string_view text);
