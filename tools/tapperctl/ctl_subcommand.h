#pragma once

#include <CLI/CLI.hpp>
#include <vector>

#include "ctl_all.h"
#include "ctl_options.h"

// How a subcommand takes --all.
enum class AllDevices {
    Refused,
    Itself,      // already covers every port (ports --probe asks them all at once)
    EachDevice,  // runs on each device, one worker per port
};

// What a subcommand's arguments may be under --all.
enum class AllArguments {
    Any,
    DeviceOrNone,   // show: the devices, so FILE is left out (or "device")
    DeviceAndFile,  // diff: each device against one file
};

// A subcommand and how it runs; follow, which runs until Ctrl+C, has no action.
struct Subcommand {
    CLI::App* app = nullptr;
    EveryDeviceCommand command;
    AllDevices all = AllDevices::Refused;
    AllArguments allArguments = AllArguments::Any;
};

// The program's subcommands, in the order --help lists them.
class Subcommands {
  public:
    explicit Subcommands(CLI::App& app) : app_(app) {}

    // Returns the new subcommand, for its options.
    CLI::App* add(const char* name, const char* help, Subcommand sub);
    const std::vector<Subcommand>& list() const { return subs_; }

  private:
    CLI::App& app_;
    std::vector<Subcommand> subs_;
};

// Each adds its subcommands with their options, which set `o`.
void registerPortCommands(Subcommands& subs, Options& o);  // ports, udev-rule
void registerDeviceMemory(Subcommands& subs, Options& o);  // read, write, flash, factory
void registerShowCommands(Subcommands& subs, Options& o);  // show, listing
void registerSend(Subcommands& subs, Options& o);
void registerTables(Subcommands& subs, Options& o);
void registerJsonCommands(Subcommands& subs, Options& o);  // export, import
void registerBackups(Subcommands& subs, Options& o);
void registerDiff(Subcommands& subs, Options& o);
void registerFollow(Subcommands& subs, Options& o);
