#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backup_switches.h"
#include "ctl_logger.h"

// Everything the command line sets.
struct Options {
    bool demo = false;
    std::vector<std::string> ports;  // --port, given several times or as a comma-separated list
    bool all = false;                // --all: every device at once
    bool json = false;
    bool yes = false;
    bool skipVersionCheck = false;
    CtlLogOptions log;
    bool probe = false;
    bool install = false;  // udev-rule --install
    std::string usbId;     // udev-rule --id
    bool flash = false;
    std::string file;
    std::string second;
    std::string output;
    std::vector<std::string> texts;  // send: the text commands, in order
    BackupSwitches backup;
    std::vector<std::string> followRules;  // follow --rule, in order
    std::optional<int> followDefault;      // follow --default
    bool followShowRules = false;          // follow --rules
};
