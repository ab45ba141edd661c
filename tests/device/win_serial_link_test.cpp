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

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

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
    void open(WinSerialLink& link, const std::string& name) const {
        link.Open(name);
        ASSERT_EQ(link.LastErrorCode(), LinkError::Ok) << link.LastErrorDesc();
        link.Configure(DEVICE_LINE_SETTINGS);
    }
    // Everything up to the banner's carriage return, in the pieces the device sends.
    static std::string banner(WinSerialLink& link) {
        std::string answer;
        while (answer.find('\r') == std::string::npos) {
            const std::string piece = link.ReceiveAvailable(milliseconds{2000});
            if (piece.empty()) {
                break;
            }
            answer += piece;
        }
        return answer;
    }

    const std::string port = variable("TAPPER_TEST_COM_PORT");
    const std::string stalledPort = variable("TAPPER_TEST_STALLED_PORT");
};

TEST_F(WinSerialLinkTest, SilenceTimesOutAndTheBannerArrivesAfterIdentification) {
    WinSerialLink link;
    open(link, port);
    EXPECT_EQ(link.ReceiveAvailable(milliseconds{0}), "");
    EXPECT_EQ(link.LastErrorCode(), LinkError::Timeout);
    EXPECT_EQ(link.ReceiveAvailable(milliseconds{100}), "");
    EXPECT_EQ(link.LastErrorCode(), LinkError::Timeout);
    EXPECT_FALSE(link.WaitReadable(milliseconds{0}));
    EXPECT_EQ(link.LastErrorCode(), LinkError::Timeout);

    link.DeadlockTimeout = milliseconds{100};
    link.SendText("h;");
    EXPECT_EQ(link.LastErrorCode(), LinkError::Ok);
    EXPECT_TRUE(link.WaitWritable(milliseconds{3000}));
    EXPECT_TRUE(link.WaitReadable(milliseconds{2000}));
    const std::string answer = banner(link);
    EXPECT_EQ(link.LastErrorCode(), LinkError::Ok);
    EXPECT_NE(answer.find(COMPANY_STRING), std::string::npos) << answer;
}

TEST_F(WinSerialLinkTest, SendThatCannotLeaveTimesOutAndTheLinkStaysUsable) {
    WinSerialLink link;
    open(link, stalledPort);
    link.DeadlockTimeout = milliseconds{100};
    for (const std::string& data : {std::string("h;"), std::string(1 << 16, 'x')}) {
        link.SendText(data);
        EXPECT_EQ(link.LastErrorCode(), LinkError::Timeout) << data.size();
    }
    EXPECT_FALSE(link.WaitReadable(milliseconds{0}));
    EXPECT_EQ(link.LastErrorCode(), LinkError::Timeout);
}

TEST_F(WinSerialLinkTest, PortsThatCannotBeUsedSayWhy) {
    WinSerialLink unopened;
    unopened.SendText("h;");
    EXPECT_EQ(unopened.LastErrorCode(), LinkError::NotOpen);
    EXPECT_EQ(unopened.ReceiveAvailable(milliseconds{0}), "");
    EXPECT_EQ(unopened.LastErrorCode(), LinkError::NotOpen);

    WinSerialLink missing;
    missing.Open("COM63");
    EXPECT_EQ(missing.LastErrorCode(), LinkError::NoSuchPort);
    EXPECT_EQ(missing.LastErrorDesc().rfind("Port does not exist (", 0), 0U)
        << missing.LastErrorDesc();
}

TEST_F(WinSerialLinkTest, OpenPortIsHeldForThisProgramAlone) {
    if (runsOnWine()) {
        GTEST_SKIP() << "Wine lets a second handle open a COM port that is in use";
    }
    WinSerialLink first;
    open(first, port);
    WinSerialLink second;
    second.Open(port);
    EXPECT_EQ(second.LastErrorCode(), LinkError::PortBusy) << second.LastErrorDesc();
}

TEST_F(WinSerialLinkTest, ClosedLinkOpensAgain) {
    WinSerialLink link;
    open(link, port);
    link.Close();
    EXPECT_EQ(link.LastErrorCode(), LinkError::Ok);
    link.SendText("h;");
    EXPECT_EQ(link.LastErrorCode(), LinkError::NotOpen);
    open(link, port);
    link.DeadlockTimeout = milliseconds{100};
    link.SendText("h;");
    EXPECT_NE(banner(link).find(COMPANY_STRING), std::string::npos);
}
}  // namespace
