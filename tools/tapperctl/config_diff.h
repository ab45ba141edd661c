#pragma once

#include <string>
#include <vector>

#include "config/button_config.h"

// One line per difference, "what: A -> B", command by command; empty when the two hold the
// same configuration. An entry beyond one side's counts shows as "(not in use)".
std::vector<std::string> diffConfigs(const ButtonConfig& a, const ButtonConfig& b);
