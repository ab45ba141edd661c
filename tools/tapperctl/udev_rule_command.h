#pragma once

#include <functional>
#include <string>

#include "ctl_options.h"
#include "ctl_output.h"
#include "device/device_session.h"
#include "device/port_info.h"
#include "device/udev_rule.h"
#include "udev_system.h"

// The USB id of the device in `session`, as `infos` describe its port; throws CtlFailure when
// the system tells none (a pseudo-terminal, the virtual device), saying how to name one.
UsbId usbIdOfDevice(const DeviceSession& session, const std::vector<PortInfo>& infos);

// `udev-rule [--id VVVV:PPPP] [--install]`: the rule for the id --id names, else for the
// connected device (`device` finds it); --install writes it into the system's rules folder and
// has udev load it, which needs root on Linux. Throws CtlUsageError for a bad --id, CtlFailure
// for what the system refused.
CommandOutput udevRuleCommand(const Options& options, const std::function<UsbId()>& deviceId,
                              const UdevSystem& system);
