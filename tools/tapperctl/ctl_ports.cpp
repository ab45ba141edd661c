/*
 * Registers ports, which under --all already covers every port itself, and udev-rule, which prints
 * a Linux udev rule, or writes and reloads it with --install.
 */
#include "ctl_subcommand.h"

void registerPortCommands(Subcommands& subs, Options& o) {
    subs.add("ports", "List the serial ports in search order",
             {.command = {&Run::ports}, .all = AllDevices::Itself})
        ->add_flag("--probe", o.probe, "Ask every port at once for a device and its version");
    auto* udev = subs.add("udev-rule",
                          "Print the udev rule that lets the logged-in user open the device's "
                          "port and keeps ModemManager away (Linux)",
                          {.command = {&Run::udevRule}});
    udev->add_flag("--install", o.install,
                   "Write it to /etc/udev/rules.d and reload udev (as root: sudo)");
    // --id replaces the connected device's USB id. Run::udevRule looks that id up through a lambda
    // that connects only if it is called.
    udev->add_option("--id", o.usbId,
                     "The USB id VVVV:PPPP to write it for, instead of the connected device's");
}
