#pragma once

#include <filesystem>

#include "config/backup_store.h"
#include "device/device_backup.h"
#include "device/device_effects.h"
#include "device/device_protocol.h"
#include "device/device_session.h"
#include "editor/config_editor.h"
#include "editor/main_commands.h"

// What the program holds while it runs: the connection, the configuration editor with its
// history and device snapshot, the protocol, the backups and the main sequences. Made before any
// window and handed to each; it outlives them all and points at none of them.
struct ProgramState {
    ProgramState(DeviceEffects& effects, const std::filesystem::path& backups)
        : protocol(session, effects),
          backups(backups),
          deviceBackup(this->backups, session, effects),
          commands(editor, protocol, effects, deviceBackup) {}
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    DeviceSession session;
    ConfigEditor editor;
    DeviceProtocol protocol;
    BackupStore backups;
    DeviceBackup deviceBackup;
    MainCommands commands;
};
