// tapperctl follow on a desktop of its own (Xvfb and openbox), switching tapper-vdev's lists.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <regex>

#include "child_process.h"
#include "scoped_env.h"
#include "temp_folder.h"
#include "vdev_process.h"
#include "x_desktop.h"

namespace {
using namespace std::chrono_literals;
// Longer than the longest wait between two tries to connect.
constexpr auto SWITCH_DEADLINE = 15s;

// The lists of the "cli=N;" commands among the bytes the device took, in order.
std::vector<int> listsSent(const std::string& recorded) {
    static const std::regex command("cli=(\\d+);");
    std::vector<int> lists;
    for (auto it = std::sregex_iterator(recorded.begin(), recorded.end(), command);
         it != std::sregex_iterator(); ++it) {
        lists.push_back(std::stoi((*it)[1]));
    }
    return lists;
}

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class FollowX11E2E : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!desktop.fault().empty()) {
            GTEST_SKIP() << desktop.fault();
        }
        alpha = desktop.openWindow("alpha", "Alpha", "Alpha editor");
        beta = desktop.openWindow("beta", "Beta", "Beta - Special call");
        gamma = desktop.openWindow("gamma", "Gamma", "Gamma");
        ASSERT_TRUE(alpha != 0 && beta != 0 && gamma != 0) << "openbox took no window in";
    }

    // The port tapperctl is told of: a link to the device's terminal, which a new device takes
    // over as a new plug would.
    void plugIn(const VdevProcess& device) {
        std::filesystem::remove(port());
        std::filesystem::create_symlink(device.path(), port());
    }
    std::string port() const { return dir.file("port"); }
    std::string recorded(const std::string& file) const { return readBytes(dir.file(file)); }

    // Waits until the device has taken `lists` and tapperctl has printed `lines` lines.
    void expectSwitches(const std::string& record, const std::vector<int>& lists,
                        std::size_t lines) {
        const bool done = follow->waitForOutput(
            [&](const std::string& out, const std::string&) {
                return lineCount(out) >= lines &&
                       listsSent(recorded(record)).size() >= lists.size();
            },
            SWITCH_DEADLINE);
        EXPECT_TRUE(done) << "out:\n" << follow->out() << "err:\n" << follow->err();
        EXPECT_EQ(listsSent(recorded(record)), lists) << recorded(record);
    }

    TempFolder dir;
    XDesktop desktop;
    ScopedEnv wayland{"WAYLAND_DISPLAY", nullptr};
    ScopedEnv session{"XDG_SESSION_TYPE", nullptr};
    xcb_window_t alpha = 0;
    xcb_window_t beta = 0;
    xcb_window_t gamma = 0;
    std::unique_ptr<ChildProcess> follow;
};

TEST_F(FollowX11E2E, TheDeviceFollowsTheWindowInFrontAndIsFoundAgainAfterItsPlugWasPulled) {
    auto device = std::make_unique<VdevProcess>(
        std::vector<std::string>{"--record", dir.file("first.bytes")});
    ASSERT_FALSE(device->path().empty());
    plugIn(*device);
    ASSERT_TRUE(desktop.activate(alpha));
    follow = std::make_unique<ChildProcess>(std::vector<std::string>{
        TAPPERCTL_PATH, "follow", "--port", port(), "--rule", "alpha=2", "--rule",
        "beta:*special*=5", "--rule", "beta=9", "--default", "7"});
    ASSERT_TRUE(follow->started());
    expectSwitches("first.bytes", {2}, 1);

    ASSERT_TRUE(desktop.activate(beta));
    expectSwitches("first.bytes", {2, 5}, 2);
    ASSERT_TRUE(desktop.activate(gamma));
    expectSwitches("first.bytes", {2, 5, 7}, 3);
    ASSERT_TRUE(desktop.activate(alpha));
    expectSwitches("first.bytes", {2, 5, 7, 2}, 4);
    EXPECT_EQ(follow->out(),
              "List 2 \u2014 following alpha\n"
              "List 5 \u2014 following beta\n"
              "List 7 \u2014 default list (gamma has no rule)\n"
              "List 2 \u2014 following alpha\n");

    // The plug is pulled: the next switch finds the device gone, and the new one gets the list
    // the window in front wants.
    device.reset();
    ASSERT_TRUE(desktop.activate(beta));
    ASSERT_TRUE(follow->waitForOutput(
        [](const std::string&, const std::string& err) {
            return err.find("went away") != std::string::npos;
        },
        SWITCH_DEADLINE))
        << follow->err();
    device = std::make_unique<VdevProcess>(
        std::vector<std::string>{"--record", dir.file("second.bytes")});
    ASSERT_FALSE(device->path().empty());
    plugIn(*device);
    expectSwitches("second.bytes", {5}, 5);

    const auto interrupted = std::chrono::steady_clock::now();
    EXPECT_EQ(follow->endWith(SIGINT, 10s), 0) << follow->err();
    EXPECT_LT(std::chrono::steady_clock::now() - interrupted, 1s) << "Ctrl+C ends it promptly";
    EXPECT_NE(follow->err().find("following ended"), std::string::npos) << follow->err();
    EXPECT_EQ(listsSent(recorded("first.bytes")), (std::vector<int>{2, 5, 7, 2}));
}

}  // namespace
