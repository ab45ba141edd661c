/*
 * Searches several ports for the device at once. Each port is opened, configured and sent the
 * identity request, either one after another or by worker tasks, and the time the first request
 * went out is recorded. One shared wait runs from that moment, and then the open ports are checked
 * without blocking and read until quiet. The first port in list order that gave version text keeps
 * its link, and every other open link is closed.
 */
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

    // A port stays awaited while it has a link and no device yet. A port whose answer failed has
    // lost its link, and the device's port keeps its link but is no longer awaited.
    bool awaited() const { return link != nullptr && !probe.found; }
    void drop() {
        link->Close();
        link.reset();
    }
};

// A port that cannot be configured or take "h;" has no device to find.
bool openAndAsk(SerialLink& link, PortProbe& probe) {
    probe.open = link.Open(probe.port);
    // Configure and the request run only after a successful open; probe.open keeps the open's own
    // code for the failure texts.
    return probe.opened() && link.Configure(DEVICE_LINE_SETTINGS).ok() && askIdentity(link).ok();
}

void showChecking(const std::string& port, DeviceEffects& effects) {
    // Handling events on both sides of the status change lets the status show before the next port
    // is opened.
    effects.processEvents();
    effects.showConnectStatus("checking " + port);
    effects.processEvents();
}

Asking ask(const std::string& port, const LinkFactory& makeLink, DeviceEffects& effects) {
    Asking asking{{port, {LinkError::NotOpen}}, makeLink()};
    showChecking(port, effects);
    if (!openAndAsk(*asking.link, asking.probe)) {
        asking.drop();
    }
    return asking;
}

using TimePoint = std::chrono::steady_clock::time_point;

// The ports asked one after the other; `firstAsked`: when the first "h;" went.
std::vector<Asking> askInOrder(const std::vector<std::string>& ports, const LinkFactory& makeLink,
                               DeviceEffects& effects, const SearchClock& clock,
                               std::optional<TimePoint>& firstAsked) {
    std::vector<Asking> asked;
    for (const std::string& port : ports) {
        asked.push_back(ask(port, makeLink, effects));
        // Only a port whose request went out starts the clock; ports that failed do not.
        if (!firstAsked && asked.back().awaited()) {
            firstAsked = clock();
        }
    }
    return asked;
}

// The ports asked side by side by `workers`, each on a link of its own.
std::vector<Asking> askByWorkers(const std::vector<std::string>& ports, const LinkFactory& makeLink,
                                 DeviceEffects& effects, const SearchClock& clock,
                                 LinkWorkers& workers, std::optional<TimePoint>& firstAsked) {
    std::vector<Asking> asked;
    std::vector<std::optional<TimePoint>> askedAt(ports.size());
    std::vector<LinkWorkers::LinkTask> tasks;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        showChecking(ports[i], effects);
        // Every slot exists before any task runs, so the tasks write into asked[i] while the
        // vector stays in place.
        asked.push_back({{ports[i], {LinkError::NotOpen}}, nullptr});
        tasks.emplace_back([&, i]() -> std::unique_ptr<SerialLink> {
            std::unique_ptr<SerialLink> link = makeLink();
            if (!openAndAsk(*link, asked[i].probe)) {
                link->Close();
                return nullptr;
            }
            // Each task stamps its own time, because the workers may finish in any order.
            askedAt[i] = clock();
            return link;
        });
    }
    std::vector<std::unique_ptr<SerialLink>> links = workers.makeTogether(tasks);
    for (std::size_t i = 0; i < ports.size(); ++i) {
        asked[i].link = std::move(links[i]);
        if (askedAt[i] && (!firstAsked || *askedAt[i] < *firstAsked)) {
            firstAsked = askedAt[i];
        }
    }
    return asked;
}

void readAnswer(Asking& asking) {
    const Received answer = receiveUntilQuiet(*asking.link, IDENTIFY_RECEIVE, bannerComplete);
    std::optional<std::string> versionText =
        answer.result.ok() ? versionTextIn(answer.data) : std::nullopt;
    // A failed receive, or data without version text, drops the port.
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
        // A zero wait only checks: Timeout keeps the port for another look, and any other failure
        // drops it.
        const LinkResult readable = asking.link->WaitReadable(milliseconds{0});
        if (readable.ok()) {
            readAnswer(asking);
        } else if (!readable.timedOut()) {
            asking.drop();
        }
    }
    // Among the ports found so far, the lowest index wins, so ports read in the same look are
    // ranked by the order they were asked.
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
    // For example, with 30 ms spent since the first request, the wait is IDENTIFY_WAIT less 30 ms;
    // once that much time has passed, there is no wait.
    if (spent < IDENTIFY_WAIT) {
        effects.wait(IDENTIFY_WAIT - spent);
    }
    std::optional<std::size_t> device = lookOnce(asked);
    // The extra looks are counted in SILENT_PORT_LOOK steps rather than clock time, and they stop
    // at the first device or when no port is still awaited.
    for (milliseconds looked{0}; !device && anyAwaited(asked) && looked < IDENTIFY_RECEIVE;
         looked += SILENT_PORT_LOOK) {
        effects.wait(SILENT_PORT_LOOK);
        device = lookOnce(asked);
    }
    return device;
}
}  // namespace

PortsAsked askTogether(const std::vector<std::string>& ports, const LinkFactory& makeLink,
                       DeviceEffects& effects, const SearchClock& clock, LinkWorkers* workers) {
    std::optional<TimePoint> firstAsked;
    std::vector<Asking> asked =
        workers != nullptr ? askByWorkers(ports, makeLink, effects, clock, *workers, firstAsked)
                           : askInOrder(ports, makeLink, effects, clock, firstAsked);
    // With no request sent, nothing is awaited, so awaitDevice returns at once and spent stays
    // zero.
    const milliseconds spent = firstAsked
                                   ? std::chrono::duration_cast<milliseconds>(clock() - *firstAsked)
                                   : milliseconds{0};
    PortsAsked result;
    result.device = awaitDevice(asked, effects, spent);
    std::vector<std::unique_ptr<SerialLink>> leftOver;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        // Comparing the optional with i is false when no device was found.
        if (result.device == i) {
            result.link = std::move(asked[i].link);
        } else if (asked[i].link != nullptr && workers != nullptr) {
            // With workers, the leftover links are closed aside in one call after the loop.
            leftOver.push_back(std::move(asked[i].link));
        } else if (asked[i].link != nullptr) {
            asked[i].drop();
        }
        result.probes.push_back(std::move(asked[i].probe));
    }
    if (!leftOver.empty()) {
        workers->closeAside(std::move(leftOver));
    }
    return result;
}
