/*
 * Checks the platform queries on the running system. These are the executable path, the thread and
 * process ids, memory and disk figures that must be consistent, drive roots and the OS version
 * text. They also cover where the per-user state and data folders come from: the XDG variables on
 * POSIX and LOCALAPPDATA on Windows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "logging/platform.h"
#include "logging/runtime_info.h"
#include "scoped_env.h"

namespace {
TEST(Platform, ExecutableIsThisTestProgram) {
#if defined(_WIN32)
    constexpr const char* fileName = "logging_tests.exe";
#else
    constexpr const char* fileName = "logging_tests";
#endif
    // executableDir is expected to end with a separator, so appending the file name gives the full
    // path.
    EXPECT_EQ(executableDir() + fileName, executablePath());
}

TEST(Platform, ThreadIdsTellTheMainThreadApart) {
    EXPECT_EQ(currentThreadId(), mainThreadId());
    std::uint64_t other = 0;
    // An id taken on another thread must be nonzero and differ from the main thread's.
    std::thread([&] { other = currentThreadId(); }).join();
    EXPECT_NE(other, 0U);
    EXPECT_NE(other, mainThreadId());
    EXPECT_NE(currentProcessId(), 0U);
}

TEST(Platform, MemoryFiguresAreConsistent) {
    const ProcessMemory process = processMemory();
    EXPECT_GT(process.totalVirtual, 0U);
    EXPECT_LE(process.freeVirtual, process.totalVirtual);
    const MemoryStatus status = getMemoryStatus();
    EXPECT_GT(status.totalPhysical, 0U);
    EXPECT_LE(status.availablePhysical, status.totalPhysical);
    EXPECT_LE(status.availablePageFile, status.totalPageFile);
}

TEST(Platform, DiskSpaceOfTheRootAndOfNothing) {
    // Only the drives bannerDrives keeps are checked, so free space never exceeds the total.
    for (const std::string& root : bannerDrives(getLogicalDrives())) {
        const DiskSpace space = getDiskSpace(root);
        EXPECT_GT(space.totalBytes, 0);
        EXPECT_LE(space.freeToCaller, space.totalBytes);
    }
    // An unknown volume yields zero figures instead of an error.
    const DiskSpace none = getDiskSpace("/no/such/volume");
    EXPECT_EQ(none.totalBytes, 0);
    EXPECT_EQ(none.freeToCaller, 0);
}

TEST(Platform, DrivesAreListedByTheirRoots) {
    const std::vector<std::string> drives = getLogicalDrives();
#if defined(_WIN32)
    for (const std::string& root : drives) {
        // Each Windows root is an uppercase letter, a colon and a backslash.
        EXPECT_TRUE(std::regex_match(root, std::regex(R"([A-Z]:\\)"))) << root;
    }
    EXPECT_NE(std::find(drives.begin(), drives.end(), "C:\\"), drives.end());
#else
    // On POSIX the only "drive" is the root file system.
    EXPECT_EQ(drives, std::vector<std::string>{"/"});
#endif
}

TEST(Platform, OsVersionStartsWithThreeNumbers) {
    // Three dot-separated numbers and then a space, in the same shape as "10.0.19045 " in the
    // banner facts.
    EXPECT_TRUE(std::regex_search(osVersionText(), std::regex(R"(^\d+\.\d+\.\d+ )")))
        << osVersionText();
}

#if !defined(_WIN32)
TEST(Platform, UserFoldersFollowTheXdgVariables) {
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    {
        // Absolute XDG values are used as they are.
        const ScopedEnv state("XDG_STATE_HOME", "/x/state");
        const ScopedEnv data("XDG_DATA_HOME", "/x/data");
        EXPECT_EQ(userStateBaseDir(), "/x/state");
        EXPECT_EQ(userDataBaseDir(), "/x/data");
    }
    if (!home.empty()) {
        const ScopedEnv state("XDG_STATE_HOME", nullptr);
        // A relative XDG value is ignored like an unset one, and both fall back to folders under
        // HOME.
        const ScopedEnv data("XDG_DATA_HOME", "relative");
        EXPECT_EQ(userStateBaseDir(), home + "/.local/state");
        EXPECT_EQ(userDataBaseDir(), home + "/.local/share");
    }
}
#else
TEST(Platform, UserFoldersAreTheLocalApplicationDataFolder) {
    // Both bases come from LOCALAPPDATA.
    const ScopedEnv local("LOCALAPPDATA", "C:\\Users\\u\\AppData\\Local");
    EXPECT_EQ(userStateBaseDir(), "C:\\Users\\u\\AppData\\Local");
    EXPECT_EQ(userDataBaseDir(), "C:\\Users\\u\\AppData\\Local");
}
#endif
}  // namespace
