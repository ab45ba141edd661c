/*
 * Checks the path text helpers (long-path prefix, drive or share part, directory part, trailing
 * separator) against tables of inputs. It also checks the long-path file functions inside a
 * temporary folder owned by each LongPathTest. Those cover telling files from folders,
 * single-level and recursive folder creation, and failures on a missing parent, on a file parent,
 * on an absent drive and on an empty path.
 */
#include <gtest/gtest.h>

#include <string>

#include "logging/long_path.h"
#include "logging/path_text.h"
#include "temp_folder.h"

namespace {
// Only a path that starts with a letter and a colon gets the "\\?\" prefix, even without a
// separator after it. UNC paths, already prefixed paths, digit drives, too-short text, empty text
// and POSIX paths come back unchanged.
TEST(ToLongPath, PrefixesDriveLetterPathsOnly) {
    const struct {
        const char* path;
        const char* expected;
    } table[] = {
        {"C:\\Tools\\x.txt", "\\\\?\\C:\\Tools\\x.txt"},
        {"c:\\tools", "\\\\?\\c:\\tools"},
        {"z:", "\\\\?\\z:"},
        {"C:relative", "\\\\?\\C:relative"},
        {"relative\\dir", "relative\\dir"},
        {"\\\\server\\share\\x", "\\\\server\\share\\x"},
        {"\\\\?\\C:\\already", "\\\\?\\C:\\already"},
        {"1:\\x", "1:\\x"},
        {"C", "C"},
        {"", ""},
        {"/home/user", "/home/user"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(toLongPath(row.path), row.expected) << row.path;
    }
}

TEST(DrivePart, NamesDriveOrShare) {
    EXPECT_EQ(drivePart("C:\\x\\y"), "C:");
    EXPECT_EQ(drivePart("d:"), "d:");
    // A UNC path yields server and share; with no share part the whole text is returned.
    EXPECT_EQ(drivePart("\\\\server\\share\\dir"), "\\\\server\\share");
    EXPECT_EQ(drivePart("\\\\server"), "\\\\server");
    EXPECT_EQ(drivePart("/home/user"), "");
    EXPECT_EQ(drivePart(""), "");
}

TEST(DirectoryPart, KeepsTheLastSeparator) {
    // The result keeps everything up to and including the last separator; with no separator it is
    // empty.
    EXPECT_EQ(directoryPart("/opt/tools/tapperconfig"), "/opt/tools/");
    EXPECT_EQ(directoryPart("tapperconfig"), "");
    EXPECT_EQ(directoryPart("/"), "/");
    // The delimiter is appended only when the text does not already end in one.
    EXPECT_EQ(withTrailingSeparator("/opt"), std::string("/opt") + PATH_DELIMITER);
    EXPECT_EQ(withTrailingSeparator("/opt/"), "/opt/");
}

class LongPathTest : public testing::Test {
  protected:
    TempFolder dir;
};

TEST_F(LongPathTest, FileAndDirectoryTestsTellThemApart) {
    const std::string file = (dir.path() / "f.txt").string();
    { std::ofstream(file) << "x"; }
    EXPECT_TRUE(longFileExists(file));
    EXPECT_FALSE(longDirectoryExists(file));
    EXPECT_TRUE(longDirectoryExists(dir.path().string()));
    EXPECT_TRUE(longDirectoryExists(dir.dir()));
    EXPECT_FALSE(longFileExists(dir.path().string()));
    EXPECT_FALSE(longFileExists(file + ".missing"));
}

TEST_F(LongPathTest, CreateDirNeedsTheParent) {
    // longCreateDir makes one level only: "a/b" fails while "a" is missing, and creating an
    // existing folder fails too.
    EXPECT_FALSE(longCreateDir((dir.path() / "a/b").string()));
    EXPECT_TRUE(longCreateDir((dir.path() / "a").string()));
    EXPECT_TRUE(longDirectoryExists((dir.path() / "a").string()));
    EXPECT_FALSE(longCreateDir((dir.path() / "a").string()));
}

TEST_F(LongPathTest, ForceDirectoriesCreatesEveryMissingParent) {
    const std::string deep = (dir.path() / "a/b/c/").string();
    EXPECT_TRUE(longForceDirectories(deep));
    // Only the creation turns slashes into the system's separator.
    EXPECT_TRUE(longDirectoryExists((dir.path() / "a" / "b" / "c").string()));
    // A second call on folders that already exist still succeeds.
    EXPECT_TRUE(longForceDirectories(deep));
}

TEST_F(LongPathTest, ForceDirectoriesFailsBelowAFile) {
    const std::string file = (dir.path() / "f").string();
    { std::ofstream(file) << "x"; }
    // A regular file cannot be the parent of new folders.
    EXPECT_FALSE(longForceDirectories(file + "/sub/dir"));
}

TEST_F(LongPathTest, ForceDirectoriesOnAMissingDriveCreatesNothing) {
    const auto before = std::filesystem::current_path();
    // The working folder is moved into the temporary folder, so anything this path creates
    // relative to it would show up there; it is restored before the emptiness check.
    std::filesystem::current_path(dir.path());
    EXPECT_FALSE(longForceDirectories("Q:\\tapper\\x"));
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// An empty path is an EInOutError with error code 3 rather than a false result.
TEST(ForceDirectories, EmptyPathIsAnInOutError) {
    try {
        longForceDirectories("");
        ADD_FAILURE() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "Cannot create empty directory");
        EXPECT_EQ(e.errorCode, 3);
    }
}
}  // namespace
