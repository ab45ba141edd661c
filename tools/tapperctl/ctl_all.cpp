/*
 * Runs one command on every port of a search plan at once. runOnEveryDevice lists the ports and,
 * for a factory reset, asks once for all devices. It then hands runWorkers one task per port. Each
 * worker writes through a locked, port-prefixed stream, probes its port on a new link and runs the
 * command with options of its own, storing a DeviceOutcome in its port's slot. The outcomes are
 * then printed and folded into one exit code: the command's failure code if any device failed,
 * EXIT_FAILED if any differed, else EXIT_OK.
 */
#include "ctl_all.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <mutex>

#include <fmt/format.h>

#include "ctl_failure.h"
#include "device_ops.h"
#include "shared_lines.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the workers share: the error stream with its lock, the plan, the switches.
struct Shared {
    const Options& options;
    const SearchPlan& plan;
    const CtlEnvironment& env;
    const EveryDeviceCommand& command;
    std::ostream& err;
    std::istream& in;
    // Held by each worker's SharedLines while writing to err, so lines from different ports do not
    // interleave.
    std::mutex lock;
};

// Options for one device: a command that writes a file writes its own into the folder -o names.
Options optionsFor(const Shared& shared, const std::string& port) {
    Options mine = shared.options;
    // Each worker's console is passed as not interactive, so without this every question a device
    // operation asks would be answered No.
    mine.yes = true;  // asked once for all before the workers start
    if (shared.command.filePerDevice) {
        // Example: -o out and port "/dev/pts/4" give "out/pts_4.qtb".
        mine.output =
            (std::filesystem::path(shared.options.output) / fileNameForPort(port)).string();
    }
    return mine;
}

// Finds the device on `port` and runs the command on it; throws CtlFailure.
void handleDevice(Shared& shared, DeviceOutcome& outcome, CtlConsole console) {
    auto session = std::make_unique<DeviceSession>();
    // Default Answers and an empty prefix: questions here are answered No, and SharedLines already
    // puts the port on each line.
    ConsoleEffects effects(console.err, console.in, {}, shared.env.wait, "");
    const std::string& port = outcome.port;
    const ProbedPort probed = probeOnNewLink(*session, effects, port, shared.plan.makeLink,
                                             shared.options.skipVersionCheck);
    const PortProbe& probe = probed.probe;
    // Ports named with --port, or the demo device, must answer, so a miss is Failed; a port found
    // only by the search becomes NoDevice and is left out later.
    if (!probe.found) {
        if (!probe.opened()) {
            outcome.openFailure = PortOpenFailure{port, probe.open.code, probe.open.describe()};
        }
        outcome.message = outcome.openFailure
                              ? openFailureText(*outcome.openFailure)
                              : noDeviceText({port}, {}, NoDeviceReader::CommandLine);
        const bool named = !shared.options.ports.empty() || shared.options.demo;
        outcome.result = named ? DeviceResult::Failed : DeviceResult::NoDevice;
        return;
    }
    // Recorded before the version check, so even a refused device's firmware is known.
    outcome.firmware = firmwareVersionOf(probe.versionText);
    if (!probed.accepted) {
        throw CtlFailure(firmwareTooOldText(port, probe.versionText));
    }
    const Options mine = optionsFor(shared, port);
    Run run(mine, console, shared.env, std::move(session), "");
    outcome.output = (run.*shared.command.action)();
    // EXIT_OK means Ok and any other code means Differs; real failures arrive as exceptions, which
    // worker turns into Failed.
    outcome.result = outcome.output.exitCode == EXIT_OK ? DeviceResult::Ok : DeviceResult::Differs;
}

DeviceOutcome worker(Shared& shared, const std::string& port) {
    const auto start = Clock::now();
    // Log lines from this thread carry the port.
    setThreadLogPrefix(port + ": ");
    DeviceOutcome outcome;
    outcome.port = port;
    {
        SharedLines err(shared.err, shared.lock, "tapperctl: " + port + ": ");
        // Any exception becomes a Failed outcome with its message, so one device's error never
        // stops the other workers.
        try {
            handleDevice(shared, outcome, {err, shared.in, false});
        } catch (const std::exception& e) {
            outcome.result = DeviceResult::Failed;
            outcome.message = e.what();
        }
        // Only failures are written here; a port without a device stays silent.
        if (outcome.result == DeviceResult::Failed) {
            err << outcome.message << '\n';
        }
    }
    outcome.time = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    return outcome;
}

