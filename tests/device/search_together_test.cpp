/*
 * Tests the search mode that opens and asks every port before waiting once for answers, rather
 * than waiting port by port. A fixture runs SearchDevice with together set, a clock it controls, a
 * memory file in a temp folder and, when a test sets workers, a LinkWorkers double. The links are
 * virtual board links that write to a shared trace. Tests read wait entries to see how long the
 * one identification wait lasted, close entries to see which links were released, and the returned
 * probes and INFO log lines to see which ports were asked, in what order and with what result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "device/discovery.h"
#include "device/search_together.h"
#include "device_doubles.h"
#include "temp_folder.h"

namespace {
// The reply LateLink gives once it answers, prefixed with COMPANY_STRING.
const std::string BANNER = std::string(COMPANY_STRING) + " firmware version 2.3.0\r\n";

// A device that begins to answer only at its `answersAtLook`-th look, counted from 1.
class LateLink : public SerialLink {
  public:
    explicit LateLink(int answersAtLook) : answersAtLook_(answersAtLook) {}
    // Open, configure and send always succeed, so only the looks decide whether this link answers.
    LinkResult Open(const std::string&) override { return {}; }
    LinkResult Configure(const LineSettings&) override { return {}; }
    LinkResult Send(std::string_view, std::chrono::milliseconds) override { return {}; }
    // Reading never advances the look count; it returns the banner with Ok once the count has
    // reached answersAtLook, else nothing with Timeout.
    Received ReceiveAvailable(std::chrono::milliseconds) override {
        return {answering() ? BANNER : "", {answering() ? LinkError::Ok : LinkError::Timeout}};
    }
    // Each wait is one look: with answersAtLook 3, looks 1 and 2 time out and the third returns
    // Ok.
    LinkResult WaitReadable(std::chrono::milliseconds) override {
        ++looks_;
        return {answering() ? LinkError::Ok : LinkError::Timeout};
    }
    LinkResult WaitWritable(std::chrono::milliseconds) override { return {}; }
    void Close() override {}

  private:
    bool answering() const { return looks_ >= answersAtLook_; }
    int answersAtLook_;
    int looks_ = 0;
};

// Runs the tasks in turn where it is called and records what it was given; the links it is to
// close aside it closes at once, after a "closed aside" entry.
class RecordingWorkers : public LinkWorkers {
  public:
    explicit RecordingWorkers(Trace& trace) : trace_(trace) {}
    // Calls each task on the calling thread in task order, so the links come back in task order
    // and the trace stays deterministic.
    std::vector<std::unique_ptr<SerialLink>> makeTogether(
        const std::vector<LinkTask>& tasks) override {
        trace_.push_back("together " + std::to_string(tasks.size()));
        std::vector<std::unique_ptr<SerialLink>> links;
        for (const LinkTask& task : tasks) {
            links.push_back(task());
        }
        return links;
    }
    // Closes every link at once rather than in the background, so their close entries follow the
    // "closed aside" entry in the trace.
    void closeAside(std::vector<std::unique_ptr<SerialLink>> links) override {
        trace_.push_back("closed aside " + std::to_string(links.size()));
        for (const auto& link : links) {
            link->Close();
        }
    }

  private:
    Trace& trace_;
};

class SearchTogetherTest : public ::testing::Test {
  protected:
    // Every search here runs in together mode with this fixture's clock, workers and memory. The
    // known list gives COM7 a USB serial number, and the probes are kept for askedPorts.
    SearchOutcome search(const std::vector<std::string>& ports,
                         std::optional<std::string> lastPort = std::nullopt) {
        const SearchResult result =
            SearchDevice(session, effects,
                         {.ports = ports,
                          .makeLink = makeLink,
                          .lastPort = std::move(lastPort),
                          .together = true,
                          .workers = workers,
                          .clock = clock,
                          .known = {{"COM7", "Maker", "Pad", 0x2341, 0x8036, "SN7"}}},
                         &memory);
        probes = result.probes;
        return result.outcome;
    }
    // Silent devices on COM1..COM`count`.
    std::vector<std::string> silentPorts(int count) {
        std::vector<std::string> ports;
        for (int n = 1; n <= count; ++n) {
            ports.push_back("COM" + std::to_string(n));
            // Each silent device lets its port open but never answers.
            plugIn(ports.back())->faults.silent = true;
        }
        return ports;
    }
    std::shared_ptr<VirtualDevice> plugIn(const std::string& port) {
        auto device = std::make_shared<VirtualDevice>();
        board.devices[port] = device;
        return device;
    }
    // Counts exact entries, so "wait 10" and "wait 100" are counted apart.
    long traced(const std::string& entry) const {
        return std::count(trace.begin(), trace.end(), entry);
    }
    std::vector<std::string> askedPorts() const {
        std::vector<std::string> ports;
        for (const PortProbe& probe : probes) {
            ports.push_back(probe.port);
        }
        return ports;
    }

    LogCapture log;
    TempFolder folder;
    PortMemory memory{folder.path() / "last_port"};
    PortBoard board;
    Trace trace;
    RecordingEffects effects{trace};
    DeviceSession session;
    std::vector<PortProbe> probes;
    RecordingWorkers recordingWorkers{trace};
    // Null runs the search without workers; tests that want batches point it at recordingWorkers.
    LinkWorkers* workers = nullptr;
    // Asking the ports takes no time unless a test says so.
    std::chrono::milliseconds askingTakes{0};
    int clockReadings = 0;
    // The nth reading is n times askingTakes, so with 30 ms the readings go 0, 30, 60; with the
    // default zero no time passes and the wait stays whole.
    SearchClock clock = [this] {
        return std::chrono::steady_clock::time_point{} + askingTakes * clockReadings++;
    };
    LinkFactory makeLink = [this]() -> std::unique_ptr<SerialLink> {
        ++board.linksMade;
        return std::make_unique<TracingLink>(std::make_unique<BoardLink>(board), trace);
    };
};

// However many silent ports come first, the device costs one identification wait.
TEST_F(SearchTogetherTest, ADeviceBehindSilentPortsCostsOneWait) {
    for (const int silent : {1, 8, 32}) {
        trace.clear();
        // Removing the file stops COM40, remembered by the previous run, from being asked first.
        std::filesystem::remove(memory.file());
        std::vector<std::string> ports = silentPorts(silent);
        ports.push_back("COM40");
        plugIn("COM40");
        ASSERT_EQ(search(ports), SearchOutcome::DeviceAccepted) << silent;
        EXPECT_EQ(session.portName(), "COM40");
        EXPECT_TRUE(session.connected());
        // One long wait and no short looks: the device answered within the single identification
        // wait.
        EXPECT_EQ(traced("wait 100"), 1) << silent;
        EXPECT_EQ(traced("wait 10"), 0) << silent;
        EXPECT_EQ(traced("close"), silent) << "every link but the device's is closed";
        EXPECT_EQ(askedPorts(), ports);
    }
}

// With workers, the ports are opened and asked side by side, and the links left over are closed
// after the device is known, aside from the search; what is found, and in which order, stays.
TEST_F(SearchTogetherTest, WorkersAskThePortsAndCloseThoseLeftOver) {
    workers = &recordingWorkers;
    // A batches list gives the expected "together" and "closed aside" entries. With COM2
    // remembered, COM2 is asked alone in a batch of one and closed aside. Then COM1, COM3 and
    // COM40 go together and the two silent ports are closed aside, which costs two identification
    // waits.
    const struct {
        int silent;
        const char* remembered;
        Trace batches;
    } cases[] = {
        {1, nullptr, {"together 2", "closed aside 1"}},
        {8, nullptr, {"together 9", "closed aside 8"}},
        {32, nullptr, {"together 33", "closed aside 32"}},
        {3, "COM2", {"together 1", "closed aside 1", "together 3", "closed aside 2"}},
    };
    for (const auto& c : cases) {
        trace.clear();
        // Each case starts from an empty board and no memory file, so earlier cases leave no
        // devices and no remembered port.
        board.devices.clear();
        std::filesystem::remove(memory.file());
        if (c.remembered != nullptr) {
            memory.remember(c.remembered);
        }
        std::vector<std::string> ports = silentPorts(c.silent);
        ports.push_back("COM40");
        plugIn("COM40");
        ASSERT_EQ(search(ports), SearchOutcome::DeviceAccepted) << c.silent;
        EXPECT_EQ(session.portName(), "COM40");
        EXPECT_TRUE(session.connected());
        Trace batches;
        std::copy_if(trace.begin(), trace.end(), std::back_inserter(batches),
                     [](const std::string& e) {
                         return e.starts_with("together") || e.starts_with("closed");
                     });
        EXPECT_EQ(batches, c.batches) << c.silent;
        EXPECT_EQ(traced("wait 100"), c.remembered != nullptr ? 2 : 1) << c.silent;
        EXPECT_EQ(traced("close"), c.silent) << "every link but the device's is closed";
        // Counting closes from the last batch entry: with nothing remembered, every silent link
        // closes there; with COM2 remembered, only the two silent links of the second batch do,
        // since COM2 closed earlier.
        const auto aside = std::find(trace.begin(), trace.end(), c.batches.back());
        EXPECT_EQ(std::count(aside, trace.end(), "close"), c.remembered != nullptr ? 2 : c.silent)
            << "closed only once the device is known";
        // A remembered port puts COM2 first among the probes, so list order is checked only when
        // nothing is remembered.
        if (c.remembered == nullptr) {
            EXPECT_EQ(askedPorts(), ports);
        }
    }
}

TEST_F(SearchTogetherTest, WithWorkersTheFirstDeviceInOrderIsTakenAndEachPortLogged) {
    workers = &recordingWorkers;
    // COM1 has no device, COM3 is busy, COM4 is silent and COM5 is a second device; COM2, first in
    // order, is taken although all ports are asked together.
    board.busy = {"COM3"};
    plugIn("COM2");
    plugIn("COM4")->faults.silent = true;
    plugIn("COM5");
    ASSERT_EQ(search({"COM1", "COM2", "COM3", "COM4", "COM5"}), SearchOutcome::DeviceAccepted);
    EXPECT_EQ(session.portName(), "COM2");
    EXPECT_EQ(traced("closed aside 2"), 1) << "the silent port and the later device";
    std::vector<std::string> lines;
    // Keeps each INFO line from "Search: " to the next colon; 8 is the length of "Search: ", so
    // the cut falls at the colon after the port name.
    for (const auto& [level, line] : log.lines) {
        if (const auto at = line.find("Search: "); level == LogLevel::INFO && at != line.npos) {
            lines.push_back(line.substr(at, line.find(':', at + 8) - at));
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Search: COM1", "Search: COM2", "Search: COM3",
                                               "Search: COM4", "Search: COM5"}));
}

// The wait counts from the first "h;" that went, whichever worker sent it.
TEST_F(SearchTogetherTest, WithWorkersTheWaitCountsFromTheEarliestQuestion) {
    workers = &recordingWorkers;
    // Each clock reading moves 30 ms on, so the wait is shortened by the time spent on the later
    // questions.
    askingTakes = std::chrono::milliseconds{30};
    plugIn("COM2")->faults.silent = true;
    plugIn("COM3");
    ASSERT_EQ(search({"COM1", "COM2", "COM3"}), SearchOutcome::DeviceAccepted);
    EXPECT_EQ(traced("wait 40"), 1) << "asked at 0 and 30 ms, looked at 60 ms later";
}

TEST_F(SearchTogetherTest, EveryPortIsOpenedAndAskedBeforeTheOneWait) {
    plugIn("COM1")->faults.silent = true;
    plugIn("COM2");
    ASSERT_EQ(search({"COM1", "COM2"}), SearchOutcome::DeviceAccepted);
    // COM1 is checked, opened and asked, then COM2, and only then comes the single wait; a close
    // follows its receive.
    const Trace expected{"events",
                         "connect: checking COM1",
                         "events",
                         "open COM1",
                         "send h; dl=100",
                         "events",
                         "connect: checking COM2",
                         "events",
                         "open COM2",
                         "send h; dl=100",
                         "wait 100",
                         "recv 100",
                         "close"};
    ASSERT_GE(trace.size(), expected.size());
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(board.linksMade, 2);
}

// The identification wait counts from the first "h;": time spent asking the later ports is part
// of it.
TEST_F(SearchTogetherTest, AskingManyPortsTakesItsTimeFromTheWait) {
    // With 30 ms per reading the wait drops from 100 to 70, and with 99 it drops to 1;
    // clockReadings is reset so each run starts at time zero.
    for (const auto& [asking, wait] : {std::pair{30, "wait 70"}, std::pair{99, "wait 1"}}) {
        trace.clear();
        clockReadings = 0;
        askingTakes = std::chrono::milliseconds{asking};
        plugIn("COM2");
        ASSERT_EQ(search({"COM1", "COM2"}), SearchOutcome::DeviceAccepted);
        EXPECT_EQ(traced(wait), 1) << asking;
        EXPECT_EQ(traced("wait 100"), 0) << asking;
    }
    trace.clear();
    clockReadings = 0;
    // At 100 ms asking uses up the whole wait, so no wait entry is traced; COM2 is still plugged
    // in from the loop.
    askingTakes = std::chrono::milliseconds{100};
    ASSERT_EQ(search({"COM1", "COM2"}), SearchOutcome::DeviceAccepted);
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                            [](const std::string& entry) { return entry.starts_with("wait"); }),
              0)
        << "the wait is over once the ports are asked";
}

TEST_F(SearchTogetherTest, TheFirstDeviceInOrderIsTakenAndALaterOneLeftAlone) {
    plugIn("COM2");
    plugIn("COM5");
    ASSERT_EQ(search({"COM1", "COM2", "COM5"}), SearchOutcome::DeviceAccepted);
    EXPECT_EQ(session.portName(), "COM2");
    // COM1 has no device, so its probe never opened; COM5 answered too and is recorded as found.
    ASSERT_EQ(probes.size(), 3u);
    EXPECT_FALSE(probes[0].opened());
    EXPECT_TRUE(probes[1].found);
    EXPECT_TRUE(probes[2].found) << "shown in the list, though not taken";
    EXPECT_EQ(traced("close"), 2) << "every link but the device's is closed";
}

// The last port, then the remembered one, come first; the first of them is asked alone, so that
// a device that stayed is found after one question.
TEST_F(SearchTogetherTest, TheLastPortThenTheRememberedOneAreAskedFirst) {
    using Ports = std::vector<std::string>;
    const struct {
        const char* device;
        Ports asked;
        long waits;
    } cases[] = {
        {"COM4", {"COM4"}, 1},
        {"COM3", {"COM4", "COM3", "COM1", "COM2"}, 12},
    };
    for (const auto& c : cases) {
        trace.clear();
        board.devices.clear();
        // Re-remembered in each case because the first case stores COM4.
        memory.remember("COM3");
        plugIn("COM4")->faults.silent = true;
        // In the first case this replaces the silent COM4 with a device that answers; in the
        // second, COM4 stays silent.
        plugIn(c.device);
        ASSERT_EQ(search({"COM1", "COM2", "COM3", "COM4"}, "COM4"), SearchOutcome::DeviceAccepted);
        EXPECT_EQ(session.portName(), c.device);
        EXPECT_EQ(askedPorts(), c.asked);
        // In the second case the silent COM4, asked alone, costs one long wait and ten short
        // looks, and the other three ports share one more wait: 12 in all.
        EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                                [](const std::string& e) { return e.starts_with("wait "); }),
                  c.waits)
            << "a silent last port costs its whole identification";
        EXPECT_EQ(memory.recall(), c.device);
    }
}

TEST_F(SearchTogetherTest, SilentPortsAreLookedAtUntilTheirReceiveTimeIsOver) {
    const std::vector<std::string> ports = silentPorts(3);
    // Three silent ports share one long wait and then ten short looks; all three links are closed
    // and the status begins with the range of ports asked.
    EXPECT_EQ(search(ports), SearchOutcome::NoDevice);
    EXPECT_EQ(traced("wait 100"), 1);
    EXPECT_EQ(traced("wait 10"), 10);
    EXPECT_EQ(traced("close"), 3);
    EXPECT_FALSE(session.connected());
    EXPECT_TRUE(effects.connectStatus.starts_with("COM1..3: no USB Tapperdoon or Clunkel found."));
}

TEST_F(SearchTogetherTest, ADeviceThatAnswersLateIsFoundWhenNoneAnsweredEarlier) {
    // Answering at the first look needs no short looks; at look 3 it takes two and at look 11 ten.
    // At look 12 the ten short looks run out first, so no device is found.
    const struct {
        int answersAtLook;
        SearchOutcome outcome;
        long shortWaits;
    } cases[] = {
        {1, SearchOutcome::DeviceAccepted, 0},
        {3, SearchOutcome::DeviceAccepted, 2},
        {11, SearchOutcome::DeviceAccepted, 10},
        {12, SearchOutcome::NoDevice, 10},
    };
    for (const auto& c : cases) {
        trace.clear();
        // A fresh LateLink for each search; this search passes no memory, workers or clock.
        const LinkFactory late = [&c] { return std::make_unique<LateLink>(c.answersAtLook); };
        EXPECT_EQ(
            SearchDevice(session, effects, {.ports = {"COM9"}, .makeLink = late, .together = true})
                .outcome,
            c.outcome)
            << c.answersAtLook;
        EXPECT_EQ(traced("wait 10"), c.shortWaits) << c.answersAtLook;
    }
}

TEST_F(SearchTogetherTest, EachPortAskedIsLoggedInOrderWithItsResult) {
    // Each port fails in its own way: COM1 missing, COM2 denied, COM3 busy, COM4 silent, COM5 old
    // firmware. The outcome is FirmwareTooOld because the only device found is rejected.
    board.denied = {"COM2"};
    board.busy = {"COM3"};
    plugIn("COM4")->faults.silent = true;
    plugIn("COM5")->faults.oldFirmware = true;
    EXPECT_EQ(search({"COM1", "COM2", "COM3", "COM4", "COM5"}), SearchOutcome::FirmwareTooOld);
    std::vector<std::string> lines;
    for (const auto& [level, line] : log.lines) {
        if (const auto at = line.find("Search: "); level == LogLevel::INFO && at != line.npos) {
            lines.push_back(line.substr(at));
        }
    }
    ASSERT_EQ(lines.size(), 5u) << log.dump();
    EXPECT_EQ(lines[0], "Search: COM1: there is no port COM1");
    EXPECT_TRUE(lines[1].starts_with("Search: COM2: no permission to open COM2.")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("Search: COM3: COM3 is in use by another program"))
        << lines[2];
    EXPECT_EQ(lines[3], "Search: COM4: no Tapperdoon or Clunkel");
    EXPECT_EQ(lines[4],
              "Search: COM5: Tapperdoon or Clunkel, firmware 2.1.0, too old (needs 2.2.0)");
}

TEST_F(SearchTogetherTest, TheAcceptedPortKeepsItsUsbSerialNumber) {
    // COM7 is in the known list with serial SN7.
    plugIn("COM7");
    ASSERT_EQ(search({"COM7"}), SearchOutcome::DeviceAccepted);
    EXPECT_EQ(session.serialNumber(), "SN7");
    // COM8 is not in the known list, so the session's serial number is replaced with an empty one
    // rather than keeping SN7.
    plugIn("COM8");
    ASSERT_EQ(search({"COM8"}), SearchOutcome::DeviceAccepted);
    EXPECT_EQ(session.serialNumber(), "") << "the system tells none for COM8";
}
}  // namespace
