/*
 * Registers read, write, flash and factory. Each of the four accepts --all and then runs on each
 * device, with one worker per port.
 */
#include "ctl_subcommand.h"

void registerDeviceMemory(Subcommands& subs, Options& o) {
    // filePerDevice marks read as giving one file per device, which is why the help text turns
    // --output into a folder under --all.
    subs.add("read", "Read the device's configuration into a file",
             {.command = {.action = &Run::read, .filePerDevice = true},
              .all = AllDevices::EachDevice})
        ->add_option("-o,--output", o.output,
                     "Configuration file (or .json) to write; with --all, a folder")
        ->required();
    auto* write = subs.add("write", "Write a file into the device's working memory and verify it",
                           {.command = {&Run::write}, .all = AllDevices::EachDevice});
    write->add_option("FILE", o.file, "Configuration file or .json")->required();
    // --flash makes Run::write pass flash=true and label the backup BEFORE_FLASH; writeDevice
    // flashes only after the read-back comparison matches.
    write->add_flag("--flash", o.flash, "Also save it to flash after a good comparison");
    subs.add("flash", "Save the device's working memory to flash",
             {.command = {&Run::flash}, .all = AllDevices::EachDevice});
    // confirmsFactoryReset marks the command that asks before resetting. factoryResetDevice throws
    // unless the answer is yes, and the Run constructor passes options.yes into its console
    // effects.
    subs.add("factory", "Reset the device to factory settings",
             {.command = {.action = &Run::factory, .confirmsFactoryReset = true},
              .all = AllDevices::EachDevice});
}
