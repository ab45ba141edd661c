#include "editor/main_commands.h"

#include <fmt/printf.h>

#include "editor/command_edit.h"
#include "logging/logger.h"
#include "logging/ui_text.h"

bool MainCommands::readIntoEditor(const char* stepName) {
    return editor_.edit(stepName, ConfigUpdate::Whole,
                        [this](ButtonConfig& config) { return protocol_.Readconfig(config).ok(); });
}

void MainCommands::loadFromBtn() {
    if (editor_.unflashedChanges() &&
        effects_.ask({.text = loadFromDeviceQuestion, .defaultAnswer = QuestionAnswer::No}) !=
            QuestionAnswer::Yes) {
        return;
    }
    readIntoEditor(TAPPER_TR("Editor", "read from device"));
}

void MainCommands::saveToDevMem() {
    if (!backup_.beforeReplacing(BEFORE_WRITE)) {
        return;
    }
    // A failed write is on the status label.
    [[maybe_unused]] const ProtocolOutcome written = protocol_.WriteConfigToSer(editor_.config());
}

void MainCommands::writeToBtnFlash() {
    flashEditor(true);
}

bool MainCommands::flashEditor(bool announce) {
    if (!backup_.beforeReplacing(BEFORE_FLASH)) {
        return false;
    }
    // Goes on after a failed write: the read-back shows what the device holds, and "s;" is
    // still sent, as it has always been.
    [[maybe_unused]] const ProtocolOutcome written = protocol_.WriteConfigToSer(editor_.config());
    readIntoEditor("read from device");
    if (protocol_.SendFlashCMD().ok()) {
        if (announce) {
            effects_.showInformation(INFORMATION_TITLE, FLASHED_TEXT);
        }
        editor_.markFlashed();
    }
    return true;
}

void MainCommands::factorySettings() {
    if (effects_.ask({.text = factoryQuestion, .defaultAnswer = QuestionAnswer::No}) !=
        QuestionAnswer::Yes) {
        return;
    }
    if (!backup_.beforeReplacing(BEFORE_FACTORY)) {
        return;
    }
    const bool reset = protocol_.SendFactoryCMD().ok();
    if (reset) {
        effects_.showInformation(INFORMATION_TITLE, FACTORY_SETTINGS_TEXT);
    }
    const bool read = readIntoEditor(TAPPER_TR("Editor", "factory settings"));
    if (reset && read) {
        editor_.markFlashed();
    }
}

void MainCommands::clearList(int listNumber) {
    if (effects_.ask({.text = clearListQuestion(listNumber),
                      .defaultAnswer = QuestionAnswer::No}) != QuestionAnswer::Yes) {
        return;
    }
    editor_.edit(fmt::sprintf("clear list %d", listNumber), ConfigUpdate::Whole,
                 [listNumber](ButtonConfig& config) { config.clearList(listNumber); });
}

void MainCommands::listNumberChanged(int listNumber) {
    // A list index the device missed is on the status label; the editor shows the list anyway.
    [[maybe_unused]] const ProtocolOutcome sent =
        protocol_.SendCLI_CMD(static_cast<std::uint8_t>(listNumber));
}

bool MainCommands::firstTimeUpdate(int listNumber) {
    logger().log(LogLevel::INFO, "FirstTimeUpdate");
    // A failed read is on the status label; the editor starts from what it holds.
    bool readOk = false;
    const auto read = [this, &readOk](ButtonConfig& config) {
        readOk = protocol_.Readconfig(config).ok();
        return readOk;
    };
    // The history starts with the first device; a later one (a reconnect) is a step of it.
    if (readBefore_) {
        editor_.edit("read from device", ConfigUpdate::Whole, read);
        editor_.markFlashed();
    } else {
        editor_.restart(read);
    }
    readBefore_ = true;
    // As above: the status label tells of a list index the device missed.
    [[maybe_unused]] const ProtocolOutcome sent =
        protocol_.SendCLI_CMD(static_cast<std::uint8_t>(listNumber));
    effects_.processEvents();
    logger().log(LogLevel::INFO, "FirstTimeUpdate: done");
    return readOk;
}

bool MainCommands::closeQuery(const std::function<void()>& showChanges) {
    if (!editor_.unflashedChanges()) {
        return true;
    }
    for (;;) {
        switch (effects_.ask(
            {.text = closeQuestion, .withCancel = true, .detailsButton = showChangesButton})) {
            case QuestionAnswer::Details:
                showChanges();
                break;
            case QuestionAnswer::Cancel:
                return false;
            case QuestionAnswer::Yes:
                // Without its backup nothing was written, and the edits would be lost. The
                // program ends: the status and the log say how the flash went, no box.
                return flashEditor(false);
            case QuestionAnswer::No:
                return true;
        }
    }
}
