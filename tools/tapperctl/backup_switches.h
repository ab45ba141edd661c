#pragma once

#include <cstddef>

namespace CLI {
class App;
}

// The switches of the backups: --no-backup, and the `backups` command's own.
struct BackupSwitches {
    bool noBackup = false;
    std::size_t number = 0;  // N of `backups show N` and `backups restore N`
    bool flash = false;      // `backups restore N --flash`
    CLI::App* show = nullptr;
    CLI::App* restore = nullptr;
};
