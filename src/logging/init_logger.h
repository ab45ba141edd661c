#pragma once

#include <string>
#include <vector>

// Reads the logger switches from `args` (the arguments after the program's own path), creates
// the sinks and delivers the messages held back until now.
void initLogger(const std::string& exeDir, const std::string& exeFileName,
                const std::vector<std::string>& args);
