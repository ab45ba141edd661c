#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <string_view>

#include "backup_switches.h"
#include "console_effects.h"
#include "ctl_output.h"
#include "device/device_session.h"

void addNoBackupSwitch(CLI::App& app, BackupSwitches& switches);
// Adds `show N` and `restore N [--flash]` below the `backups` command.
void addBackupsSubcommands(CLI::App& backups, BackupSwitches& switches);

// Reads the device and saves what it holds before `operation` replaces it. Throws CtlFailure,
// before anything replacing is sent, when the backup cannot be saved; --no-backup skips it all.
void backupDevice(DeviceSession& session, ConsoleEffects& effects, std::string_view operation,
                  const BackupSwitches& switches);

// What `backups restore N` hands to the write command's path: the backup's file and --flash.
using RestoreWrite = std::function<void(const std::filesystem::path& file, bool flash)>;

// `backups` (the list), `backups show N`, `backups restore N [--flash]`.
CommandOutput runBackupsCommand(const BackupSwitches& switches, const RestoreWrite& restore);
