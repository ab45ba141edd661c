#pragma once

#include <string>

#include "ctl_app.h"
#include "ctl_options.h"
#include "ctl_output.h"
#include "ctl_run.h"

// "pts_4.qtb" for "/dev/pts/4": the file `read --all` writes for a port.
std::string fileNameForPort(const std::string& port);

// A command as --all runs it on each device.
struct EveryDeviceCommand {
    RunCommand action;
    // read: -o names a folder, and each device's file in it is named after its port.
    bool filePerDevice = false;
    // factory: asked once for every device before any is touched.
    bool confirmsFactoryReset = false;
    int failureCode = EXIT_FAILED;
};

// Runs the command on every device at once (--all): one worker per port, each with a link of its
// own, sharing only the log and the error stream. Status lines carry the port; each device's
// output follows, every line after its port, then the summary. Ports named with --port must
// answer; of a search of every port, those without a device are left out. Returns 0, the
// command's own code (diff: 1 when a device differs), or its failure code when a device failed,
// with a last line naming the failed ports.
int runOnEveryDevice(const EveryDeviceCommand& command, const Options& options, CtlIo& io,
                     const CtlEnvironment& env);
