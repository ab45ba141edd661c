/*
 * Implements the backups command and the backup taken before a device's configuration is replaced.
 * addBackupsSubcommands stores the show and restore subcommand handles in a BackupSwitches, and
 * runBackupsCommand tests them later, so it must run before parsing and before runBackupsCommand.
 * Backups are addressed by a number counted from 1 in the order BackupStore::list gives them,
 * which the listing presents as newest first; entryNumber turns that number into an entry for both
 * show and restore.
 */
#include "backup_commands.h"

#include <fmt/format.h>

#include <vector>

#include "config/backup_store.h"
#include "config/path_text.h"
#include "config_json.h"
#include "config_show.h"
#include "config_source.h"
#include "ctl_failure.h"
#include "device/device_backup.h"
#include "device_ops.h"
#include "logging/logger.h"

namespace {

std::string folderText(const BackupStore& store) {
    return utf8Of(store.folder());
}

// Backup N, counted from 1 for the newest.
BackupEntry entryNumber(const BackupStore& store, std::size_t number) {
    // Each call lists the folder anew, so a number refers to the list as it is now; 0 and anything
    // past the end both land in the error, e.g. 4 with three entries.
    const std::vector<BackupEntry> entries = store.list();
    if (number < 1 || number > entries.size()) {
        throw CtlFailure(
            fmt::format("there is no backup {} in {} ({} there): \"tapperctl "
                        "backups\" lists them",
                        number, folderText(store), entries.size()));
    }
    return entries[number - 1];
}

std::string entryLine(std::size_t number, const BackupEntry& e) {
    // Fixed-width columns keep entries lined up, and an empty port or firmware prints as "-" so
    // that no column collapses. The text shows the entry's own file name, while the JSON gives the
    // full path from pathOf.
    return fmt::format("{:>3}  {}  before {:<9} {:<14} {:<40} {:>5} bytes  {}\n", number, e.time,
                       e.operation, e.port.empty() ? "-" : e.port,
                       e.firmware.empty() ? "-" : e.firmware, e.bytes, e.file);
}

Json entryJson(std::size_t number, const BackupEntry& e, const BackupStore& store) {
    return Json{{"number", number},
                {"time", e.time},
                {"operation", e.operation},
                {"port", e.port},
                {"firmware", e.firmware},
                {"bytes", e.bytes},
                {"file", utf8Of(store.pathOf(e))}};
}

CommandOutput listBackups(const BackupStore& store) {
    const std::vector<BackupEntry> entries = store.list();
    Json list = Json::array();
    // The JSON list is built before the empty check, so an empty folder still yields an empty
    // array next to its text.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        list.push_back(entryJson(i + 1, entries[i], store));
    }
    if (entries.empty()) {
        return {"No backups yet in " + folderText(store) + ".\n", std::move(list)};
    }
    std::string text = "Backups in " + folderText(store) + ", newest first:\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        text += entryLine(i + 1, entries[i]);
    }
    return {std::move(text), std::move(list)};
}

CommandOutput showBackup(const BackupStore& store, std::size_t number) {
    const BackupEntry entry = entryNumber(store, number);
    // The backup file is loaded as a configuration and shown through showText and showJson under a
    // header naming its path.
    const ButtonConfig cfg = loadConfigFile(store.pathOf(entry));
    return {"Backup " + std::to_string(number) + ": " + utf8Of(store.pathOf(entry)) + "\n\n" +
                showText(cfg),
            showJson(cfg)};
}

}  // namespace

void addNoBackupSwitch(CLI::App& app, BackupSwitches& switches) {
    app.add_flag("--no-backup", switches.noBackup,
                 "Replace the device's configuration without backing it up first");
}

void addBackupsSubcommands(CLI::App& backups, BackupSwitches& switches) {
    // No subcommand is allowed and means the plain listing; at most one may be given. show and
    // restore both write N into the same switches.number.
    backups.require_subcommand(0, 1);
    switches.show = backups.add_subcommand("show", "Show backup N (1 is the newest)");
    switches.show->add_option("N", switches.number, "Number in the list")->required();
    switches.restore = backups.add_subcommand(
        "restore", "Write backup N into the device as \"write\" does (backing it up first)");
    switches.restore->add_option("N", switches.number, "Number in the list")->required();
    switches.restore->add_flag("--flash", switches.flash,
                               "Also save it to flash after a good comparison");
}

void backupDevice(DeviceSession& session, ConsoleEffects& effects, std::string_view operation,
                  const BackupSwitches& switches) {
    if (switches.noBackup) {
        logger().logFmt(LogLevel::INFO, "Backup before %s: skipped (--no-backup)",
                        std::string(operation));
        return;
    }
    // The device is read first so that the session holds its current configuration, which
    // backupLastRead then saves.
    readDevice(session, effects);
    BackupStore store(backupsFolder());
    const BackupOutcome outcome = backupLastRead(store, session, operation, nowLocal());
    // Failed ends the operation by throwing before the caller sends anything to the device; any
    // other status is only reported.
    if (outcome.status == BackupStatus::Failed) {
        throw CtlFailure(fmt::format(
            "could not back up the device's configuration ({}), so nothing was sent to the "
            "device on {}: make room or fix the folder, or add --no-backup to go on without one",
            outcome.error, session.portName()));
    }
    // Every status other than Saved is reported as the newest backup already holding this
    // configuration, naming its file.
    effects.showStatus(outcome.status == BackupStatus::Saved
                           ? "backup saved: " + utf8Of(store.folder() / outcome.file)
                           : "backup: the newest one already holds this, " + outcome.file);
}

CommandOutput runBackupsCommand(const BackupSwitches& switches, const RestoreWrite& restore) {
    const BackupStore store(backupsFolder());
    // show is tested before restore, and neither being parsed means the list.
    if (switches.show->parsed()) {
        return showBackup(store, switches.number);
    }
    if (switches.restore->parsed()) {
        // The write itself is left to the restore callback, so nothing is returned as output.
        restore(store.pathOf(entryNumber(store, switches.number)), switches.flash);
        return {};
    }
    return listBackups(store);
}
