/*
 * Registers diff, which compares configurations A and B. Under --all, the DeviceAndFile rule
 * compares each device against one file.
 */
#include "ctl_subcommand.h"

void registerDiff(Subcommands& subs, Options& o) {
    auto* diff = subs.add("diff",
                          "Show the differences between two configurations; exit code 0 equal, "
                          "1 different, 2 an error",
                          {.command = {.action = &Run::diff, .failureCode = EXIT_USAGE},
                           .all = AllDevices::EachDevice,
                           .allArguments = AllArguments::DeviceAndFile});
    // A and B fill o.file and o.second, and Run::diff reads them through configOf in that order,
    // so either one may be "device".
    diff->add_option("A", o.file, "Configuration file, .json or \"device\"")->required();
    diff->add_option("B", o.second, "Configuration file, .json or \"device\"")->required();
}
