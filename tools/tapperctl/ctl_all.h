#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "ctl_app.h"
#include "ctl_options.h"
#include "ctl_run.h"
#include "device/discovery.h"

enum class DeviceResult { Ok, Differs, Failed, NoDevice };

// What became of one port under --all.
struct DeviceOutcome {
    std::string port;
    std::string firmware;  // the version the device reported; empty without one
    DeviceResult result = DeviceResult::NoDevice;
    std::string message;  // why it failed
    std::optional<PortOpenFailure> openFailure;
    std::chrono::milliseconds time{0};
    std::string output;  // what the command printed for this device
};

// "pts_4.qtb" for "/dev/pts/4": the file `read --all` writes for a port.
std::string fileNameForPort(const std::string& port);

// The table at the end of --all: port, firmware, result and time of every device.
std::string summaryText(const std::vector<DeviceOutcome>& outcomes);
Json summaryJson(const std::vector<DeviceOutcome>& outcomes);

// Runs `action` on every device at once (--all): one worker per port, each with a link of its
// own, sharing only the log and the error stream. Status lines carry the port; each device's
// output follows, every line after its port, then the summary. Ports named with --port must
// answer; of a search of every port, those without a device are left out. Returns 0, the
// action's own code (diff: 1 when a device differs), or `failureCode` when a device failed,
// with a last line naming the failed ports.
int runOnEveryDevice(RunCommand action, const Options& options, CtlIo& io,
                     const CtlEnvironment& env, int failureCode);
