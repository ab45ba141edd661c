#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "config/config_file.h"
#include "config/replacing_file_writer.h"
#include "temp_folder.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

namespace fs = std::filesystem;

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
    ASSERT_TRUE(writer.write(std::string("new\0bytes", 9)));
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(readBytes(target), std::string("new\0bytes", 9));
    EXPECT_EQ(entries(temp.path()), 1U);
}

#ifndef _WIN32
// Limits the size of files this process may write, as a full disk would.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(ReplacingFileWriterTest, SaveThatFailsHalfWayLeavesTheOldFile) {
    TempFolder temp;
    const fs::path target = temp.path() / "x.qtb";
    const std::string old(300, 'o');
    std::ofstream(target) << old;
    ButtonConfig cfg;
    cfg.ACTLIST_COUNT = 16;
    bool written = true;
    {
        FileSizeLimit limit(500);
        written = WriteConfigToFile(target, cfg);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes(target), old);
    EXPECT_EQ(entries(temp.path()), 1U);
}
#endif

}  // namespace
