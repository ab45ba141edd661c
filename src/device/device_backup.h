#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "config/backup_store.h"
#include "config/user_prompts.h"
#include "device/device_session.h"
#include "logging/platform.h"
#include "logging/ui_text.h"

// The operations that replace what a device holds, by the word their backups are named with.
inline constexpr std::string_view BEFORE_WRITE = TAPPER_TR("Device", "write");
inline constexpr std::string_view BEFORE_FLASH = TAPPER_TR("Device", "flash");
inline constexpr std::string_view BEFORE_FACTORY = TAPPER_TR("Device", "factory");
inline constexpr std::string_view BEFORE_LOOPTEST = TAPPER_TR("Device", "looptest");
inline constexpr std::string_view BEFORE_RESTORE = TAPPER_TR("Device", "restore");

// Stores the configuration string the session last read, naming its port and firmware, and
// logs the outcome.
BackupOutcome backupLastRead(BackupStore& store, const DeviceSession& session,
                             std::string_view operation, const DateTime& time);

// What the user is asked when a backup cannot be saved.
std::string backupFailedQuestion(const std::filesystem::path& folder, std::string_view error);

// The windows' backups: what the device sent at the last read, saved before an operation
// replaces it, without further traffic.
class DeviceBackup {
  public:
    using Clock = std::function<DateTime()>;

    DeviceBackup(BackupStore& store, const DeviceSession& session, UserPrompts& prompts,
                 Clock clock = nowLocal)
        : store_(store), session_(session), prompts_(prompts), clock_(std::move(clock)) {}

    // True when the operation may go on: the backup is saved or equals the newest, nothing has
    // been read to back up, or it failed and the user chose to go on without it (the question
    // defaults to No).
    bool beforeReplacing(std::string_view operation);

  private:
    BackupStore& store_;
    const DeviceSession& session_;
    UserPrompts& prompts_;
    Clock clock_;
};
