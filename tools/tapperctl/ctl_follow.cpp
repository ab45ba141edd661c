/*
 * Registers follow with an otherwise empty Subcommand, so it carries no Run action and, with the
 * default AllDevices::Refused, does not take --all.
 */
#include "ctl_subcommand.h"

void registerFollow(Subcommands& subs, Options& o) {
    CLI::App& follow = *subs.add("follow",
                                 "Switch the device's command list (\"cli=N;\") to follow the "
                                 "application in front, until Ctrl+C",
                                 {});
    // --rule texts collect into o.followRules in the order given. When any are given,
    // followRulesOf skips the rules file entirely.
    follow
        .add_option("--rule", o.followRules,
                    "APP=N or APP:TITLE-PATTERN=N: while APP (the instance or class of WM_CLASS, "
                    "or the executable's name on Windows, ignoring case) is in front, and its "
                    "title fits the pattern (* any text, ? one character), list N; the first "
                    "rule that matches wins; given, they replace the rules file's")
        ->allow_extra_args(false);
    // The value lands in an optional so followRulesOf can tell an absent --default from an
    // explicit 0 and range-check a given one.
    follow.add_option("--default", o.followDefault,
                      "The list when no rule matches (default: the rules file's, else 0)");
    follow.add_flag("--rules", o.followShowRules, "Print the rules and end");
}
