#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <thread>

#include "logging/platform.h"
#include "logging/runtime_info.h"

namespace {
TEST(Platform, ExecutableIsThisTestProgram) {
    const std::string exe = executablePath();
    EXPECT_EQ(executableDir() + "logging_tests", exe);
}

TEST(Platform, ThreadIdsTellTheMainThreadApart) {
    EXPECT_EQ(currentThreadId(), mainThreadId());
    std::uint64_t other = 0;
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
    for (const std::string& root : bannerDrives(getLogicalDrives())) {
        const DiskSpace space = getDiskSpace(root);
        EXPECT_GT(space.totalBytes, 0);
        EXPECT_LE(space.freeToCaller, space.totalBytes);
    }
    const DiskSpace none = getDiskSpace("/no/such/volume");
    EXPECT_EQ(none.totalBytes, 0);
    EXPECT_EQ(none.freeToCaller, 0);
}

TEST(Platform, OsVersionStartsWithThreeNumbers) {
    EXPECT_TRUE(std::regex_search(osVersionText(), std::regex(R"(^\d+\.\d+\.\d+ )")))
        << osVersionText();
}

#if !defined(_WIN32)
TEST(Platform, UserFoldersFollowTheXdgVariables) {
    const auto withEnv = [](const char* name, const char* value, auto query) {
        const char* saved = std::getenv(name);
        const std::string savedValue = saved != nullptr ? saved : "";
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
        const std::string result = query();
        saved != nullptr ? setenv(name, savedValue.c_str(), 1) : unsetenv(name);
        return result;
    };
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    EXPECT_EQ(withEnv("XDG_STATE_HOME", "/x/state", userStateBaseDir), "/x/state");
    EXPECT_EQ(withEnv("XDG_DATA_HOME", "/x/data", userDataBaseDir), "/x/data");
    if (!home.empty()) {
        EXPECT_EQ(withEnv("XDG_STATE_HOME", nullptr, userStateBaseDir), home + "/.local/state");
        EXPECT_EQ(withEnv("XDG_DATA_HOME", "relative", userDataBaseDir), home + "/.local/share");
    }
}
#endif
}  // namespace
