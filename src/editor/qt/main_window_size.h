#pragma once

// The size the main window opens at; a larger font may make it open larger.
inline constexpr int mainWindowOpeningWidth = 1200;
inline constexpr int mainWindowOpeningHeight = 800;
