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

// The part of the search's last text after its first line: the permission hint, if any.
std::string searchHint(const std::string& connectStatus) {
    const auto br = connectStatus.find("\r\n");
    return br == std::string::npos ? "" : " " + connectStatus.substr(br + 2);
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

std::unique_ptr<DeviceSession> connectDevice(const SearchPlan& plan, ConsoleEffects& effects,
                                             bool skipVersionCheck) {
    auto session = std::make_unique<DeviceSession>();
    const std::vector<std::string> ports = plan.listPorts();
    switch (SearchDevice(*session, effects, ports, plan.makeLink, searchArgs(skipVersionCheck))) {
        case SearchOutcome::DeviceAccepted:
            return session;
        case SearchOutcome::FirmwareTooOld:
            throw CtlFailure("the device on " + session->portName + " has firmware older than " +
                             "2.2.0 (" + session->versionText +
                             "): update its firmware, or try --skip-version-check");
        case SearchOutcome::NoDevice:
            break;
    }
    throw CtlFailure("no Tapperdoon or Clunkel answered on " + portRangeText(ports) +
                     ": plug it in, or name its port with --port." +
                     searchHint(effects.connectStatus()));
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

void factoryResetDevice(DeviceSession& session, ConsoleEffects& effects) {
    const std::string question = "Reset the device on " + session.portName +
                                 " to factory settings? Its configuration will be lost.";
    if (effects.ask({.text = question}) != QuestionAnswer::Yes) {
        throw CtlFailure(
            "factory reset not confirmed, nothing was changed: answer y, or add "
            "--yes");
    }
    DeviceProtocol protocol(session, effects);
    if (!protocol.SendFactoryCMD()) {
        throw CtlFailure("could not send the factory command to the device on " + session.portName +
                         ": check the connection and try again");
    }
}

PortProbe probePort(const std::string& port, const LinkFactory& makeLink, ConsoleEffects& effects,
                    bool skipVersionCheck) {
    PortProbe probe;
    probe.port = port;
    DeviceSession session;
    session.link = makeLink();
    SerialLink& link = *session.link;
    link.Open(port);
    if (link.LastErrorCode() != LinkError::Ok) {
        probe.openError = link.LastErrorDesc();
        link.Close();
        return probe;
    }
    probe.opened = true;
    link.Configure(DEVICE_LINE_SETTINGS);
    probe.found = IdentifyDevice(session, effects);
    if (probe.found) {
        probe.versionText = session.versionText;
        probe.accepted = firmwareAccepted(session.versionText, searchArgs(skipVersionCheck));
    }
    link.Close();
    return probe;
}
