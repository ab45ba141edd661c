#include "device/search_together.h"

#include <algorithm>

#include "device/discovery.h"
#include "device/quiet_receive.h"

namespace {
using std::chrono::milliseconds;

// A port asked for a device: its link stays while an answer may still come, and with the device.
struct Asking {
    PortProbe probe;
    std::unique_ptr<SerialLink> link;

    bool awaited() const { return link != nullptr && !probe.found; }
    void drop() {
        link->Close();
        link.reset();
    }
};

Asking ask(const std::string& port, const LinkFactory& makeLink, DeviceEffects& effects) {
    Asking asking{{port, {LinkError::NotOpen}}, makeLink()};
    effects.processEvents();
    effects.showConnectStatus("checking " + port);
    effects.processEvents();
    SerialLink& link = *asking.link;
    asking.probe.open = link.Open(port);
    // A port that cannot be configured or take "h;" has no device to find.
    if (!asking.probe.opened() || !link.Configure(DEVICE_LINE_SETTINGS).ok() ||
        !askIdentity(link).ok()) {
        asking.drop();
    }
    return asking;
}

void readAnswer(Asking& asking) {
    const Received answer = receiveUntilQuiet(*asking.link, IDENTIFY_RECEIVE, bannerComplete);
    std::optional<std::string> versionText =
        answer.result.ok() ? versionTextIn(answer.data) : std::nullopt;
    if (!versionText) {
        asking.drop();
        return;
    }
    asking.probe.found = true;
    asking.probe.versionText = std::move(*versionText);
}

// Reads every port that has begun to answer; the first device in order, if one answered.
std::optional<std::size_t> lookOnce(std::vector<Asking>& asked) {
    for (Asking& asking : asked) {
        if (!asking.awaited()) {
            continue;
        }
        const LinkResult readable = asking.link->WaitReadable(milliseconds{0});
        if (readable.ok()) {
            readAnswer(asking);
        } else if (!readable.timedOut()) {
            asking.drop();
        }
    }
    const auto device = std::find_if(asked.begin(), asked.end(),
                                     [](const Asking& asking) { return asking.probe.found; });
    if (device == asked.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(device - asked.begin());
}

bool anyAwaited(const std::vector<Asking>& asked) {
    return std::any_of(asked.begin(), asked.end(),
                       [](const Asking& asking) { return asking.awaited(); });
}

// `spent`: the time since the first "h;".
std::optional<std::size_t> awaitDevice(std::vector<Asking>& asked, DeviceEffects& effects,
                                       milliseconds spent) {
    if (!anyAwaited(asked)) {
        return std::nullopt;
    }
    if (spent < IDENTIFY_WAIT) {
        effects.wait(IDENTIFY_WAIT - spent);
    }
    std::optional<std::size_t> device = lookOnce(asked);
    for (milliseconds looked{0}; !device && anyAwaited(asked) && looked < IDENTIFY_RECEIVE;
         looked += SILENT_PORT_LOOK) {
        effects.wait(SILENT_PORT_LOOK);
        device = lookOnce(asked);
    }
    return device;
}
}  // namespace

PortsAsked askTogether(const std::vector<std::string>& ports, const LinkFactory& makeLink,
                       DeviceEffects& effects, const SearchClock& clock) {
    std::vector<Asking> asked;
    std::optional<std::chrono::steady_clock::time_point> firstAsked;
    for (const std::string& port : ports) {
        asked.push_back(ask(port, makeLink, effects));
        if (!firstAsked && asked.back().awaited()) {
            firstAsked = clock();
        }
    }
    const milliseconds spent = firstAsked
                                   ? std::chrono::duration_cast<milliseconds>(clock() - *firstAsked)
                                   : milliseconds{0};
    PortsAsked result;
    result.device = awaitDevice(asked, effects, spent);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        if (result.device == i) {
            result.link = std::move(asked[i].link);
        } else if (asked[i].link != nullptr) {
            asked[i].drop();
        }
        result.probes.push_back(std::move(asked[i].probe));
    }
    return result;
}
