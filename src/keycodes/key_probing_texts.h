#pragma once

#include <string>

inline constexpr const char* keyProbingCaption = "Key probing and tables";
inline constexpr const char* keyProbingInfoText =
    "Please enter your key-combination. The data codes result will be shown below:";
inline constexpr const char* copyKeysButtonText = "^Copy keys to main window";
inline constexpr const char* rawCodesWarningText =
    "Important: HID RAW codes are identified by their POSITION  on the English Keyboard and NOT "
    "the keyboard layout set in the operating system.";
inline constexpr const char* keyboardLayoutLabelText =
    "Current keyboard layout (used for ASCII values 0..255):";
inline constexpr const char* chooseTablesText = "Choose code tables here =>";
inline constexpr const char* keyProbingCloseRefusal =
    "This window cannot be closed, as key-combinations like ALT-F4 would close it. Please "
    "minimize/maximize this window.";
inline constexpr const char* cannotStartHookText = "Cannot start keyboard hook!";
inline constexpr const char* cannotStopHookText = "Cannot stop the keyboard hook!";

// Two lines, parted by CR LF.
std::string mousePositionText(int x, int y);
