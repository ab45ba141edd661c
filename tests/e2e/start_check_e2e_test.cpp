/*
 * Starts the built program as a child process with -checkstart, a log file in a temporary folder,
 * and the given switches. It collects the exit code, stdout, stderr and log for each run. The
 * tests check a passing start against a tapper-vdev that records what it receives, a passing start
 * in -demo mode without hardware, and failing starts with exit code 1 for a missing port, a silent
 * device and old firmware.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "temp_folder.h"
#include "vdev_process.h"

// The program itself, started as a user or CI starts it, with -checkstart.
namespace {
// Upper bound on how long finish() waits for the program to end.
constexpr auto END_DEADLINE = std::chrono::seconds(90);

struct StartRun {
    // Stays -1 only if the run never reaches finish.
    int exitCode = -1;
    std::string out;
    std::string err;
    std::string log;
};

StartRun startChecked(const TempFolder& dir, std::vector<std::string> switches) {
    std::vector<std::string> argv{TAPPERCONFIG_PATH, "-logfile", dir.file("log.txt")};
    argv.insert(argv.end(), switches.begin(), switches.end());
    // -checkstart is appended after the caller's switches, so every run gets it, whatever the
    // caller passes.
    argv.push_back("-checkstart");
    ChildProcess program(argv);
    EXPECT_TRUE(program.started());
    StartRun run;
    run.exitCode = program.finish(END_DEADLINE);
    run.out = program.out();
    run.err = program.err();
    // Read only after finish, once the program has ended and written its log.
    run.log = readBytes(dir.file("log.txt"));
    return run;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
}  // namespace

TEST(StartCheckE2E, EndsWithZeroOnceTheMainWindowShowsWhatTheDeviceHolds) {
    TempFolder dir;
    // --record makes the device write every byte it receives to device.bytes, which is read after
    // the run.
    const VdevProcess device({"--record", dir.file("device.bytes")});
    ASSERT_FALSE(device.path().empty());

    const StartRun run = startChecked(dir, {"-port", device.path()});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "tapperconfig: start check passed: the main window shows the "
              "configuration read from " +
                  device.path() + ".\n");
    EXPECT_TRUE(contains(run.log, "FirstTimeUpdate: done")) << run.log;
    // It read the configuration, and wrote nothing to the device.
    const std::string received = readBytes(dir.file("device.bytes"));
    // "o;" must appear in the recorded bytes and "i;" must not.
    EXPECT_TRUE(contains(received, "o;")) << received;
    EXPECT_FALSE(contains(received, "i;")) << received;
}

TEST(StartCheckE2E, TheVirtualDeviceChecksAnInstallationWithoutHardware) {
    TempFolder dir;
    const StartRun run = startChecked(dir, {"-demo"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "start check passed")) << run.out;
}

TEST(StartCheckE2E, EndsWithOneAndTheReasonWhenNoDeviceCanBeUsed) {
    struct Case {
        const char* what;
        std::vector<std::string> vdevSwitches;  // empty: no device at all
    };
    for (const Case& c : {Case{"no such port", {}}, Case{"a silent device", {"--silent"}},
                          Case{"firmware too old", {"--old-firmware"}}}) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        // The default port is a path in the temporary folder that is never created; a case with
        // switches replaces it with its device's terminal.
        std::string port = dir.file("no-such-port");
        // Declared inside the loop, so each case's device ends with its iteration.
        std::unique_ptr<VdevProcess> device;
        if (!c.vdevSwitches.empty()) {
            device = std::make_unique<VdevProcess>(c.vdevSwitches);
            port = device->path();
        }
        const StartRun run = startChecked(dir, {"-port", port});
        // All three cases must fail the same way: exit code 1, nothing on stdout, and the same
        // reason on stderr.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(contains(run.err,
                             "tapperconfig: start check failed: the search found no "
                             "device to work with"))
            << run.err;
        EXPECT_TRUE(contains(run.log, "-checkstart: failed")) << run.log;
    }
}
