/*
 * Builds the ports listing: names and system info come from the search plan, and with --probe
 * every port is probed side by side first. Each port then gives one text line and one JSON object,
 * matched by index to its probe and by name to its info. Every string from the system or a device
 * passes through jsonText before it reaches either output.
 */
#include "ports_command.h"

#include <functional>
#include <sstream>
#include <vector>

#include "console_effects.h"
#include "ctl_run.h"
#include "device/connection_text.h"
#include "device/port_info.h"
#include "device_ops.h"
#include "json_text.h"

namespace {

std::string probeText(const ProbedPort& probed, const PortInfo& info, bool skipVersionCheck) {
    const PortProbe& p = probed.probe;
    // A port where no device answered gets the same words portResultText gives; a found one is
    // named, its version text is quoted, and it is marked accepted or too old.
    if (!p.found) {
        return portResultText(p, skipVersionCheck);
    }
    return "found " + deviceIdentityText(p.port, p.versionText, info.serialNumber) +
           ", version text \"" + jsonText(p.versionText) + "\", " +
           (probed.accepted ? "accepted"
                            : "firmware too old (needs " + std::string(MIN_FIRMWARE_VERSION) + ")");
}

// What the system tells of the port; each part only where it is known.
void addInfo(Json& json, const PortInfo& info) {
    const std::pair<const char*, std::string> parts[] = {
        {"usbDevice", usbDeviceText(info)},
        {"usbId", usbIdText(info)},
        {"serialNumber", info.serialNumber},
    };
    for (const auto& [key, value] : parts) {
        // An empty value counts as unknown and is left out, not written as an empty string.
        if (!value.empty()) {
            json[key] = jsonText(value);
        }
    }
}

Json probeJson(const ProbedPort& probed) {
    const PortProbe& p = probed.probe;
    return Json{{"port", jsonText(p.port)},
                {"opened", p.opened()},
                {"openError", jsonText(p.opened() ? "" : p.open.describe())},
                {"found", p.found},
                {"versionText", jsonText(p.versionText)},
                {"accepted", probed.accepted}};
}

// Every port at once, each on its own link: silent ports cost the time of one.
std::vector<ProbedPort> probeAll(const std::vector<std::string>& names, const SearchPlan& plan,
                                 const CtlEnvironment& env, bool skipVersionCheck) {
    // Sized first so that each task writes only its own slot; capturing by reference holds because
    // runTogether returns only after all tasks ended.
    std::vector<ProbedPort> probes(names.size());
    std::vector<std::function<void()>> tasks;
    for (std::size_t i = 0; i < names.size(); ++i) {
        tasks.emplace_back([&, i] {
            std::ostringstream unused;
            std::istringstream noAnswers;
            // Each probe gets its own effects, with a discarded output and an empty input to
            // answer from, so the parallel probes write nothing to the console.
            ConsoleEffects effects(unused, noAnswers, {}, env.wait);
            // A new session for each port, so the probes share no link state.
            DeviceSession session;
            probes[i] = probeOnNewLink(session, effects, names[i], plan.makeLink, skipVersionCheck);
        });
    }
    env.runTogether(tasks);
    return probes;
}

}  // namespace

CommandOutput portsCommand(const Options& options, const CtlEnvironment& env) {
    const SearchPlan plan = searchPlanOf(options, env);
    const std::vector<std::string> names = plan.listPorts();
    const std::vector<PortInfo> infos = plan.portInfo();
    // Without --probe this stays empty and is never indexed, because every use checks
    // options.probe first.
    const std::vector<ProbedPort> probes =
        options.probe ? probeAll(names, plan, env, options.skipVersionCheck)
                      : std::vector<ProbedPort>{};
    std::string text;
    Json json = Json::array();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Looked up by name, so the order of infos need not match the order of names.
        const PortInfo info = portInfoOf(infos, names[i]);
        const std::string described = portInfoText(info);
        // For example: the port name, then two spaces and the info in parentheses when there is
        // any, then two spaces and the probe text.
        text += names[i] + (described.empty() ? "" : "  (" + described + ")") +
                (options.probe ? "  " + probeText(probes[i], info, options.skipVersionCheck) : "") +
                '\n';
        Json entry = options.probe ? probeJson(probes[i]) : Json{{"port", jsonText(names[i])}};
        addInfo(entry, info);
        json.push_back(std::move(entry));
    }
    return {std::move(text), std::move(json)};
}
