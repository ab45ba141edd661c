#pragma once

#include <string>
#include <vector>

// Reads the logger switches from `args` (the arguments after the program's own path), creates
// the sinks, delivers the messages held back until now, then installs the exception handlers
// and writes the start-up banner.
void initLogger(const std::string& exeDir, const std::string& exeFileName,
                const std::vector<std::string>& args);

// The folder below the user's state folder that takes the log file when the program's own
// folder is not writable; empty when the user's folders are unknown.
std::string fallbackLogDir();
