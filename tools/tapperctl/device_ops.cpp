#include "device_ops.h"

#include <algorithm>

#include "config/config_string.h"
#include "ctl_failure.h"
#include "device/device_protocol.h"
#include "device/discovery.h"
#include "editor/config_diff.h"

namespace {

constexpr std::size_t DIFF_LINES_SHOWN = 5;

std::vector<std::string> searchArgs(bool skipVersionCheck) {
    return skipVersionCheck ? std::vector<std::string>{"-skipversionchk"}
                            : std::vector<std::string>{};
}

std::string differencesText(const std::vector<ConfigChange>& changes) {
    std::string text;
    for (std::size_t i = 0; i < std::min(changes.size(), DIFF_LINES_SHOWN); ++i) {
        text += "\n  " + changeLine(changes[i]);
    }
    if (changes.size() > DIFF_LINES_SHOWN) {
        text += "\n  ... " + std::to_string(changes.size() - DIFF_LINES_SHOWN) + " more";
    }
    return text;
}

}  // namespace

std::string noDeviceText(const std::vector<std::string>& ports,
                         const std::vector<PortOpenFailure>& failures) {
    if (ports.empty()) {
        return "no serial ports found: plug the device in, or name its port with --port";
    }
    if (ports.size() == 1 && failures.size() == 1) {
        return openFailureText(failures.front());
    }
    std::string text = "no Tapperdoon or Clunkel answered on " + portRangeText(ports) +
                       (ports.size() == 1 ? ": is the device plugged in, and is this its port?"
                                          : ": plug it in, or name its port with --port.");
    for (const PortOpenFailure& failure : failures) {
        if (failure.code != LinkError::NoSuchPort) {
            text += " " + openFailureText(failure);
        }
    }
    return text;
}

std::string firmwareTooOldText(const std::string& port, std::string_view versionText) {
    return "the device on " + port + " has firmware " + firmwareVersionOf(versionText) +
           ", older than the " + std::string(MIN_FIRMWARE_VERSION) +
           " it needs: update its firmware, or try --skip-version-check";
}

std::unique_ptr<DeviceSession> connectDevice(const SearchPlan& plan, ConsoleEffects& effects,
                                             bool skipVersionCheck) {
    auto session = std::make_unique<DeviceSession>();
    const std::vector<std::string> ports = plan.listPorts();
    std::vector<PortOpenFailure> failures;
    effects.holdStatus();
    const SearchOutcome outcome =
        SearchDevice(*session, effects, ports, plan.makeLink, searchArgs(skipVersionCheck),
                     &failures, plan.memory());
    effects.releaseStatus(outcome == SearchOutcome::DeviceAccepted);
    switch (outcome) {
        case SearchOutcome::DeviceAccepted:
            return session;
        case SearchOutcome::FirmwareTooOld:
            throw CtlFailure(firmwareTooOldText(session->portName, session->versionText));
        case SearchOutcome::NoDevice:
            break;
    }
    throw CtlFailure(noDeviceText(ports, failures));
}

ButtonConfig readDevice(DeviceSession& session, ConsoleEffects& effects) {
    DeviceProtocol protocol(session, effects);
    ButtonConfig cfg;
    if (!protocol.Readconfig(cfg)) {
        throw CtlFailure("could not read the configuration from the device on " + session.portName +
                         ": check the connection and try again");
    }
    return cfg;
}

void writeDevice(DeviceSession& session, ConsoleEffects& effects, const ButtonConfig& cfg,
                 bool flash) {
    DeviceProtocol protocol(session, effects);
    if (!protocol.WriteConfigToSer(cfg)) {
        throw CtlFailure("could not write the configuration to the device on " + session.portName +
                         ": check the connection and try again");
    }
    const ButtonConfig back = readDevice(session, effects);
    if (getConfigStr(back) != getConfigStr(cfg)) {
        throw CtlFailure("the device on " + session.portName + " does not hold what was written" +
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
    if (!protocol.SendFlashCMD()) {
        throw CtlFailure("could not send the flash command to the device on " + session.portName +
                         ": check the connection and try again");
    }
}

void factoryResetDevice(DeviceSession& session, ConsoleEffects& effects,
                        const std::function<void()>& beforeReset) {
    const std::string question = "Reset the device on " + session.portName +
                                 " to factory settings? Its configuration will be lost.";
    if (effects.ask({.text = question}) != QuestionAnswer::Yes) {
        throw CtlFailure(
            "factory reset not confirmed, nothing was changed: answer y, or add "
            "--yes");
    }
    if (beforeReset) {
        beforeReset();
    }
    DeviceProtocol protocol(session, effects);
    if (!protocol.SendFactoryCMD()) {
        throw CtlFailure("could not send the factory command to the device on " + session.portName +
                         ": check the connection and try again");
    }
}

PortProbe probePort(DeviceSession& session, const std::string& port, const LinkFactory& makeLink,
                    ConsoleEffects& effects, bool skipVersionCheck) {
    PortProbe probe;
    probe.port = port;
    session.link = makeLink();
    SerialLink& link = *session.link;
    link.Open(port);
    if (link.LastErrorCode() != LinkError::Ok) {
        probe.openCode = link.LastErrorCode();
        probe.openError = link.LastErrorDesc();
        link.Close();
        return probe;
    }
    probe.opened = true;
    link.Configure(DEVICE_LINE_SETTINGS);
    probe.found = IdentifyDevice(session, effects);
    if (!probe.found) {
        link.Close();
        return probe;
    }
    session.portName = port;
    probe.versionText = session.versionText;
    probe.accepted = firmwareAccepted(session.versionText, searchArgs(skipVersionCheck));
    return probe;
}
