/*
 * Holds the key probing window's user-visible texts, each marked for translation in the
 * "KeyProbing" context through TAPPER_TR or TAPPER_TEMPLATE. It also declares the function that
 * fills the mouse position templates.
 */
#pragma once

#include <string>

#include "logging/ui_text.h"

inline constexpr const char* keyProbingCaption = TAPPER_TR("KeyProbing", "Key probing and tables");
inline constexpr const char* keyProbingInfoText = TAPPER_TR(
    "KeyProbing", "Please enter your key-combination. The data codes result will be shown below:");
inline constexpr const char* copyKeysButtonText =
    TAPPER_TR("KeyProbing", "^Copy keys to main window");
inline constexpr const char* rawCodesWarningText = TAPPER_TR(
    "KeyProbing",
    "Important: HID RAW codes are identified by their POSITION  on the English Keyboard and NOT "
    "the keyboard layout set in the operating system.");
inline constexpr const char* keyboardLayoutLabelText =
    TAPPER_TR("KeyProbing", "Current keyboard layout (used for ASCII values 0..255):");
inline constexpr const char* chooseTablesText =
    TAPPER_TR("KeyProbing", "Choose code tables here =>");
// The refusal is worded around key combinations, since the window captures keys that would
// otherwise close it.
inline constexpr const char* keyProbingCloseRefusal = TAPPER_TR(
    "KeyProbing",
    "This window cannot be closed, as key-combinations like ALT-F4 would close it. Please "
    "minimize/maximize this window.");
inline constexpr const char* cannotStartHookText =
    TAPPER_TR("KeyProbing", "Cannot start keyboard hook!");
inline constexpr const char* cannotStopHookText =
    TAPPER_TR("KeyProbing", "Cannot stop the keyboard hook!");

// %1 takes the coordinate that mousePositionText passes as decimal text.
inline constexpr UiText MOUSE_X_TEMPLATE = TAPPER_TEMPLATE("KeyProbing", "Mouse X: %1");
inline constexpr UiText MOUSE_Y_TEMPLATE = TAPPER_TEMPLATE("KeyProbing", "Mouse Y: %1");
// Two lines, parted by CR LF.
std::string mousePositionText(int x, int y);
