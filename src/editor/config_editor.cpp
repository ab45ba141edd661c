/*
 * Keeps the current configuration, its EditHistory and what the device last held. Each finishing
 * step commits or resets the history first, then announces on changes_, so subscribers refresh
 * from the settled state.
 */
#include "editor/config_editor.h"

#include "editor/config_diff.h"
#include "logging/logger.h"

ConfigEditor::ConfigEditor(ButtonConfig initial)
    : config_(std::move(initial)), history_(config_), flashed_(config_) {}

void ConfigEditor::finishEdit(std::string name, ConfigUpdate update) {
    // Copied before the commit moves current(); it is used only to log the diff.
    const ButtonConfig before = history_.current();
    const bool changed = history_.commit(name, config_);
    if (changed) {
        logger().logFmt(LogLevel::INFO, "Edit %s: %s", name,
                        changesSummary(configChanges(before, config_)));
    }
    // An unchanged Field edit stays silent; other kinds announce anyway, e.g. restoring an
    // identical backup still refreshes.
    if (changed || update != ConfigUpdate::Field) {
        changes_.emit(update);
    }
}

void ConfigEditor::finishRestart() {
    history_.restart(config_);
    // The content becomes both the history's start and the device content, so unflashedChanges()
    // is false.
    flashed_ = config_;
    changes_.emit(ConfigUpdate::Whole);
}

bool ConfigEditor::undo() {
    // Read before undo() moves the position, so it names the step being undone.
    const std::string name = history_.undoName();
    const auto content = history_.undo();
    if (!content) {
        return false;
    }
    logger().logFmt(LogLevel::INFO, "Undo %s", name);
    config_ = *content;
    changes_.emit(ConfigUpdate::Restore);
    return true;
}

bool ConfigEditor::redo() {
    const std::string name = history_.redoName();
    const auto content = history_.redo();
    if (!content) {
        return false;
    }
    logger().logFmt(LogLevel::INFO, "Redo %s", name);
    config_ = *content;
    changes_.emit(ConfigUpdate::Restore);
    return true;
}

void ConfigEditor::markFlashed() {
    // Set before emit, so listeners asking unflashedChanges() already see false.
    flashed_ = config_;
    changes_.emit(ConfigUpdate::FlashMark);
}
