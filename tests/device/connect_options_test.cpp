/*
 * Checks how command-line arguments become connection options and how a search plan is built from
 * them. It covers which port names are listed, which link is made, when the virtual device is
 * offered after a search, and how a list of ports is summed up in one line.
 */
#include <gtest/gtest.h>

#include "device/connect_options.h"
#include "device/virtual_device_link.h"
#include "device_doubles.h"

namespace {
// skipVersionCheck defaults to false, so most rows can leave it out.
struct OptionsCase {
    const char* name;
    std::vector<std::string> args;
    bool demo;
    std::string port;
    bool skipVersionCheck = false;
};

// Flags match in any case, and -port takes the next argument as its name. -skipversionchk counts
// only as the first argument, so it is ignored after -demo.
const OptionsCase optionsCases[] = {
    {"None", {}, false, ""},
    {"Demo", {"-demo"}, true, ""},
    {"DemoAnyCase", {"-log", "DEBUG", "-DEMO"}, true, ""},
    {"Port", {"-port", "/dev/pts/7"}, false, "/dev/pts/7"},
    {"PortAfterOthers", {"-skipversionchk", "-Port", "COM5", "-console"}, false, "COM5", true},
    {"PortWithoutName", {"-port"}, false, ""},
    {"SkipFirstAnyCase", {"-SKIPVERSIONCHK"}, false, "", true},
    {"SkipSecondDoesNotCount", {"-demo", "-skipversionchk"}, true, "", false},
};

class OptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsTest, Parses) {
    LogCapture log;
    const auto& c = GetParam();
    const ConnectOptions options = parseConnectOptions(c.args);
    EXPECT_EQ(options.demo, c.demo);
    EXPECT_EQ(options.port, c.port);
    EXPECT_EQ(skipsVersionCheck(c.args), c.skipVersionCheck);
}

INSTANTIATE_TEST_SUITE_P(Connect, OptionsTest, ::testing::ValuesIn(optionsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectOptionsTest, PortWithoutNameIsReported) {
    LogCapture log;
    parseConnectOptions({"-port"});
    EXPECT_TRUE(log.has(LogLevel::WARNING, "-port needs a port name; searching all ports"));
}

// names[9] is COM10, so the names run from COM1 to COM63 with no zero padding.
TEST(ConnectOptionsTest, WindowsNamesAreCom1To63InOrder) {
    const auto names = windowsPortNames();
    ASSERT_EQ(names.size(), 63u);
    EXPECT_EQ(names.front(), "COM1");
    EXPECT_EQ(names[9], "COM10");
    EXPECT_EQ(names.back(), "COM63");
}

class SearchPlanTest : public ::testing::Test {
  protected:
    // The system port list and the serial-link factory are replaced by stubs, and serialLinksMade
    // counts how often the factory runs.
    SearchPlan plan(const ConnectOptions& options) {
        return makeSearchPlan(
            options,
            [] {
                return std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0"};
            },
            [this]() -> std::unique_ptr<SerialLink> {
                ++serialLinksMade;
                return std::make_unique<CannedLink>(std::deque<std::string>{});
            });
    }
    int serialLinksMade = 0;
};

// The demo plan lists only DEMO_PORT_NAME and makes a VirtualDeviceLink without calling the serial
// factory.
TEST_F(SearchPlanTest, DemoUsesTheVirtualDevice) {
    const SearchPlan p = plan({true, ""});
    EXPECT_EQ(p.listPorts(), std::vector<std::string>{std::string(DEMO_PORT_NAME)});
    const auto link = p.makeLink();
    EXPECT_NE(dynamic_cast<VirtualDeviceLink*>(link.get()), nullptr);
    EXPECT_EQ(serialLinksMade, 0);
}

TEST_F(SearchPlanTest, PortSearchesOnlyThatPortOnTheSerialLink) {
    const SearchPlan p = plan({false, "/dev/pts/4"});
    EXPECT_EQ(p.listPorts(), std::vector<std::string>{"/dev/pts/4"});
    p.makeLink();
    EXPECT_EQ(serialLinksMade, 1);
}

TEST_F(SearchPlanTest, OtherwiseTheSystemPorts) {
    const SearchPlan p = plan({});
    EXPECT_EQ(p.listPorts(), (std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0"}));
    p.makeLink();
    EXPECT_EQ(serialLinksMade, 1);
}

// makeSearchPlan gets empty callables, and the demo plan still works without them. A search on it
// accepts the virtual device and reports its firmware in the main status.
TEST(SearchPlanDemoTest, DemoSearchConnectsToTheVirtualDevice) {
    LogCapture log;
    Trace trace;
    RecordingEffects effects{trace};
    DeviceSession session;
    const SearchPlan p = makeSearchPlan({true, ""}, {}, {});
    ASSERT_EQ(SearchDevice(session, effects, p.request(false)).outcome,
              SearchOutcome::DeviceAccepted);
    EXPECT_EQ(effects.mainStatus,
              " firmware version 2.3.0 (virtual device) successfully connected on virtual device");
}

// The device is offered when a search of real ports, all of them or one, found no device. It is
// not offered after a device was found or was too old, nor for the demo plan in the cases shown.
TEST(VirtualDeviceOfferTest, OnlyANoDeviceSearchOfRealPortsOffersIt) {
    const SearchPlan real = makeSearchPlan({}, {}, {});
    const SearchPlan onePort = makeSearchPlan({false, "/dev/pts/4"}, {}, {});
    const SearchPlan demo = makeSearchPlan({true, ""}, {}, {});
    EXPECT_TRUE(virtualDeviceSearchPlan().virtualDevice);
    EXPECT_TRUE(demo.virtualDevice);
    const struct {
        const SearchPlan& plan;
        SearchOutcome outcome;
        bool offered;
    } cases[] = {
        {real, SearchOutcome::NoDevice, true},        {onePort, SearchOutcome::NoDevice, true},
        {real, SearchOutcome::DeviceAccepted, false}, {real, SearchOutcome::FirmwareTooOld, false},
        {demo, SearchOutcome::NoDevice, false},       {demo, SearchOutcome::DeviceAccepted, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(offersVirtualDevice(c.plan, c.outcome), c.offered)
            << static_cast<int>(c.outcome) << " " << c.plan.virtualDevice;
    }
}

struct RangeCase {
    std::vector<std::string> ports;
    std::string text;
};

// Names sharing a stem are shortened to the first name, two dots and the last name's trailing
// number. Different stems keep both full names, a single port stands alone, and an empty list
// gives "No serial ports".
TEST(PortRangeTest, NamesFirstAndLast) {
    const RangeCase cases[] = {
        {windowsPortNames(), "COM1..63"},
        {{"/dev/ttyS0", "/dev/ttyS31"}, "/dev/ttyS0..31"},
        {{"/dev/ttyS0", "/dev/ttyUSB0"}, "/dev/ttyS0../dev/ttyUSB0"},
        {{"/dev/pts/3"}, "/dev/pts/3"},
        {{}, "No serial ports"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(portRangeText(c.ports), c.text);
    }
}
}  // namespace
