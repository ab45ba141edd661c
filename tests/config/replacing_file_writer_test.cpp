/*
 * Checks that ReplacingFileWriter leaves the target file as it was until commit and then puts the
 * new bytes in place whole. It also checks that a configuration save cut short by a full disk
 * keeps the old file. Each test counts the folder's entries to show that no side file is left
 * behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "config/config_file.h"
#include "config/replacing_file_writer.h"
#include "file_size_limit.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Counts the entries directly in the folder; a count of 1 after a test means only the target file
// remains.
std::size_t entries(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}

TEST(ReplacingFileWriterTest, NothingReplacesTheFileWithoutCommit) {
    TempFolder temp;
    const fs::path target = temp.path() / "x.qtb";
    std::ofstream(target) << "old";
    {
        ReplacingFileWriter writer(target);
        ASSERT_TRUE(writer.isOpen());
        ASSERT_TRUE(writer.write("new content"));
        EXPECT_EQ(readBytes(target), "old");
    }
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(entries(temp.path()), 1U);
}

TEST(ReplacingFileWriterTest, CommitPutsTheNewFileInPlace) {
    TempFolder temp;
    const fs::path target = temp.path() / "x.qtb";
    std::ofstream(target) << "old and longer";
    ReplacingFileWriter writer(target);
    // Nine bytes with a zero inside, so a write that stopped at the zero would show.
    ASSERT_TRUE(writer.write(std::string("new\0bytes", 9)));
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(readBytes(target), std::string("new\0bytes", 9));
    EXPECT_EQ(entries(temp.path()), 1U);
}

#ifndef _WIN32
TEST(ReplacingFileWriterTest, SaveThatFailsHalfWayLeavesTheOldFile) {
    TempFolder temp;
    const fs::path target = temp.path() / "x.qtb";
    const std::string old(300, 'o');
    std::ofstream(target) << old;
    ButtonConfig cfg;
    cfg.ACTLIST_COUNT = 16;
    bool written = true;
    {
        // Caps file size at 500 bytes while in scope, so writing a 16-list configuration fails
        // part way and the old 300-byte file must survive.
        FileSizeLimit limit(500);
        written = WriteConfigToFile(target, cfg);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes(target), old);
    EXPECT_EQ(entries(temp.path()), 1U);
}
#else
TEST(ReplacingFileWriterTest, SaveThatFailsHalfWayLeavesTheOldFile) {
    GTEST_SKIP() << "the full disk is played by a POSIX file size limit";
}
#endif

}  // namespace
