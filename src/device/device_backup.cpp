/*
 * Saves the configuration string the session last read before an operation replaces it on the
 * device, and logs how the save went. DeviceBackup ties this to one store, session, clock and
 * prompt source. It asks the user whether to go on only when the save failed, and the answer to
 * that question decides whether the operation may proceed.
 */
#include "device/device_backup.h"

#include <fmt/format.h>

#include "config/path_text.h"
#include "logging/logger.h"

BackupOutcome backupLastRead(BackupStore& store, const DeviceSession& session,
                             std::string_view operation, const DateTime& time) {
    const BackupOutcome outcome = store.save(
        {session.lastConfigStr(), operation, session.portName(), session.versionText(), time});
    const std::string op(operation);
    // The outcome is only logged here and returned unchanged; the caller decides from its status.
    switch (outcome.status) {
        case BackupStatus::Saved:
            logger().logFmt(LogLevel::INFO, "Backup before %s saved: %s (%d bytes)", op,
                            utf8Of(store.folder() / outcome.file), session.lastConfigStr().size());
            break;
        case BackupStatus::SameAsNewest:
            logger().logFmt(LogLevel::INFO, "Backup before %s: the newest backup %s holds the same",
                            op, outcome.file);
            break;
        case BackupStatus::Failed:
            logger().logFmt(LogLevel::ERROR, "Backup before %s failed: %s", op, outcome.error);
            break;
    }
    return outcome;
}

std::string backupFailedQuestion(const std::filesystem::path& folder, std::string_view error) {
    return fmt::format(
        "The device's configuration could not be backed up to {}: {}.\n\nGo on without a "
        "backup? What the device holds now cannot be restored then.",
        utf8Of(folder), error);
}

bool DeviceBackup::beforeReplacing(std::string_view operation) {
    // The string is empty until a read succeeds after the device was accepted, because accept and
    // disconnect clear it. With nothing to save, the operation goes on without a save or a
    // question.
    if (session_.lastConfigStr().empty()) {
        logger().logFmt(LogLevel::INFO, "Backup before %s: nothing read from the device yet",
                        std::string(operation));
        return true;
    }
    const BackupOutcome outcome = backupLastRead(store_, session_, operation, clock_());
    // Saved and SameAsNewest both let the operation go on; only Failed reaches the question.
    if (outcome.status != BackupStatus::Failed) {
        return true;
    }
    const std::string question = backupFailedQuestion(store_.folder(), outcome.error);
    return prompts_.ask({.text = question, .defaultAnswer = QuestionAnswer::No}) ==
           QuestionAnswer::Yes;
}
