/*
 * Builds the Backups window's texts and reads backups on demand. config parses an entry's file at
 * most once and caches the outcome, unreadable files included, keyed by file name; changes and
 * loadIntoEditor both read through it, and loading hands the whole configuration to the editor as
 * one Restore step.
 */
#include "editor/backup_catalog.h"

#include <fmt/format.h>

#include "config/config_string.h"
#include "config/path_text.h"
#include "logging/ui_text.h"

std::string backupSummary(const std::optional<ButtonConfig>& backup, const ButtonConfig& editor) {
    if (!backup) {
        return TAPPER_TR("Editor", "cannot be read: not a complete configuration");
    }
    // The editor is the before side and the backup the after side, so each line reads as what
    // loading would change; e.g. 3 changes give "3 differences, first: " and the first change's
    // line.
    const std::vector<ConfigChange> changes = configChanges(editor, *backup);
    if (changes.empty()) {
        return TAPPER_TR("Editor", "same as the editor");
    }
    if (changes.size() == 1) {
        return "1 difference: " + changeLine(changes.front());
    }
    return fmt::format("{} differences, first: {}", changes.size(), changeLine(changes.front()));
}

std::string loadBackupStepName(const BackupEntry& entry) {
    return "load backup " + entry.time;
}

std::string backupsHeading(const std::filesystem::path& folder, std::size_t count) {
    if (count == 0) {
        return fmt::format(
            "No backups yet in {}. One is taken before anything replaces the "
            "device's configuration.",
            utf8Of(folder));
    }
    // A count of 1 picks "backup", any other count "backups".
    return fmt::format("{} {} in {}, newest first (the newest {} are kept):", count,
                       count == 1 ? "backup" : "backups", utf8Of(folder), BACKUPS_KEPT);
}

std::string backupLoadedText(const BackupEntry& entry) {
    return fmt::format(
        "The backup of {} is in the editor (Undo takes it back). \"Save to btn mem/test\" or "
        "\"Save to btn flash\" writes it to the device.",
        entry.time);
}

std::string backupUnreadableText(const BackupEntry& entry) {
    return fmt::format("The backup {} cannot be read: it is not a complete configuration.",
                       entry.file);
}

const std::optional<ButtonConfig>& BackupCatalog::config(std::size_t row) {
    // at() throws for a row beyond the list, e.g. before the first refresh; the cache is keyed by
    // file, so a refresh that keeps a file reuses its parse.
    const BackupEntry& entry = entries_.at(row);
    const auto known = parsed_.find(entry.file);
    if (known != parsed_.end()) {
        return known->second;
    }
    std::optional<ButtonConfig> config;
    if (const auto bytes = store_.read(entry)) {
        ButtonConfig parsed;
        // parsed is kept only when parsing succeeds, so a failed parse leaves nothing.
        if (parseConfigStr(*bytes, parsed)) {
            config = parsed;
        }
    }
    // The returned reference points into the map, whose elements std::map keeps in place as later
    // entries are added.
    return parsed_.emplace(entry.file, std::move(config)).first->second;
}

std::vector<ConfigChange> BackupCatalog::changes(std::size_t row, const ButtonConfig& editor) {
    const auto& backup = config(row);
    return backup ? configChanges(editor, *backup) : std::vector<ConfigChange>{};
}

bool BackupCatalog::loadIntoEditor(std::size_t row, ConfigEditor& editor) {
    const auto& backup = config(row);
    if (!backup) {
        return false;
    }
    // The lambda holds the cached optional by reference; edit runs it at once, before returning.
    editor.edit(loadBackupStepName(entries_.at(row)), ConfigUpdate::Restore,
                [&backup](ButtonConfig& config) { config = *backup; });
    return true;
}
