/*
 * Creates the CLI11 subcommand and keeps its Subcommand record, with the new app pointer, in the
 * order of the calls.
 */
#include "ctl_subcommand.h"

CLI::App* Subcommands::add(const char* name, const char* help, Subcommand sub) {
    sub.app = app_.add_subcommand(name, help);
    subs_.push_back(sub);
    return sub.app;
}
