#pragma once

#include <chrono>

// Spends a pause of the device protocol letting the windows lay out and paint what is pending.
// User input (keys, mouse, closing a window) waits until the pause is over, so no second device
// operation can start inside this one; serial port notifications wait as well. Never ends early.
void pauseDrawing(std::chrono::milliseconds time);
