#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/backup_store.h"
#include "config/button_config.h"
#include "editor/config_diff.h"
#include "editor/config_editor.h"

// How a backup differs from the editor, in one line: "same as the editor", "1 difference:
// ...", "3 differences, first: ...", or that it cannot be read.
std::string backupSummary(const std::optional<ButtonConfig>& backup, const ButtonConfig& editor);

// The undo step that loads `entry`: "load backup 2026-12-16 14:03:22".
std::string loadBackupStepName(const BackupEntry& entry);

// The Backups window's texts: above the list, after a load, for a backup that cannot be read.
std::string backupsHeading(const std::filesystem::path& folder, std::size_t count);
std::string backupLoadedText(const BackupEntry& entry);
std::string backupUnreadableText(const BackupEntry& entry);

// The backups as the Backups window shows them, newest first, each with the configuration it
// holds. A backup file never changes, so each is read and parsed once.
class BackupCatalog {
  public:
    explicit BackupCatalog(const BackupStore& store) : store_(store) {}

    // Lists the folder again.
    void refresh() { entries_ = store_.list(); }
    const std::vector<BackupEntry>& entries() const { return entries_; }

    // The configuration of entry `row`; nothing when it cannot be read or parsed.
    const std::optional<ButtonConfig>& config(std::size_t row);
    // What loading entry `row` would change in the editor.
    std::vector<ConfigChange> changes(std::size_t row, const ButtonConfig& editor);
    // Puts entry `row` into the editor as one undoable step; false (and the editor unchanged)
    // when it cannot be read.
    bool loadIntoEditor(std::size_t row, ConfigEditor& editor);

  private:
    const BackupStore& store_;
    std::vector<BackupEntry> entries_;
    std::map<std::string, std::optional<ButtonConfig>> parsed_;
};
