#include "editor/main_commands.h"

#include <fmt/printf.h>

#include "editor/command_edit.h"
#include "logging/logger.h"

MainCommands::MainCommands(ConfigEditor& editor, DeviceProtocol& protocol, DeviceEffects& effects,
                           MainWindowView& view, DeviceBackup& backup)
    : editor_(editor),
      config_(editor.config()),
      protocol_(protocol),
      effects_(effects),
      view_(view),
      backup_(backup) {
    config_.observer = this;
}

MainCommands::~MainCommands() {
    if (config_.observer == this) {
        config_.observer = nullptr;
    }
}

bool MainCommands::readIntoEditor(const char* stepName) {
    const bool ok = protocol_.Readconfig(config_).ok();
    editor_.commit(stepName);
    return ok;
}

void MainCommands::loadFromBtn() {
    readIntoEditor("read from device");
    view_.updateGUI();
    view_.pinsToGrid();
}

void MainCommands::saveToDevMem() {
    if (!backup_.beforeReplacing(BEFORE_WRITE)) {
        return;
    }
    // A failed write is on the status label; the window shows the editor's model either way.
    [[maybe_unused]] const ProtocolOutcome written = protocol_.WriteConfigToSer(config_);
    view_.updateGUI();
}

void MainCommands::writeToBtnFlash() {
    flashEditor();
}

bool MainCommands::flashEditor() {
    if (!backup_.beforeReplacing(BEFORE_FLASH)) {
        return false;
    }
    // Goes on after a failed write: the read-back shows what the device holds, and "s;" is
    // still sent, as it has always been.
    [[maybe_unused]] const ProtocolOutcome written = protocol_.WriteConfigToSer(config_);
    readIntoEditor("read from device");
    view_.updateGUI();
    view_.pinsToGrid();
    if (protocol_.SendFlashCMD().ok()) {
        effects_.showInformation(INFORMATION_TITLE, FLASHED_TEXT);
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
    const bool read = readIntoEditor("factory settings");
    view_.updateGUI();
    view_.pinsToGrid();
    if (reset && read) {
        editor_.markFlashed();
    }
}

void MainCommands::clearList(int listNumber) {
    if (effects_.ask({.text = clearListQuestion(listNumber),
                      .defaultAnswer = QuestionAnswer::No}) != QuestionAnswer::Yes) {
        return;
    }
    config_.clearList(listNumber);
    editor_.commit(fmt::sprintf("clear list %d", listNumber));
    view_.updateGUI();
}

void MainCommands::listNumberChanged(int listNumber) {
    // A list index the device missed is on the status label; the editor shows the list anyway.
    [[maybe_unused]] const ProtocolOutcome sent =
        protocol_.SendCLI_CMD(static_cast<std::uint8_t>(listNumber));
    view_.updateGUI();
}

void MainCommands::firstTimeUpdate(int listNumber) {
    logger().log(LogLevel::INFO, "FirstTimeUpdate");
    // A failed read is on the status label; the editor starts from what the model holds.
    [[maybe_unused]] const ProtocolOutcome read = protocol_.Readconfig(config_);
    // The history starts with the first device; a later one (a reconnect) is a step of it.
    if (readBefore_) {
        editor_.commit("read from device");
        editor_.markFlashed();
    } else {
        editor_.startFromDevice();
    }
    readBefore_ = true;
    view_.updateGUI();
    // As above: the status label tells of a list index the device missed.
    [[maybe_unused]] const ProtocolOutcome sent =
        protocol_.SendCLI_CMD(static_cast<std::uint8_t>(listNumber));
    effects_.processEvents();
    logger().log(LogLevel::INFO, "FirstTimeUpdate: done");
}

bool MainCommands::closeQuery() {
    if (!editor_.unflashedChanges()) {
        return true;
    }
    for (;;) {
        switch (effects_.ask(
            {.text = closeQuestion, .withCancel = true, .detailsButton = showChangesButton})) {
            case QuestionAnswer::Details:
                view_.showChanges();
                break;
            case QuestionAnswer::Cancel:
                return false;
            case QuestionAnswer::Yes:
                // Without its backup nothing was written, and the edits would be lost.
                return flashEditor();
            case QuestionAnswer::No:
                return true;
        }
    }
}
