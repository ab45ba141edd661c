/*
 * Registers show, which under --all runs per device with FILE left out or "device", and listing,
 * which prints serial commands and refuses --all.
 */
#include "ctl_subcommand.h"

void registerShowCommands(Subcommands& subs, Options& o) {
    subs.add("show", "Show a configuration (of the device without FILE)",
             {.command = {&Run::show},
              .all = AllDevices::EachDevice,
              .allArguments = AllArguments::DeviceOrNone})
        ->add_option("FILE", o.file, "Configuration file, .json or \"device\"");
    subs.add("listing", "Print the configuration as serial commands", {.command = {&Run::listing}})
        ->add_option("FILE", o.file, "Configuration file, .json or \"device\"");
}
