// Times the device search over the real serial link: from the start of a search of the ports
// named on the command line to the device accepted, the median of RUNS searches, in ms. The
// protocol's waits are slept, as the program sleeps them.
// Usage: bench_connect_search [--in-turn] RUNS PORT...   (--in-turn: one port after the other)
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "device/discovery.h"
#include "device/qt/serial/qt_link_workers.h"
#include "device/qt/serial/qt_serial_link.h"

namespace {
class SleepingEffects : public DeviceEffects {
  public:
    void showStatus(std::string_view) override {}
    void showConnectStatus(std::string_view) override {}
    void showInformation(std::string_view, std::string_view) override {}
    void showWarning(std::string_view) override {}
    QuestionAnswer ask(const Question&) override { return QuestionAnswer::No; }
    void processEvents() override {}
    void wait(std::chrono::milliseconds time) override { std::this_thread::sleep_for(time); }
};

// The time of one search in ms, or a negative number when no device was accepted.
double timeSearch(const std::vector<std::string>& ports, bool together) {
    SleepingEffects effects;
    DeviceSession session;
    // Goes after the time is taken, once the ports left over are closed.
    QtLinkWorkers workers;
    const SearchRequest request{
        .ports = ports,
        .makeLink = [] { return std::make_unique<QtSerialLink>(); },
        .together = together,
        .workers = together ? &workers : nullptr,
    };
    const auto start = std::chrono::steady_clock::now();
    const SearchResult result = SearchDevice(session, effects, request);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return result.outcome == SearchOutcome::DeviceAccepted ? took.count() : -1.0;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool inTurn = !args.empty() && args.front() == "--in-turn";
    if (inTurn) {
        args.erase(args.begin());
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_connect_search [--in-turn] RUNS PORT...\n");
        return 2;
    }
    const int runs = std::stoi(args.front());
    const std::vector<std::string> ports(args.begin() + 1, args.end());
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(timeSearch(ports, !inTurn));
        if (times.back() < 0) {
            std::fprintf(stderr, "no device accepted on %s\n", ports.back().c_str());
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("%.1f\n", times[times.size() / 2]);
    return 0;
}
