/*
 * Registers export (a configuration file or the device to JSON) and import (JSON to a
 * configuration file). Both need an input and --output, and neither takes --all.
 */
#include "ctl_subcommand.h"

void registerJsonCommands(Subcommands& subs, Options& o) {
    auto* exp =
        subs.add("export", "Write a configuration as JSON", {.command = {&Run::exportJson}});
    // FILE here and IN below both fill o.file, which is the field Run::exportJson and
    // Run::importJson read.
    exp->add_option("FILE", o.file, "Configuration file or \"device\"")->required();
    exp->add_option("-o,--output", o.output, "JSON file to write")->required();
    auto* imp =
        subs.add("import", "Turn JSON into a configuration file", {.command = {&Run::importJson}});
    imp->add_option("IN", o.file, "JSON file")->required();
    imp->add_option("-o,--output", o.output, "Configuration file to write")->required();
}
