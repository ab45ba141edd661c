/*
 * Tests that tapperctl remembers the port where it found a device. The fixture lists 20 ports,
 * ttyS0 to ttyS19, with a virtual device on ttyS12 only. Each run reads through makeSearchPlan,
 * using links that record every open in the trace. opened counts those opens, so the tests can see
 * how far a search went and where it began.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ctl_fixture.h"
#include "device/port_memory.h"
#include "device_doubles.h"

namespace {
// tapperctl on the search plans the executable makes, over many ports of which one holds a
// device; the settings folder is the test's own.
class CtlPortMemoryTest : public ::testing::Test {
  protected:
    CtlPortMemoryTest() {
        for (int n = 0; n < 20; ++n) {
            ports.push_back("ttyS" + std::to_string(n));
        }
        board.devices["ttyS12"] = std::make_shared<VirtualDevice>();
    }

    int run(std::vector<std::string> args) {
        trace.clear();
        std::ostringstream out;
        std::ostringstream err;
        std::istringstream in;
        CtlIo io{out, err, in, false};
        const CtlEnvironment env{
            [this](const ConnectOptions& options) {
                return makeSearchPlan(
                    options, [this] { return ports; },
                    [this]() -> std::unique_ptr<SerialLink> {
                        return std::make_unique<TracingLink>(std::make_unique<BoardLink>(board),
                                                             trace);
                    });
            },
            [](const CtlLogOptions&) {},
            [](std::chrono::milliseconds) {},
            runInTurn,
        };
        // Every run ends in a read to a file, which succeeds only if a device is found.
        args.insert(args.end(), {"read", "-o", dir.file("out.qtb")});
        return runTapperctl(args, io, env);
    }
    std::size_t opened() const {
        return static_cast<std::size_t>(
            std::count_if(trace.begin(), trace.end(),
                          [](const std::string& e) { return e.starts_with("open "); }));
    }

    LogCapture log;
    TempFolder dir;
    ScopedEnv dataHome{DATA_HOME_VARIABLE, dir.file("data")};
    ScopedEnv configHome{CONFIG_HOME_VARIABLE, dir.file("config")};
    std::filesystem::path memoryFile = portMemoryFile();
    std::vector<std::string> ports;
    PortBoard board;
    Trace trace;
};

TEST_F(CtlPortMemoryTest, SearchRemembersThePortAndAsksThereFirst) {
    ASSERT_EQ(run({}), EXIT_OK) << log.dump();
    // With nothing remembered, the search makes 13 opens: the twelve ports before ttyS12 and
    // ttyS12 itself.
    EXPECT_EQ(opened(), 13u);
    EXPECT_EQ(memoryFile, dir.path() / "config" / "tapperconfig" / "last_port");
    EXPECT_EQ(readBytes(memoryFile), "ttyS12\n");
    ASSERT_EQ(run({}), EXIT_OK) << log.dump();
    EXPECT_EQ(trace.front(), "open ttyS12");
    // The second run tries the remembered port first and stops there.
    EXPECT_EQ(opened(), 1u);
}

TEST_F(CtlPortMemoryTest, NamedPortsAreNoSearch) {
    PortMemory(memoryFile).remember("ttyS3");
    ASSERT_EQ(run({"--port", "ttyS12"}), EXIT_OK) << log.dump();
    // A port named with --port is used directly and does not replace the port already remembered.
    EXPECT_EQ(readBytes(memoryFile), "ttyS3\n");
    PortMemory(memoryFile).remember("ttyS12");
    ASSERT_EQ(run({"--port", "ttyS2,ttyS12"}), EXIT_OK) << log.dump();
    // Named ports are tried in the order given, ahead of the remembered ttyS12.
    EXPECT_EQ(trace.front(), "open ttyS2");
}
}  // namespace
