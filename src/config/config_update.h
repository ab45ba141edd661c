#pragma once

// How the windows follow a change of the editor's configuration.
enum class ConfigUpdate {
    // One value, changed through the control that shows it: the grids reread their cells.
    Field,
    // Read from the device or a file, or changed in many places: every window redraws it all.
    Whole,
    // Undo, redo or a backup: redrawn as a whole, but only the editor changed, so nothing may be
    // sent to the device on its account.
    Restore,
    // The content stayed; whether the device's flash holds it changed.
    FlashMark,
};
