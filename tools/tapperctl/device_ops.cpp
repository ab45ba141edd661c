/*
 * Carries out device steps for the command-line tool: connecting through SearchDevice, reading,
 * writing with a read-back check, flashing, factory reset and single-port probes. Each step builds
 * a fresh DeviceProtocol on the caller's session. Each protocol step goes through require, which
 * shows the step's status line on success and otherwise throws a CtlFailure naming the step, the
 * port and the reason. Status lines are held during the search and released afterwards.
 */
#include "device_ops.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/config_string.h"
#include "ctl_failure.h"
#include "device/device_protocol.h"
#include "device/discovery.h"
#include "editor/config_diff.h"

namespace {

// A failed write-back message lists at most this many differences and counts the rest.
constexpr std::size_t DIFF_LINES_SHOWN = 5;

// "could not read the configuration from the device on ttyV0: <why>; check the connection and
// try again".
CtlFailure deviceFailure(std::string_view what, const DeviceSession& session,
                         const ProtocolOutcome& outcome) {
    return CtlFailure(
        fmt::format("could not {} the device on {}: {}; check the connection and "
                    "try again",
                    what, session.portName(), outcome.reason));
}

// A step that must succeed: its status line when it did, else the failure with its reason.
void require(const ProtocolOutcome& outcome, std::string_view what, const DeviceSession& session,
             ConsoleEffects& effects) {
    // The status line is shown only on success, so a failing step shows just the thrown message.
    if (!outcome.ok()) {
        throw deviceFailure(what, session, outcome);
    }
    effects.showStatus(outcome.status);
}

std::string differencesText(const std::vector<ConfigChange>& changes) {
    std::string text;
    // For example, 8 changes give 5 indented lines and then "... 3 more"; no changes give empty
    // text.
    for (std::size_t i = 0; i < std::min(changes.size(), DIFF_LINES_SHOWN); ++i) {
        text += "\n  " + changeLine(changes[i]);
    }
    if (changes.size() > DIFF_LINES_SHOWN) {
        text += "\n  ... " + std::to_string(changes.size() - DIFF_LINES_SHOWN) + " more";
    }
    return text;
}

}  // namespace

std::string firmwareTooOldText(const std::string& port, std::string_view versionText) {
    return "the device on " + port + " has firmware " + firmwareVersionOf(versionText) +
           ", older than the " + std::string(MIN_FIRMWARE_VERSION) +
           " it needs: update its firmware, or try --skip-version-check";
}

std::unique_ptr<DeviceSession> connectDevice(const SearchPlan& plan, ConsoleEffects& effects,
                                             bool skipVersionCheck) {
    auto session = std::make_unique<DeviceSession>();
    const SearchRequest request = plan.request(skipVersionCheck);
    // Status lines are held while ports are tried, and releaseStatus is told whether a device was
    // accepted.
    effects.holdStatus();
    const SearchResult result = SearchDevice(*session, effects, request, plan.memory());
    effects.releaseStatus(result.outcome == SearchOutcome::DeviceAccepted);
    // Only DeviceAccepted returns the session. FirmwareTooOld names the device that was found.
    // NoDevice falls through to a message listing the ports tried and their open failures.
    switch (result.outcome) {
        case SearchOutcome::DeviceAccepted:
            return session;
        case SearchOutcome::FirmwareTooOld:
            throw CtlFailure(
                firmwareTooOldText(result.device->portName, result.device->versionText));
        case SearchOutcome::NoDevice:
            break;
    }
    throw CtlFailure(noDeviceText(request.ports, result.openFailures, NoDeviceReader::CommandLine));
}

ButtonConfig readDevice(DeviceSession& session, ConsoleEffects& effects) {
    DeviceProtocol protocol(session, effects);
    ButtonConfig cfg;
    // Each call builds its own DeviceProtocol on the shared session.
    require(protocol.Readconfig(cfg), "read the configuration from", session, effects);
    return cfg;
}

void writeDevice(DeviceSession& session, ConsoleEffects& effects, const ButtonConfig& cfg,
                 bool flash) {
    DeviceProtocol protocol(session, effects);
    require(protocol.WriteConfigToSer(cfg), "write the configuration to", session, effects);
    // The read-back is compared as configuration strings, so the write counts as good only when
    // the device holds cfg in that form.
    const ButtonConfig back = readDevice(session, effects);
    if (getConfigStr(back) != getConfigStr(cfg)) {
        // On a mismatch this throws before flashing, so a differing working memory is not saved to
        // flash; the differences are listed as written against read back.
        throw CtlFailure("the device on " + session.portName() + " does not hold what was written" +
                         (flash ? ", so it was not flashed" : "") +
                         "; write again, and check the firmware if it persists. Written -> read "
                         "back:" +
                         differencesText(configChanges(cfg, back)));
    }
    if (flash) {
        flashDevice(session, effects);
    }
}

void flashDevice(DeviceSession& session, ConsoleEffects& effects) {
    DeviceProtocol protocol(session, effects);
    require(protocol.SendFlashCMD(), "send the flash command to", session, effects);
}

void factoryResetDevice(DeviceSession& session, ConsoleEffects& effects,
                        const std::function<void()>& beforeReset) {
    const std::string question = "Reset the device on " + session.portName() +
                                 " to factory settings? Its configuration will be lost.";
    // Anything other than Yes throws before beforeReset runs, so neither a backup nor a reset
    // happens.
    if (effects.ask({.text = question}) != QuestionAnswer::Yes) {
        throw CtlFailure(
            "factory reset not confirmed, nothing was changed: answer y, or add "
            "--yes");
    }
    // The default, an empty function, is skipped.
    if (beforeReset) {
        beforeReset();
    }
    DeviceProtocol protocol(session, effects);
    require(protocol.SendFactoryCMD(), "send the factory command to", session, effects);
}

ProbedPort probeOnNewLink(DeviceSession& session, DeviceEffects& effects, const std::string& port,
                          const LinkFactory& makeLink, bool skipVersionCheck) {
    // Each call makes a link of its own, so probes of different ports do not share one.
    std::unique_ptr<SerialLink> link = makeLink();
    ProbedPort probed{probePort(*link, effects, port)};
    probed.accepted =
        probed.probe.found && firmwareAccepted(probed.probe.versionText, skipVersionCheck);
    // A device that is found joins the session even when its firmware is refused; accepted tells
    // the caller which case it is.
    if (probed.probe.found) {
        session.accept(std::move(link), {port, probed.probe.versionText});
    }
    return probed;
}
