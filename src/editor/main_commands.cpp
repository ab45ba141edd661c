#include "editor/main_commands.h"

#include "editor/command_edit.h"
#include "logging/logger.h"
#include "logging/printf_text.h"
#include "logging/ui_text.h"

bool MainCommands::report(const ProtocolOutcome& outcome) {
    if (showsStatus(outcome)) {
        effects_.showStatus(outcome.status);
    }
    return outcome.ok();
}

bool MainCommands::readIntoEditor(const char* stepName) {
    return editor_.edit(stepName, ConfigUpdate::Whole, [this](ButtonConfig& config) {
        return report(protocol_.Readconfig(config));
    });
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
    report(protocol_.WriteConfigToSer(editor_.config()));
}

void MainCommands::writeToBtnFlash() {
    flashEditor(true);
}

bool MainCommands::flashEditor(bool announce) {
    if (!backup_.beforeReplacing(BEFORE_FLASH)) {
        return false;
    }
    // A failed write stops it: the device does not hold the edits, so neither a read-back over
    // them nor "s;" would be of use, and no success may be claimed.
    if (const ProtocolOutcome written = protocol_.WriteConfigToSer(editor_.config());
        !written.ok()) {
        if (!written.deviceGone()) {
            effects_.showStatus(fillTemplate(NOT_FLASHED_STATUS, {written.reason}));
        }
        return false;
    }
    readIntoEditor("read from device");
    if (report(protocol_.SendFlashCMD())) {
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
    const bool reset = report(protocol_.SendFactoryCMD());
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
    editor_.edit(printfText("clear list %d", listNumber), ConfigUpdate::Whole,
                 [listNumber](ButtonConfig& config) { config.clearList(listNumber); });
}

void MainCommands::listNumberChanged(int listNumber) {
    // The editor shows the list whether or not the device took it.
    report(protocol_.SendCLI_CMD(static_cast<std::uint8_t>(listNumber)));
}

bool MainCommands::firstTimeUpdate(int listNumber) {
    logger().log(LogLevel::INFO, "FirstTimeUpdate");
    // After a failed read the editor starts from what it holds.
    bool readOk = false;
    const auto read = [this, &readOk](ButtonConfig& config) {
        readOk = report(protocol_.Readconfig(config));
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
    report(protocol_.SendCLI_CMD(static_cast<std::uint8_t>(listNumber)));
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
