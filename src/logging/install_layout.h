#pragma once

#include <string>

// The folder of an installed program's shipped files ("/usr/share/tapperconfig/" beside
// "/usr/bin/"), with a trailing separator; empty when that folder does not exist, as for a
// program run from its build folder. `exeDir` is the program's folder.
std::string installedDataDir(const std::string& exeDir);