void confirmFactoryReset(const Options& options, CtlIo& io, const CtlEnvironment& env,
                         const std::vector<std::string>& ports) {
    // Unlike the workers, this uses the real console and --yes, because the question is asked once
    // before any device is touched.
    ConsoleEffects effects(io.err, io.in, {options.yes, io.interactive}, env.wait);
    const std::string question = "Reset every device on " + portRangeText(ports) +
                                 " to factory settings? Their configurations will be lost.";
    if (effects.ask({.text = question}) != QuestionAnswer::Yes) {
        throw CtlFailure(
            "factory reset not confirmed, nothing was changed: answer y, or add --yes");
    }
}

std::vector<DeviceOutcome> runWorkers(Shared& shared, const std::vector<std::string>& ports) {
    std::vector<DeviceOutcome> outcomes(ports.size());
    std::vector<std::function<void()>> tasks;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        // Each task writes only its own slot, with i captured by value, so the outcomes need no
        // lock; the captured references stay valid because runTogether returns only after all
        // tasks have ended.
        tasks.emplace_back([&, i] { outcomes[i] = worker(shared, ports[i]); });
    }
    shared.env.runTogether(tasks);
    return outcomes;
}

// What kept every port of the search from answering.
std::string nothingAnsweredText(const std::vector<std::string>& ports,
                                const std::vector<DeviceOutcome>& outcomes) {
    // Collects the ports that could not be opened, so the message can tell them apart from ports
    // that opened but had no device.
    std::vector<PortOpenFailure> failures;
    for (const DeviceOutcome& outcome : outcomes) {
        if (outcome.openFailure) {
            failures.push_back(*outcome.openFailure);
        }
    }
    return noDeviceText(ports, failures, NoDeviceReader::CommandLine);
}

// "1 of 3 devices failed: /dev/pts/6"; empty when none failed.
std::string failedText(const std::vector<DeviceOutcome>& outcomes) {
    // The total is the number of answered outcomes, not of ports; the first failed name gets no
    // separator before it.
    const auto handled = std::count_if(outcomes.begin(), outcomes.end(),
                                       [](const DeviceOutcome& o) { return o.answered(); });
    std::string names;
    int failed = 0;
    for (const DeviceOutcome& outcome : outcomes) {
        if (outcome.result == DeviceResult::Failed) {
            names += (failed++ == 0 ? "" : ", ") + outcome.port;
        }
    }
    return failed == 0 ? "" : fmt::format("{} of {} devices failed: {}", failed, handled, names);
}

}  // namespace

std::string fileNameForPort(const std::string& port) {
    // After "/dev/" is stripped, every character other than a letter, digit, '-' or '.' becomes
    // '_'. Example: "/dev/ttyUSB0" gives "ttyUSB0.qtb", and "COM3" gives "COM3.qtb".
    std::string_view name = port;
    if (name.starts_with("/dev/")) {
        name.remove_prefix(5);
    }
    std::string file;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.';
        file += plain ? c : '_';
    }
    return file + ".qtb";
}

int runOnEveryDevice(const EveryDeviceCommand& command, const Options& options, CtlIo& io,
                     const CtlEnvironment& env) {
    const SearchPlan plan = searchPlanOf(options, env);
    const std::vector<std::string> ports = plan.listPorts();
    // With no ports there is nothing to ask or run, so this fails before any question.
    if (ports.empty()) {
        throw CtlFailure(noDeviceText(ports, {}, NoDeviceReader::CommandLine));
    }
    if (command.confirmsFactoryReset) {
        // The question comes before any worker starts, so declining changes no device.
        confirmFactoryReset(options, io, env, ports);
    }
    Shared shared{options, plan, env, command, io.err, io.in, {}};
    const std::vector<DeviceOutcome> outcomes = runWorkers(shared, ports);
    // When no outcome answered, the run fails with what kept each port from answering instead of
    // printing an empty table.
    if (std::none_of(outcomes.begin(), outcomes.end(),
                     [](const DeviceOutcome& o) { return o.answered(); })) {
        throw CtlFailure(nothingAnsweredText(ports, outcomes));
    }
    printOutcomes(outcomes, options.json, io.out);
    // A failure outranks a difference: any failed device yields the command's failure code even if
    // others differ.
    if (const std::string failed = failedText(outcomes); !failed.empty()) {
        io.err << "tapperctl: " << failed << '\n';
        return command.failureCode;
    }
    const bool differs = std::any_of(outcomes.begin(), outcomes.end(), [](const auto& outcome) {
        return outcome.result == DeviceResult::Differs;
    });
    return differs ? EXIT_FAILED : EXIT_OK;
}
