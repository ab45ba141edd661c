/*
 * Works out the USB id from --id or from the connected device, renders its udev rule, and either
 * returns the rule as text or installs it. Installing checks for Linux and root, writes the rule
 * to a file in the rules folder named after the id, then runs udevadm to reload the rules and to
 * retrigger tty devices, in that order. Every system access goes through UdevSystem, so the
 * checks, the writing and the programs run come from whatever system the caller passes.
 */
#include "udev_rule_command.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "ctl_failure.h"

namespace {
const std::vector<std::string> RELOAD_RULES{"udevadm", "control", "--reload-rules"};
const std::vector<std::string> TRIGGER_TTYS{"udevadm", "trigger", "--subsystem-match=tty",
                                            "--action=change"};

// Joins the arguments with single spaces and no quoting, for messages: "udevadm control
// --reload-rules".
std::string commandText(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) {
        text += (text.empty() ? "" : " ") + arg;
    }
    return text;
}

void runOrFail(const UdevSystem& system, const std::vector<std::string>& args) {
    // Any non-zero code throws, including -1 for a program that could not start; the rule file
    // stays written.
    if (const int code = system.run(args); code != 0) {
        throw CtlFailure("the rule is written, but \"" + commandText(args) +
                         "\" failed (exit code " + std::to_string(code) +
                         "): run it yourself, or unplug the device and plug it in again");
    }
}

std::string install(const UdevSystem& system, UsbId id, const std::string& rule) {
    if (!system.onLinux) {
        throw CtlFailure("udev rules are for Linux; this system needs none");
    }
    if (!system.root) {
        throw CtlFailure("--install writes to " + system.rulesFolder.string() +
                         " and needs root: sudo tapperctl udev-rule --install");
    }
    const std::filesystem::path file = system.rulesFolder / udevRuleFileName(id);
    // Truncation replaces an earlier rule file for the same id.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The close is checked as well, since bytes still buffered are written only then and may fail
    // there.
    if (!(out << rule) || !(out.close(), out)) {
        const std::error_code why(errno, std::generic_category());
        throw CtlFailure("cannot write " + file.string() + ": " + why.message() +
                         " (is udev installed?)");
    }
    // The rules are reloaded before the trigger, so that the change event is handled with the new
    // rule.
    runOrFail(system, RELOAD_RULES);
    runOrFail(system, TRIGGER_TTYS);
    return "wrote " + file.string() +
           " and udev loaded it: the device's port may now be opened without a group\n";
}
}  // namespace

UsbId usbIdOfDevice(const DeviceSession& session, const std::vector<PortInfo>& infos) {
    const PortInfo info = portInfoOf(infos, session.portName());
    // A missing vendor id or product id throws, since the rule needs both.
    if (!info.vendorId || !info.productId) {
        throw CtlFailure("the system tells no USB id for " + session.portName() +
                         " (a pseudo-terminal or the virtual device?): name it with --id "
                         "VVVV:PPPP");
    }
    return {*info.vendorId, *info.productId};
}

CommandOutput udevRuleCommand(const Options& options, const std::function<UsbId()>& deviceId,
                              const UdevSystem& system) {
    UsbId id;
    // --id wins: deviceId is called only without it, so naming an id needs no device.
    if (options.usbId.empty()) {
        id = deviceId();
    } else if (const auto parsed = parseUsbId(options.usbId)) {
        id = *parsed;
    } else {
        throw CtlUsageError(
            "--id wants a USB vendor and product id in hex, such as 2341:8036, "
            "not " +
            options.usbId);
    }
    const std::string rule = udevRuleText(id);
    // Without --install, the rule text itself is the command's output.
    return {options.install ? install(system, id, rule) : rule};
}
