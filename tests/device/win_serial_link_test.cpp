/*
 * Checks WinSerialLink against real COM ports named by two environment variables, one with a
 * device answering and one that takes no byte. Each test opens and configures its port with
 * DEVICE_LINE_SETTINGS and then calls Send, ReceiveAvailable and the waits. banner collects
 * received pieces until a carriage return or a piece comes back empty. The results covered are
 * timeouts on silence and on a stalled send, NotOpen, NoSuchPort, PortBusy, and reopening after
 * Close.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "device/discovery.h"
#include "device/win/win_serial_link.h"

// The link against tapper-vdev behind Wine's COM ports, as scripts/windows-check.sh maps them:
// TAPPER_TEST_COM_PORT answers, TAPPER_TEST_STALLED_PORT takes no byte.

namespace {
using std::chrono::milliseconds;

// An unset variable reads as "", which SetUp treats as "skip".
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Detects Wine by the export that its ntdll has and the system's does not.
bool runsOnWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

class WinSerialLinkTest : public testing::Test {
  protected:
    void SetUp() override {
        if (port.empty() || stalledPort.empty()) {
            GTEST_SKIP() << "needs TAPPER_TEST_COM_PORT and TAPPER_TEST_STALLED_PORT, COM ports "
                            "with tapper-vdev behind them (scripts/windows-check.sh)";
        }
    }
    // Its ASSERTs only leave this helper, so each caller wraps it in ASSERT_NO_FATAL_FAILURE to
    // stop the test too.
    void open(WinSerialLink& link, const std::string& name) const {
        const LinkResult opened = link.Open(name);
        ASSERT_EQ(opened.code, LinkError::Ok) << opened.describe();
        ASSERT_TRUE(link.Configure(DEVICE_LINE_SETTINGS).ok());
    }
    // Everything up to the banner's carriage return, in the pieces the device sends, and how
    // the last receive ended.
    static Received banner(WinSerialLink& link) {
        Received answer;
        // Pieces may split the banner, so reading repeats until a carriage return has arrived.
        while (answer.data.find('\r') == std::string::npos) {
            Received piece = link.ReceiveAvailable(milliseconds{2000});
            // Keeps the last receive's result, so a caller sees whether the loop ended on data or
            // on a timeout.
            answer.result = std::move(piece.result);
            // An empty piece means the wait ran out; stopping here keeps the loop from spinning on
            // a silent port.
            if (piece.data.empty()) {
                break;
            }
            answer.data += piece.data;
        }
        return answer;
    }

    const std::string port = variable("TAPPER_TEST_COM_PORT");
    const std::string stalledPort = variable("TAPPER_TEST_STALLED_PORT");
};

TEST_F(WinSerialLinkTest, SilenceTimesOutAndTheBannerArrivesAfterIdentification) {
    WinSerialLink link;
    ASSERT_NO_FATAL_FAILURE(open(link, port));
    // Both a zero wait and a 100 ms wait on a silent port report Timeout with no data, not an
    // error.
    for (const milliseconds timeout : {milliseconds{0}, milliseconds{100}}) {
        const Received nothing = link.ReceiveAvailable(timeout);
        EXPECT_EQ(nothing.data, "");
        EXPECT_EQ(nothing.result.code, LinkError::Timeout);
    }
    EXPECT_EQ(link.WaitReadable(milliseconds{0}).code, LinkError::Timeout);

    EXPECT_EQ(link.Send("h;", milliseconds{100}).code, LinkError::Ok);
    // The port answers only after identification, so readable is expected only after "h;" has been
    // sent.
    EXPECT_TRUE(link.WaitWritable(milliseconds{3000}).ok());
    EXPECT_TRUE(link.WaitReadable(milliseconds{2000}).ok());
    const Received answer = banner(link);
    EXPECT_EQ(answer.result.code, LinkError::Ok);
    EXPECT_NE(answer.data.find(COMPANY_STRING), std::string::npos) << answer.data;
}

TEST_F(WinSerialLinkTest, SendThatCannotLeaveTimesOutAndTheLinkStaysUsable) {
    WinSerialLink link;
    ASSERT_NO_FATAL_FAILURE(open(link, stalledPort));
    // Both a two-byte send and a 65536-byte send must stop at the 100 ms deadline rather than
    // block.
    for (const std::string& data : {std::string("h;"), std::string(1 << 16, 'x')}) {
        EXPECT_EQ(link.Send(data, milliseconds{100}).code, LinkError::Timeout) << data.size();
    }
    // After the timed-out sends the link still answers a wait with Timeout rather than an error.
    EXPECT_EQ(link.WaitReadable(milliseconds{0}).code, LinkError::Timeout);
}

TEST_F(WinSerialLinkTest, PortsThatCannotBeUsedSayWhy) {
    WinSerialLink unopened;
    EXPECT_EQ(unopened.Send("h;", milliseconds{100}).code, LinkError::NotOpen);
    const Received nothing = unopened.ReceiveAvailable(milliseconds{0});
    EXPECT_EQ(nothing.data, "");
    EXPECT_EQ(nothing.result.code, LinkError::NotOpen);

    WinSerialLink missing;
    const LinkResult opened = missing.Open("COM63");
    EXPECT_EQ(opened.code, LinkError::NoSuchPort);
    // rfind at position 0 checks that the description starts with this text, followed by the
    // system's detail.
    EXPECT_EQ(opened.describe().rfind("Port does not exist (", 0), 0U) << opened.describe();
}

TEST_F(WinSerialLinkTest, OpenPortIsHeldForThisProgramAlone) {
    // Skipped on Wine, where a second open of a busy port succeeds.
    if (runsOnWine()) {
        GTEST_SKIP() << "Wine lets a second handle open a COM port that is in use";
    }
    WinSerialLink first;
    ASSERT_NO_FATAL_FAILURE(open(first, port));
    WinSerialLink second;
    const LinkResult refused = second.Open(port);
    EXPECT_EQ(refused.code, LinkError::PortBusy) << refused.describe();
}

TEST_F(WinSerialLinkTest, ClosedLinkOpensAgain) {
    WinSerialLink link;
    ASSERT_NO_FATAL_FAILURE(open(link, port));
    // After Close, sends report NotOpen until the same object is opened again, and then the device
    // answers as before.
    link.Close();
    EXPECT_EQ(link.Send("h;", milliseconds{100}).code, LinkError::NotOpen);
    ASSERT_NO_FATAL_FAILURE(open(link, port));
    EXPECT_TRUE(link.Send("h;", milliseconds{100}).ok());
    EXPECT_NE(banner(link).data.find(COMPANY_STRING), std::string::npos);
}
}  // namespace
