#pragma once

#include <string>

#include "config/button_config.h"

// The serial command listing as people read it: strings in the text form of the configuration's
// keyboard layout (string_text.h), so that it holds no raw control byte and stays valid UTF-8.
std::string serialCommandListing(const ButtonConfig& cfg);
