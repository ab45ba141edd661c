#include "ctl_all.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <mutex>
#include <sstream>

#include <fmt/format.h>

#include "ctl_failure.h"
#include "device_ops.h"
#include "json_text.h"
#include "shared_lines.h"

namespace {

using Clock = std::chrono::steady_clock;

struct ResultName {
    DeviceResult result;
    std::string_view name;
};

constexpr std::array<ResultName, 4> resultNames{{
    {DeviceResult::Ok, "ok"},
    {DeviceResult::Differs, "differs"},
    {DeviceResult::Failed, "failed"},
    {DeviceResult::NoDevice, "no device"},
}};

std::string resultName(DeviceResult result) {
    for (const ResultName& entry : resultNames) {
        if (entry.result == result) {
            return std::string(entry.name);
        }
    }
    return {};
}

// What the workers share: the error stream with its lock, the plan, the switches.
struct Shared {
    const Options& options;
    const SearchPlan& plan;
    const CtlEnvironment& env;
    RunCommand action;
    std::ostream& err;
    std::istream& in;
    std::mutex lock;
};

// Options for one device: `read` writes a file of its own into the folder -o names.
Options optionsFor(const Shared& shared, const std::string& port) {
    Options mine = shared.options;
    mine.yes = true;  // asked once for all before the workers start
    if (shared.action == &Run::read) {
        mine.output =
            (std::filesystem::path(shared.options.output) / fileNameForPort(port)).string();
    }
    return mine;
}

// Finds the device on `port` and runs the action on it; throws CtlFailure.
void handleDevice(Shared& shared, DeviceOutcome& outcome, CtlIo& io) {
    auto session = std::make_unique<DeviceSession>();
    ConsoleEffects effects(io.err, io.in, {}, shared.env.wait, "");
    const std::string& port = outcome.port;
    const ProbedPort probed = probeOnNewLink(*session, effects, port, shared.plan.makeLink,
                                             shared.options.skipVersionCheck);
    const PortProbe& probe = probed.probe;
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
    outcome.firmware = firmwareVersionOf(probe.versionText);
    if (!probed.accepted) {
        throw CtlFailure(firmwareTooOldText(port, probe.versionText));
    }
    const Options mine = optionsFor(shared, port);
    Run run(mine, io, shared.env, std::move(session), "");
    outcome.result = (run.*shared.action)() == EXIT_OK ? DeviceResult::Ok : DeviceResult::Differs;
}

DeviceOutcome worker(Shared& shared, const std::string& port) {
    const auto start = Clock::now();
    setThreadLogPrefix(port + ": ");
    DeviceOutcome outcome;
    outcome.port = port;
    std::ostringstream out;
    {
        SharedLines err(shared.err, shared.lock, "tapperctl: " + port + ": ");
        CtlIo io{out, err, shared.in, false};
        try {
            handleDevice(shared, outcome, io);
        } catch (const std::exception& e) {
            outcome.result = DeviceResult::Failed;
            outcome.message = e.what();
        }
        if (outcome.result == DeviceResult::Failed) {
            err << outcome.message << '\n';
        }
    }
    outcome.output = out.str();
    outcome.time = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    return outcome;
}

void confirmFactoryReset(const Options& options, CtlIo& io, const CtlEnvironment& env,
                         const std::vector<std::string>& ports) {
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
        tasks.emplace_back([&, i] { outcomes[i] = worker(shared, ports[i]); });
    }
    shared.env.runTogether(tasks);
    return outcomes;
}

std::string prefixedLines(const std::string& prefix, const std::string& text) {
    std::string lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines += prefix + line + '\n';
    }
    return lines;
}

void printOutcomes(const std::vector<DeviceOutcome>& outcomes, const Options& options,
                   std::ostream& out) {
    if (options.json) {
        out << readableJson(summaryJson(outcomes));
        return;
    }
    for (const DeviceOutcome& outcome : outcomes) {
        out << prefixedLines(outcome.port + ": ", outcome.output);
    }
    out << summaryText(outcomes);
}

bool answered(const DeviceOutcome& outcome) {
    return outcome.result != DeviceResult::NoDevice;
}

// What kept every port of the search from answering.
std::string nothingAnsweredText(const std::vector<std::string>& ports,
                                const std::vector<DeviceOutcome>& outcomes) {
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
    const auto handled = std::count_if(outcomes.begin(), outcomes.end(), answered);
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

std::string summaryText(const std::vector<DeviceOutcome>& outcomes) {
    std::size_t width = 4;
    for (const DeviceOutcome& outcome : outcomes) {
        width = std::max(width, outcome.port.size());
    }
    std::string text =
        fmt::format("\n{:<{}}  {:<9} {:<8} {:>8}\n", "port", width, "firmware", "result", "time");
    for (const DeviceOutcome& o : outcomes) {
        if (!answered(o)) {
            continue;
        }
        text += fmt::format("{:<{}}  {:<9} {:<8} {:>6.1f} s\n", o.port, width,
                            o.firmware.empty() ? "-" : o.firmware, resultName(o.result),
                            static_cast<double>(o.time.count()) / 1000.0);
    }
    return text;
}

Json summaryJson(const std::vector<DeviceOutcome>& outcomes) {
    Json devices = Json::array();
    for (const DeviceOutcome& o : outcomes) {
        if (!answered(o)) {
            continue;
        }
        const bool jsonOutput = Json::accept(o.output);
        devices.push_back(
            Json{{"port", jsonText(o.port)},
                 {"firmware", jsonText(o.firmware)},
                 {"result", resultName(o.result)},
                 {"message", jsonText(o.message)},
                 {"milliseconds", o.time.count()},
                 {"output", jsonOutput ? Json::parse(o.output) : Json(jsonText(o.output))}});
    }
    return Json{{"devices", devices}};
}

int runOnEveryDevice(RunCommand action, const Options& options, CtlIo& io,
                     const CtlEnvironment& env, int failureCode) {
    const SearchPlan plan = searchPlanOf(options, env);
    const std::vector<std::string> ports = plan.listPorts();
    if (ports.empty()) {
        throw CtlFailure(noDeviceText(ports, {}, NoDeviceReader::CommandLine));
    }
    if (action == &Run::factory) {
        confirmFactoryReset(options, io, env, ports);
    }
    Shared shared{options, plan, env, action, io.err, io.in, {}};
    const std::vector<DeviceOutcome> outcomes = runWorkers(shared, ports);
    if (std::none_of(outcomes.begin(), outcomes.end(), answered)) {
        throw CtlFailure(nothingAnsweredText(ports, outcomes));
    }
    printOutcomes(outcomes, options, io.out);
    if (const std::string failed = failedText(outcomes); !failed.empty()) {
        io.err << "tapperctl: " << failed << '\n';
        return failureCode;
    }
    const bool differs = std::any_of(outcomes.begin(), outcomes.end(), [](const auto& outcome) {
        return outcome.result == DeviceResult::Differs;
    });
    return differs ? EXIT_FAILED : EXIT_OK;
}
