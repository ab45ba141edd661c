#pragma once

#include "ctl_app.h"
#include "ctl_options.h"
#include "ctl_output.h"
#include "follow/follow_rules.h"

// The rules follow works with: those of --rule when given, else the rules file's; --default
// sets the default list. Throws CtlFailure when the file cannot be read.
FollowRules followRulesOf(const Options& options);

// "follow --rules": the rules as a table (and as JSON); `source` names where they come from.
CommandOutput followRulesTable(const FollowRules& rules, const std::string& source);

// "follow": switches the device's list as the window in front changes, until Ctrl+C.
int runFollow(const Options& options, CtlIo& io, const CtlEnvironment& env);
