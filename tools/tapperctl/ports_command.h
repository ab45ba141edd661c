#pragma once

#include "ctl_app.h"
#include "ctl_options.h"
#include "ctl_output.h"

// `ports [--probe]`: the ports in search order, each with what the system tells of it; --probe
// asks every port at once and adds what it answered, in the words the connect window shows.
CommandOutput portsCommand(const Options& options, const CtlEnvironment& env);
