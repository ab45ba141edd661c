#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// What installing a udev rule needs of the system; tests pass their own.
struct UdevSystem {
    bool onLinux = false;
    bool root = false;
    std::filesystem::path rulesFolder;
    // Runs a program with its arguments and returns its exit code (-1 when it could not start).
    std::function<int(const std::vector<std::string>&)> run;
};

// This machine: /etc/udev/rules.d, its user, and its programs.
UdevSystem systemUdev();
