/*
 * Registers the backups subcommand, which runs Run::backups, and lets addBackupsSubcommands attach
 * its own subcommands bound to o.backup.
 */
#include "backup_commands.h"
#include "ctl_subcommand.h"

void registerBackups(Subcommands& subs, Options& o) {
    addBackupsSubcommands(
        *subs.add("backups",
                  "List the backups taken before the device's configuration was replaced",
                  {.command = {&Run::backups}}),
        o.backup);
}
