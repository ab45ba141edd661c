/*
 * Checks device discovery. SearchDevice walks a list of port names; for each it opens a link from
 * the request's factory, sends h; and reads the answer until the company line ends or the line
 * goes quiet. It accepts the first device whose firmware passes the version check. SearchTest runs
 * the search on a simulated board of ports, a trace of link calls and recorded status effects, so
 * tests can check the order of opens, closes and messages as well as the texts shown when no
 * device answers. Table cases cover banner parsing, banners in pieces, single-port probes, the
 * version check, and the open-failure and per-port texts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "device/connect_options.h"
#include "device/discovery.h"
#include "device/virtual_device_link.h"
#include "device_doubles.h"
#include "port_probes.h"

namespace {
// The no-device text for the default port list. Names that differ only in their trailing number
// shorten the last one to that number, as COM1..63 or /dev/ttyS0..2; otherwise both full names are
// shown.
const std::string NOT_FOUND_TEXT =
    "COM1..63: no USB Tapperdoon or Clunkel found. Please plug in your USB Tapperdoon or Clunkel "
    "and click on connect.";
#if defined(__linux__)
// On Linux, the no-device text for a list holding a ttyACM port ends with this hint about a
// service holding a new port. Elsewhere the hint is empty, which the tests use to tell the
// platforms apart.
const std::string NEW_PORT_HINT =
    "\r\nJust plugged in? ModemManager may hold a new ttyACM port for a few seconds: wait ten "
    "seconds and click on connect again. If it keeps the port, stop it (sudo systemctl stop "
    "ModemManager) or tell it to ignore the device with a udev rule that sets "
    "ENV{ID_MM_DEVICE_IGNORE}=\"1\" (the device plugged in: sudo tapperctl udev-rule "
    "--install).";
#else
const std::string NEW_PORT_HINT;
#endif
// COM ports are no ttyACM ports: ModemManager does not come into it.
const std::string NO_DEVICE_TEXT = NOT_FOUND_TEXT;
const std::string VIRTUAL_VERSION_TEXT = " firmware version 2.3.0 (virtual device)";

// Builds the request from a port list, a link factory and the command line. Only a first argument
// of -SkipVersionChk, in any case, turns the version check off, as the banner cases show.
SearchRequest requestFor(const std::vector<std::string>& ports, const LinkFactory& makeLink,
                         const std::vector<std::string>& args) {
    return {.ports = ports,
            .makeLink = makeLink,
            .skipVersionCheck = skipsVersionCheck(args),
            .loggedArguments = args};
}

class SearchTest : public ::testing::Test {
  protected:
    // As the connect window asks: `args` is the command line, which may skip the version check.
    SearchOutcome search(const std::vector<std::string>& args = {}) {
        // Only the outcome is returned; tests that need the probes, the device or the open
        // failures call SearchDevice themselves.
        return SearchDevice(session, effects, requestFor(ports, makeLink, args)).outcome;
    }
    // Puts a fresh virtual device on a board port and returns it, so the test can set its faults
    // before searching.
    std::shared_ptr<VirtualDevice> plugIn(const std::string& port) {
        auto device = std::make_shared<VirtualDevice>();
        board.devices[port] = device;
        return device;
    }
    std::size_t traced(const std::string& entry) const {
        return static_cast<std::size_t>(std::count(trace.begin(), trace.end(), entry));
    }

    LogCapture log;
    PortBoard board;
    Trace trace;
    RecordingEffects effects{trace};
    DeviceSession session;
    std::vector<std::string> ports = windowsPortNames();
    // Each call counts one made link and wraps a board link in a tracing link, so every open,
    // send, receive and close lands in trace.
    LinkFactory makeLink = [this]() -> std::unique_ptr<SerialLink> {
        ++board.linksMade;
        return std::make_unique<TracingLink>(std::make_unique<BoardLink>(board), trace);
    };
};

TEST_F(SearchTest, FindsDeviceOnTheLastPort) {
    plugIn("COM63");
    ASSERT_EQ(search(), SearchOutcome::DeviceAccepted);
    EXPECT_TRUE(session.connected());
    EXPECT_EQ(session.portName(), "COM63");
    // Every port on the way is checked exactly once, from COM1 to COM63.
    EXPECT_EQ(traced("connect: checking COM1"), 1u);
    EXPECT_EQ(traced("connect: checking COM63"), 1u);
    const std::string caption = VIRTUAL_VERSION_TEXT + " successfully connected on COM63";
    // The success caption starts with the device's version text, leading blank included. It
    // appears in both statuses, in the log at INFO level, and as the last trace entry.
    EXPECT_EQ(effects.connectStatus, caption);
    EXPECT_EQ(effects.mainStatus, caption);
    EXPECT_TRUE(log.has(LogLevel::INFO, caption));
    EXPECT_EQ(trace.back(), "status: " + caption);
}

TEST_F(SearchTest, NeverTriesMoreThan63Ports) {
    // The added name is the 64th. It holds a device, but the search stops before it and never
    // opens it.
    ports.push_back("COM64");
    plugIn("COM64");
    EXPECT_EQ(search(), SearchOutcome::NoDevice);
    EXPECT_EQ(traced("open COM64"), 0u);
    EXPECT_EQ(effects.connectStatus, NO_DEVICE_TEXT);
}

TEST_F(SearchTest, SilentPortIsClosedBeforeTheNextIsOpened) {
    plugIn("COM3")->faults.silent = true;
    plugIn("COM4");
    ASSERT_EQ(search(), SearchOutcome::DeviceAccepted);
    EXPECT_EQ(session.portName(), "COM4");
    const auto at = std::find(trace.begin(), trace.end(), "open COM3");
    ASSERT_NE(at, trace.end());
    // A silent port costs one h; send, a wait of 100 and one receive, and is closed before the
    // next port's checking status and open. Event processing runs around that status.
    const Trace expected{"open COM3", "send h; dl=100",         "wait 100", "recv 100", "close",
                         "events",    "connect: checking COM4", "events",   "open COM4"};
    EXPECT_EQ(Trace(at, at + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(effects.mainStatus, VIRTUAL_VERSION_TEXT + " successfully connected on COM4");
}

TEST_F(SearchTest, WrongCaseCompanyStringIsNoDevice) {
    // An answer whose company string differs only in case does not count as a device.
    plugIn("COM2")->faults.wrongCompanyString = true;
    EXPECT_EQ(search(), SearchOutcome::NoDevice);
    EXPECT_FALSE(session.connected());
    EXPECT_EQ(effects.connectStatus, NO_DEVICE_TEXT);
    EXPECT_EQ(trace.back(), "connect: " + NO_DEVICE_TEXT);
}

TEST_F(SearchTest, OldFirmwareClosesTheLinkAndExplains) {
    plugIn("COM5")->faults.oldFirmware = true;
    // Without skipping the check, the device is found but refused. The result still carries its
    // identity, the link is closed as the last traced step, and the status adds the minimum
    // version.
    const SearchResult result =
        SearchDevice(session, effects, {.ports = ports, .makeLink = makeLink});
    ASSERT_EQ(result.outcome, SearchOutcome::FirmwareTooOld);
    EXPECT_FALSE(session.connected()) << "its link is closed";
    ASSERT_TRUE(result.device.has_value());
    EXPECT_EQ(result.device->portName, "COM5");
    EXPECT_EQ(result.device->versionText, " firmware version 2.1.0 (virtual device)");
    EXPECT_EQ(trace.back(), "close");
    EXPECT_EQ(effects.connectStatus,
              " firmware version 2.1.0 (virtual device) successfully connected on COM5.\r\r"
              "The tapperdoon/clunkel firmware version must be >=2.2.0 to work with this "
              "software. Please update the firmware. Note: Please write down/copy the screen of "
              "your current configuration (\"?;\" cmd) in your serial terminal.");
}

TEST_F(SearchTest, SkipSwitchAcceptsOldFirmwareAndArgumentsAreLogged) {
    plugIn("COM1")->faults.oldFirmware = true;
    // The first argument skips the check, and every argument is logged as ParamstrN, counting from
    // 1.
    EXPECT_EQ(search({"-SkipVersionChk", "-log", "DEBUG"}), SearchOutcome::DeviceAccepted);
    EXPECT_TRUE(log.has(LogLevel::INFO, "Skipping button version check"));
    EXPECT_TRUE(log.has(LogLevel::INFO, "Paramstr1=-SkipVersionChk"));
    EXPECT_TRUE(log.has(LogLevel::INFO, "Paramstr3=DEBUG"));
}

TEST_F(SearchTest, RefusedPortsAreNamedWithTheFix) {
    board.denied = {"COM2", "COM7"};
    EXPECT_EQ(search(), SearchOutcome::NoDevice);
    const auto& text = effects.connectStatus;
    // Refused ports are named together after the no-device text and are followed by how to get
    // access; on Linux that names the dialout group.
    EXPECT_TRUE(text.starts_with(NOT_FOUND_TEXT + "\r\nNo permission to open COM2, COM7. "))
        << text;
#if defined(__linux__)
    EXPECT_NE(text.find("\"dialout\""), std::string::npos);
#endif
}

// What a search of the connect window says when no device answered: a port that could not be
// opened is said as such, and ModemManager only where it may hold the device's port (a ttyACM
// port), once.
TEST_F(SearchTest, TheNoDeviceTextSaysWhatHappenedAndTheHintsThatApply) {
    // Two busy ports and one silent device are shared by every case; /dev/ttyACM0 and /dev/ttyACM2
    // have no port on the board at all.
    board.busy = {"/dev/ttyACM1", "/dev/pts/3"};
    plugIn("/dev/ttyACM3")->faults.silent = true;
    const bool onLinux = !NEW_PORT_HINT.empty();
    struct Case {
        std::vector<std::string> ports;
        std::string begins;
        bool newPortHint;
        bool busyHint;
    };
    // A list of several ports gets the no-device text, with the new-port hint on Linux only when a
    // ttyACM port is listed. A single port that opened but stayed silent gets the same text. A
    // single missing or busy port says only why it failed, and the busy hint applies to a ttyACM
    // port but not to a pseudo-terminal.
    const Case cases[] = {
        {{"/dev/ttyACM0", "/dev/ttyS0"},
         "/dev/ttyACM0../dev/ttyS0: no USB Tapperdoon",
         onLinux,
         false},
        {{"/dev/ttyS0", "/dev/ttyS1"}, "/dev/ttyS0..1: no USB Tapperdoon", false, false},
        {{"/dev/ttyACM0", "/dev/ttyACM1"}, "/dev/ttyACM0..1: no USB Tapperdoon", onLinux, false},
        {{"/dev/ttyACM3"}, "/dev/ttyACM3: no USB Tapperdoon or Clunkel found.", onLinux, false},
        {{"/dev/ttyACM2"}, "There is no port /dev/ttyACM2", false, false},
        {{"/dev/ttyACM1"}, "/dev/ttyACM1 is in use by another program", false, onLinux},
        {{"/dev/pts/3"}, "/dev/pts/3 is in use by another program", false, false},
    };
    for (const Case& c : cases) {
        ports = c.ports;
        EXPECT_EQ(search(), SearchOutcome::NoDevice);
        const std::string& text = effects.connectStatus;
        EXPECT_TRUE(text.starts_with(c.begins)) << text;
        EXPECT_EQ(text.find("Just plugged in?") != std::string::npos, c.newPortHint) << text;
        EXPECT_EQ(text.find("often holds") != std::string::npos, c.busyHint) << text;
        // Apart from the silent /dev/ttyACM3, a single port's text never asks for the device to be
        // plugged in.
        if (c.ports.size() == 1 && c.ports.front() != "/dev/ttyACM3") {
            EXPECT_EQ(text.find("Please plug in"), std::string::npos) << text;
        }
    }
}

TEST_F(SearchTest, PortsThatCannotBeOpenedAreReportedWithTheLinksCode) {
    board.denied = {"COM2"};
    plugIn("COM3")->faults.silent = true;
    ports = {"COM1", "COM2", "COM3"};
    const SearchResult result =
        SearchDevice(session, effects, {.ports = ports, .makeLink = makeLink});
    EXPECT_EQ(result.outcome, SearchOutcome::NoDevice);
    EXPECT_EQ(result.device, std::nullopt);
    const std::vector<PortOpenFailure>& failures = result.openFailures;
    // Only ports that failed to open are listed, in search order. COM1 is absent from the board
    // and COM2 is refused, while the silent COM3 opened and so is no failure.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].port, "COM1");
    EXPECT_EQ(failures[0].code, LinkError::NoSuchPort);
    EXPECT_EQ(failures[1].port, "COM2");
    EXPECT_EQ(failures[1].code, LinkError::PermissionDenied);
}

TEST(OpenFailureTextTest, SaysTheCauseTheLinkKnows) {
    // Each link error has its own wording; any other error keeps the link's own message after
    // "cannot open" and the port.
    EXPECT_EQ(openFailureText({"COM9", LinkError::NoSuchPort, ""}), "there is no port COM9");
    EXPECT_TRUE(openFailureText({"/dev/ttyACM0", LinkError::PortBusy, ""})
                    .starts_with("/dev/ttyACM0 is in use by another program"));
#if defined(__linux__)
    EXPECT_NE(openFailureText({"/dev/ttyACM0", LinkError::PortBusy, ""}).find("ModemManager"),
              std::string::npos);
    EXPECT_NE(openFailureText({"/dev/ttyACM0", LinkError::PermissionDenied, ""}).find("dialout"),
              std::string::npos);
#endif
    EXPECT_EQ(openFailureText({"COM4", LinkError::OtherError, "Serial port error (odd)"}),
              "cannot open COM4: Serial port error (odd)");
}

// One port searched alone says why it could not be opened, in the words tapperctl uses; the lack
// of permission is said with its fix already.
TEST_F(SearchTest, OnePortThatCannotBeOpenedSaysWhy) {
    board.denied = {"COM2"};
    board.busy = {"COM3"};
    // Each port is searched alone, and its text starts with the reason in a capitalised form.
    const std::pair<std::string, std::string> cases[] = {
        {"COM1", "There is no port COM1"},
        {"COM3", "COM3 is in use by another program: close it and try again."},
        {"COM2", "No permission to open COM2. "},
    };
    for (const auto& [port, reason] : cases) {
        ports = {port};
        EXPECT_EQ(search(), SearchOutcome::NoDevice);
        const std::string& text = effects.connectStatus;
        EXPECT_TRUE(text.starts_with(reason)) << text;
        EXPECT_EQ(text.find("no USB Tapperdoon"), std::string::npos) << text;
        // Searching from index 1 skips a match at the very start, so the reason appears only once
        // and no no-device text is added.
        EXPECT_EQ(text.find("There is no port", 1), std::string::npos) << text;
    }
#if defined(__linux__)
    // On Linux, both the permission text and the busy text point to installing the udev rule.
    EXPECT_NE(openFailureText({"/dev/ttyACM0", LinkError::PermissionDenied, ""})
                  .find("sudo tapperctl udev-rule --install"),
              std::string::npos);
    EXPECT_NE(openFailureText({"/dev/ttyACM0", LinkError::PortBusy, ""})
                  .find("sudo tapperctl udev-rule --install"),
              std::string::npos);
#endif
}

TEST(PortResultTextTest, SaysWhatAPortAnswered) {
    // A found device names its firmware number, adding "too old" and the needed version unless the
    // check is skipped. A found device with an empty version text shows no firmware, and a port
    // that did not open shows its open-failure text.
    const struct {
        PortProbe probe;
        bool skipVersionCheck;
        std::string text;
    } cases[] = {
        {probeOf("COM1", LinkError::NoSuchPort), false, "there is no port COM1"},
        {probeOf("COM2", LinkError::OtherError, false, "", "odd"), false,
         "cannot open COM2: Serial port error (odd)"},
        {probeOf("COM3", LinkError::Ok, false), false, "no Tapperdoon or Clunkel"},
        {probeOf("COM4", LinkError::Ok, true, " firmware version 2.3.0"), false,
         "Tapperdoon or Clunkel, firmware 2.3.0"},
        {probeOf("COM5", LinkError::Ok, true, " firmware version 2.1.0"), false,
         "Tapperdoon or Clunkel, firmware 2.1.0, too old (needs 2.2.0)"},
        {probeOf("COM5", LinkError::Ok, true, " firmware version 2.1.0"), true,
         "Tapperdoon or Clunkel, firmware 2.1.0"},
        {probeOf("COM6", LinkError::Ok, true, ""), false, "Tapperdoon or Clunkel"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(portResultText(c.probe, c.skipVersionCheck), c.text) << c.probe.port;
    }
    // A busy port's result starts with the same words openFailureText gives for it.
    EXPECT_TRUE(portResultText({"COM7", {LinkError::PortBusy}}, false)
                    .starts_with(openFailureText({"COM7", LinkError::PortBusy, ""})));
}

TEST(FirmwareVersionTest, IsTheWordAfterVersion) {
    // The version is what follows the word version, matched in any case, with blanks trimmed but a
    // trailing carriage return kept. Without that word, the whole text is returned trimmed, and a
    // bare "version" gives an empty string.
    const std::pair<std::string, std::string> cases[] = {
        {" firmware version 2.1.0 (virtual device)", "2.1.0"},
        {" Firmware Version 3.0.0", "3.0.0"},
        {" VERSION   1.9.7\r", "1.9.7\r"},
        {" build 7 ", "build 7"},
        {" version", ""},
        {"", ""},
    };
    for (const auto& [text, version] : cases) {
        EXPECT_EQ(firmwareVersionOf(text), version) << text;
    }
}

TEST_F(SearchTest, NewSearchMakesANewLink) {
    EXPECT_EQ(search(), SearchOutcome::NoDevice);
    plugIn("COM9");
    EXPECT_EQ(search(), SearchOutcome::DeviceAccepted);
    // Each search asks the factory for a fresh link, so two searches made two links.
    EXPECT_EQ(board.linksMade, 2);
    EXPECT_EQ(session.portName(), "COM9");
}

TEST_F(SearchTest, TheNextAcceptedDeviceEndsTheLossOfTheLast) {
    plugIn("COM4");
    ASSERT_EQ(search(), SearchOutcome::DeviceAccepted);
    // The loss is marked directly, and the device accepted next must clear it.
    ASSERT_TRUE(session.markLost());
    board.devices.erase("COM4");
    plugIn("COM9");
    ASSERT_EQ(search(), SearchOutcome::DeviceAccepted);
    EXPECT_FALSE(session.lost());
    EXPECT_EQ(session.portName(), "COM9");
}

TEST_F(SearchTest, TheResultHasEveryPortAskedInOrder) {
    board.denied = {"COM2"};
    plugIn("COM3")->faults.silent = true;
    plugIn("COM4");
    plugIn("COM5");
    const SearchResult result =
        SearchDevice(session, effects, {.ports = ports, .makeLink = makeLink});
    ASSERT_EQ(result.outcome, SearchOutcome::DeviceAccepted);
    std::vector<std::string> asked;
    // Probes stop at the accepted device, so COM5 is never asked and only COM4 is marked found.
    for (const PortProbe& probe : result.probes) {
        asked.push_back(probe.port + (probe.found ? " found" : ""));
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"COM1", "COM2", "COM3", "COM4 found"}));
    ASSERT_TRUE(result.device.has_value());
    EXPECT_EQ(result.device->portName, "COM4");
    EXPECT_EQ(result.openFailures.size(), 2u) << "COM1 is missing, COM2 refused";
}

TEST_F(SearchTest, SystemPortNamesAppearInEveryText) {
    // Each name is checked under the name as given, and the text shortens the range to
    // /dev/ttyS0..2.
    ports = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2"};
    EXPECT_EQ(search(), SearchOutcome::NoDevice);
    EXPECT_EQ(traced("connect: checking /dev/ttyS1"), 1u);
    EXPECT_TRUE(effects.connectStatus.starts_with("/dev/ttyS0..2: no USB Tapperdoon"));
}

// Identification and the version check on the device's own answer to "h;".
struct BannerCase {
    const char* name;
    std::string answer;
    std::vector<std::string> args;
    SearchOutcome outcome;
    std::string versionText;
};

// The exact company string that an answer must contain to count as a device.
const std::string COMPANY(COMPANY_STRING);

const BannerCase bannerCases[] = {
    {"Version220",
     COMPANY + " firmware version 2.2.0\r\n",
     {},
     SearchOutcome::DeviceAccepted,
     " firmware version 2.2.0"},
    {"Version295",
     COMPANY + " firmware version 2.9.5\r\n",
     {},
     SearchOutcome::DeviceAccepted,
     " firmware version 2.9.5"},
    {"Version300",
     COMPANY + " firmware version 3.0.0\r\n",
     {},
     SearchOutcome::DeviceAccepted,
     " firmware version 3.0.0"},
    {"Version19x",
     COMPANY + " firmware version 1.9.7\r\n",
     {},
     SearchOutcome::FirmwareTooOld,
     " firmware version 1.9.7"},
    {"Version21x",
     COMPANY + " firmware version 2.1.9\r\n",
     {},
     SearchOutcome::FirmwareTooOld,
     " firmware version 2.1.9"},
    {"CapitalVersion",
     COMPANY + " Firmware Version 2.1.0\r\n",
     {},
     SearchOutcome::FirmwareTooOld,
     " Firmware Version 2.1.0"},
    {"SkipFirst",
     COMPANY + " version 1.0.0\r\n",
     {"-SKIPVERSIONCHK"},
     SearchOutcome::DeviceAccepted,
     " version 1.0.0"},
    {"SkipSecondDoesNotCount",
     COMPANY + " version 1.0.0\r\n",
     {"-demo", "-skipversionchk"},
     SearchOutcome::FirmwareTooOld,
     " version 1.0.0"},
    {"NoVersionWord", COMPANY + " build 7\r\n", {}, SearchOutcome::DeviceAccepted, " build 7"},
    {"VersionWithoutDigits",
     COMPANY + " version x.y.z\r\n",
     {},
     SearchOutcome::DeviceAccepted,
     " version x.y.z"},
    {"NoCarriageReturn",
     "banner " + COMPANY + " version 1.0.0",
     {},
     SearchOutcome::DeviceAccepted,
     ""},
    {"BlanksAroundAmpersand",
     "Morq GmbH Hardware & Software Solutions version 3.0.0\r\n",
     {},
     SearchOutcome::NoDevice,
     ""},
    {"CompanyNotComplete", "Morq GmbH Hardware&Soft", {}, SearchOutcome::NoDevice, ""},
};

class BannerTest : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerTest, DecidesOnTheAnswer) {
    const auto& c = GetParam();
    LogCapture log;
    Trace trace;
    RecordingEffects effects{trace};
    DeviceSession session;
    // Each new link replays the case's whole answer as a single piece.
    const LinkFactory makeLink = [&c] {
        return std::make_unique<CannedLink>(std::deque<std::string>{c.answer});
    };
    const SearchResult result =
        SearchDevice(session, effects, requestFor({"COM4"}, makeLink, c.args));
    EXPECT_EQ(result.outcome, c.outcome);
    // A device that answered keeps its version text in the result even when refused; only an
    // accepted one reaches the session.
    EXPECT_EQ(result.device ? result.device->versionText : "", c.versionText);
    EXPECT_EQ(session.versionText(),
              c.outcome == SearchOutcome::DeviceAccepted ? c.versionText : "");
    // Too-old firmware also starts its status with the success caption, then adds the explanation.
    if (c.outcome != SearchOutcome::NoDevice) {
        EXPECT_TRUE(
            effects.mainStatus.starts_with(c.versionText + " successfully connected on COM4"))
            << effects.mainStatus;
    }
}

INSTANTIATE_TEST_SUITE_P(Discovery, BannerTest, ::testing::ValuesIn(bannerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A banner that arrives in pieces, and how many receives follow its last piece: none once the
// company line has its line end, one that finds the line quiet otherwise.
struct PiecesCase {
    const char* name;
    std::string banner;
    std::size_t pieceSize;
    std::size_t quietReads;
    std::string versionText;
};

const std::string OLD_VERSION = " firmware version 2.1.0";
const std::string OLD_LINE = COMPANY + OLD_VERSION;
const std::string ECHO_AND_FIRST_LINE = "h;\r\nTapperdoon, a device of many lines\r\n";

// After the first receive of 100, each further piece costs one receive of 50. A company line ended
// by \r\n stops reading at its last piece, even when the \n arrives alone in the piece after the
// \r. A lone \r or no line end needs one more receive that finds the line quiet, and with no line
// end the version text is empty.
const PiecesCase piecesCases[] = {
    {"WholeLineEndsTheRead", OLD_LINE + "\r\n", 8, 0, OLD_VERSION},
    {"LineEndSplitEndsAfterItsSecondByte", OLD_LINE + "\r\n", OLD_LINE.size() + 1, 0, OLD_VERSION},
    {"LinesBeforeTheCompanyLine", ECHO_AND_FIRST_LINE + OLD_LINE + "\r\n", 5, 0, OLD_VERSION},
    {"CarriageReturnAloneWaitsForQuiet", OLD_LINE + "\r", 8, 1, OLD_VERSION},
    {"NoLineEndWaitsForQuiet", ECHO_AND_FIRST_LINE + OLD_LINE + " more", 8, 1, ""},
};

class BannerPiecesTest : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(BannerPiecesTest, ReadEndsWithTheBannersLastPiece) {
    const PiecesCase& c = GetParam();
    std::deque<std::string> pieces;
    // Cuts the banner into pieces of pieceSize bytes, the last possibly shorter; the expected
    // trace counts one piece per receive.
    for (std::size_t at = 0; at < c.banner.size(); at += c.pieceSize) {
        pieces.push_back(c.banner.substr(at, c.pieceSize));
    }
    LogCapture log;
    Trace trace;
    RecordingEffects effects{trace};
    DeviceSession session;
    const LinkFactory makeLink = [&] {
        return std::make_unique<TracingLink>(std::make_unique<CannedLink>(pieces), trace);
    };
    const SearchResult result =
        SearchDevice(session, effects, {.ports = {"COM4"}, .makeLink = makeLink});
    EXPECT_EQ(result.device ? result.device->versionText : "", c.versionText);
    Trace expected{"open COM4", "send h; dl=100", "wait 100", "recv 100"};
    // One receive of 50 for every piece after the first, plus the quiet reads the case names.
    expected.insert(expected.end(), pieces.size() - 1 + c.quietReads, "recv 50");
    expected.push_back("connect: " + c.versionText + " successfully connected on COM4");
    const auto from = std::find(trace.begin(), trace.end(), "open COM4");
    // The trace must hold at least as many entries after the open as expected before the two are
    // compared.
    ASSERT_GE(trace.end() - from, static_cast<long>(expected.size()));
    EXPECT_EQ(Trace(from, from + static_cast<long>(expected.size())), expected);
}

INSTANTIATE_TEST_SUITE_P(Discovery, BannerPiecesTest, ::testing::ValuesIn(piecesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IdentifyTest, VirtualDeviceLeavesNothingBehindItsBanner) {
    LogCapture log;
    auto device = std::make_shared<VirtualDevice>();
    // With slowPieces, the banner arrives in pieces; identification must read all of them, so no
    // output is left on the device.
    device->faults.slowPieces = true;
    VirtualDeviceLink link(device);
    ASSERT_TRUE(link.Open("COM4").ok());
    Trace trace;
    RecordingEffects effects{trace};
    EXPECT_EQ(IdentifyDevice(link, effects), VIRTUAL_VERSION_TEXT);
    EXPECT_FALSE(device->hasOutput());
}

TEST(IdentifyTest, LinkErrorAfterTheFirstPieceIsNoDevice) {
    Trace trace;
    RecordingEffects effects{trace};
    CannedLink canned(std::deque<std::string>{COMPANY.substr(0, 8)});
    // The link reports an error once its only piece is used up, so the read breaks off after half
    // a company string.
    canned.goneWhenEmpty = true;
    EXPECT_EQ(IdentifyDevice(canned, effects), std::nullopt);
}

TEST(IdentifyTest, SendTimeoutFailsWithoutWaiting) {
    Trace trace;
    RecordingEffects effects{trace};
    TracingLink link(
        std::make_unique<CannedLink>(std::deque<std::string>{COMPANY + " version 3.0.0\r\n"}),
        trace);
    // The first send times out, so the trace holds only that send: no wait or receive follows it.
    link.failedSends = {{0, LinkError::Timeout}};
    EXPECT_EQ(IdentifyDevice(link, effects), std::nullopt);
    EXPECT_EQ(trace, Trace{"send h; dl=100"});
}

// One port asked for a device, as the search and tapperctl's probes ask it.
struct ProbeCase {
    const char* name;
    std::string port;
    LinkError openCode;
    bool found;
    std::string versionText;
    Trace trace;
};

// Each probe announces its port between two event passes and then opens it; an opened port gets h;
// and one receive. The link is closed unless a device answered, and old firmware counts as an
// answer because the version check is left to the caller. A port that failed to open is closed as
// well.
const ProbeCase probeCases[] = {
    {"Device",
     "COM1",
     LinkError::Ok,
     true,
     VIRTUAL_VERSION_TEXT,
     {"events", "connect: checking COM1", "events", "open COM1", "send h; dl=100", "wait 100",
      "recv 100"}},
    {"OldFirmwareIsFoundAndLeftToTheCaller",
     "COM2",
     LinkError::Ok,
     true,
     " firmware version 2.1.0 (virtual device)",
     {"events", "connect: checking COM2", "events", "open COM2", "send h; dl=100", "wait 100",
      "recv 100"}},
    {"Silent",
     "COM3",
     LinkError::Ok,
     false,
     "",
     {"events", "connect: checking COM3", "events", "open COM3", "send h; dl=100", "wait 100",
      "recv 100", "close"}},
    {"Refused",
     "COM4",
     LinkError::PermissionDenied,
     false,
     "",
     {"events", "connect: checking COM4", "events", "open COM4", "close"}},
    {"Missing",
     "COM5",
     LinkError::NoSuchPort,
     false,
     "",
     {"events", "connect: checking COM5", "events", "open COM5", "close"}},
};

class ProbeTest : public SearchTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeTest, OpensAsksAndKeepsTheLinkOnlyForADevice) {
    const ProbeCase& c = GetParam();
    plugIn("COM1");
    plugIn("COM2")->faults.oldFirmware = true;
    plugIn("COM3")->faults.silent = true;
    board.denied = {"COM4"};
    // One link serves a single probe; the case names which board port it asks.
    const std::unique_ptr<SerialLink> link = makeLink();
    const PortProbe probe = probePort(*link, effects, c.port);
    EXPECT_EQ(probe.port, c.port);
    EXPECT_EQ(probe.open.code, c.openCode);
    EXPECT_EQ(probe.opened(), c.openCode == LinkError::Ok);
    EXPECT_EQ(probe.found, c.found);
    EXPECT_EQ(probe.versionText, c.versionText);
    EXPECT_EQ(trace, c.trace);
    // probePort does not run the version check, so nothing about skipping it is logged.
    EXPECT_FALSE(log.contains("Skipping button version check"));
}

INSTANTIATE_TEST_SUITE_P(Discovery, ProbeTest, ::testing::ValuesIn(probeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirmwareAcceptedTest, SkippingAcceptsOldFirmwareAndSaysSo) {
    LogCapture log;
    // Without skipping, 2.1.0 is refused and nothing is logged; with skipping, it is accepted and
    // the skip is logged at INFO level.
    EXPECT_FALSE(firmwareAccepted(" firmware version 2.1.0", false));
    EXPECT_FALSE(log.contains("Skipping button version check"));
    EXPECT_TRUE(firmwareAccepted(" firmware version 2.1.0", true));
    EXPECT_TRUE(log.has(LogLevel::INFO, "Skipping button version check"));
}
}  // namespace
