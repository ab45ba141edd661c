/*
 * Registers tables; NAME fills o.file, and leaving it empty lists the table names.
 */
#include "ctl_subcommand.h"

void registerTables(Subcommands& subs, Options& o) {
    subs.add("tables", "Print a key-code table, or the names of the tables",
             {.command = {&Run::tables}})
        ->add_option("NAME", o.file, "Table name or number");
}
