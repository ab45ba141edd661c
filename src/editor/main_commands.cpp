#include "editor/main_commands.h"

#include "editor/command_edit.h"
#include "logging/logger.h"

MainCommands::MainCommands(ButtonConfig& config, DeviceProtocol& protocol, DeviceEffects& effects,
                           MainWindowView& view)
    : config_(config), protocol_(protocol), effects_(effects), view_(view) {
    config_.observer = this;
}

MainCommands::~MainCommands() {
    if (config_.observer == this) {
        config_.observer = nullptr;
    }
}

void MainCommands::loadFromBtn() {
    protocol_.Readconfig(config_);
    view_.updateGUI();
    view_.pinsToGrid();
}

void MainCommands::saveToDevMem() {
    protocol_.WriteConfigToSer(config_);
    view_.updateGUI();
}

void MainCommands::writeToBtnFlash() {
    protocol_.WriteConfigToSer(config_);
    protocol_.Readconfig(config_);
    view_.updateGUI();
    protocol_.SendFlashCMD(unflashedChanges);
}

void MainCommands::factorySettings() {
    if (effects_.ask({.text = factoryQuestion, .defaultAnswer = QuestionAnswer::No}) !=
        QuestionAnswer::Yes) {
        return;
    }
    protocol_.SendFactoryCMD();
    protocol_.Readconfig(config_);
    view_.updateGUI();
    unflashedChanges = false;
}

void MainCommands::clearList(int listNumber) {
    if (effects_.ask({.text = clearListQuestion(listNumber),
                      .defaultAnswer = QuestionAnswer::No}) != QuestionAnswer::Yes) {
        return;
    }
    config_.clearList(listNumber);
    view_.updateGUI();
}

void MainCommands::listNumberChanged(int listNumber) {
    protocol_.SendCLI_CMD(static_cast<std::uint8_t>(listNumber));
    view_.updateGUI();
}

void MainCommands::firstTimeUpdate(int listNumber) {
    logger().log(LogLevel::INFO, "FirstTimeUpdate");
    protocol_.Readconfig(config_);
    view_.updateGUI();
    protocol_.SendCLI_CMD(static_cast<std::uint8_t>(listNumber));
    effects_.processEvents();
    logger().log(LogLevel::INFO, "FirstTimeUpdate: done");
}

bool MainCommands::closeQuery() {
    if (!unflashedChanges) {
        return true;
    }
    switch (effects_.ask({.text = closeQuestion, .withCancel = true})) {
        case QuestionAnswer::Cancel:
            return false;
        case QuestionAnswer::Yes:
            writeToBtnFlash();
            return true;
        case QuestionAnswer::No:
            return true;
    }
    return true;
}
