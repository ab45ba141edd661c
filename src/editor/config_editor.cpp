#include "editor/config_editor.h"

#include "logging/logger.h"

ConfigEditor::ConfigEditor(ButtonConfig& config)
    : config_(config), history_(config), flashed_(history_.current()) {}

bool ConfigEditor::commit(std::string name) {
    const bool changed = history_.commit(std::move(name), config_);
    if (changed) {
        notify();
    }
    return changed;
}

bool ConfigEditor::undo() {
    const std::string name = history_.undoName();
    const auto content = history_.undo();
    if (!content) {
        return false;
    }
    logger().logFmt(LogLevel::INFO, "Undo %s", name);
    config_.takeOver(*content);
    notify();
    return true;
}

bool ConfigEditor::redo() {
    const std::string name = history_.redoName();
    const auto content = history_.redo();
    if (!content) {
        return false;
    }
    logger().logFmt(LogLevel::INFO, "Redo %s", name);
    config_.takeOver(*content);
    notify();
    return true;
}

void ConfigEditor::markFlashed() {
    flashed_ = config_;
    flashed_.observer = nullptr;
    notify();
}

void ConfigEditor::startFromDevice() {
    history_.restart(config_);
    markFlashed();
}

void ConfigEditor::notify() const {
    for (const Listener& listener : listeners_) {
        listener();
    }
}
