/*
 * Builds three folder layouts under a temporary folder and checks installedDataDir on each. It
 * returns the data folder, ending in the platform's separator, only when the folder at
 * DATA_DIR_FROM_BIN_DIR exists beside the program folder, and an empty string otherwise.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "logging/install_dirs.h"
#include "logging/install_layout.h"
#include "temp_folder.h"

namespace {
namespace fs = std::filesystem;

struct LayoutCase {
    const char* name;
    const char* programDir;  // below the temporary folder
    bool dataDirExists;      // the shipped files lie where `cmake --install` puts them
    bool installed;
};

// A usr/bin folder without its data folder counts as not installed, like a build folder.
constexpr LayoutCase LAYOUTS[] = {
    {"installed program", "usr/bin", true, true},
    {"installed program without its data", "usr/bin", false, false},
    {"build folder", "build/release/src/app", false, false},
};

TEST(InstallLayoutTest, OnlyAProgramBesideItsDataFolderIsInstalled) {
    for (const LayoutCase& c : LAYOUTS) {
        TempFolder root;
        const fs::path programDir = root.path() / c.programDir;
        // lexically_normal resolves any ".." parts so the paths compare as plain text.
        const fs::path dataDir = (programDir / DATA_DIR_FROM_BIN_DIR).lexically_normal();
        fs::create_directories(programDir);
        if (c.dataDirExists) {
            fs::create_directories(dataDir);
        }
        const std::string found = installedDataDir(programDir.string() + "/");
        if (c.installed) {
            ASSERT_FALSE(found.empty()) << c.name;
            EXPECT_EQ(found.back(), static_cast<char>(fs::path::preferred_separator)) << c.name;
            // dataDir / "" adds the trailing separator that found must also have.
            EXPECT_EQ(fs::path(found).lexically_normal(), (dataDir / "").lexically_normal())
                << c.name;
        } else {
            EXPECT_EQ(found, "") << c.name;
        }
    }
}
}  // namespace
