/*
 * Checks where templates are looked up. Shipped templates sit beside the executable or in the
 * installed data folder. The per-user folder comes from XDG_DATA_HOME, HOME or LOCALAPPDATA.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/template_folders.h"
#include "logging/install_dirs.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(TemplateFoldersTest, TemplatesLieBesideTheProgram) {
    const std::string exeDir = (fs::path("opt") / "tapper" / "").string();
    EXPECT_EQ(templatesFolder(exeDir), fs::path(exeDir + "templates"));
}

// The installed layout is recognised by its templates folder existing, hence create_directories
// first. equivalent compares the real folders, so how the path is spelled does not matter.
TEST(TemplateFoldersTest, InstalledProgramsTemplatesLieInItsDataFolder) {
    TempFolder root;
    const fs::path bin = root.path() / "usr" / "bin";
    const fs::path shipped = (bin / DATA_DIR_FROM_BIN_DIR / "templates").lexically_normal();
    fs::create_directories(shipped);
    EXPECT_TRUE(fs::equivalent(templatesFolder(bin.string() + "/"), shipped));
}

TEST(TemplateFoldersTest, UserTemplatesLieBelowTheDataFolder) {
    const std::string home = (fs::path("data") / "share").string();
    EXPECT_EQ(userTemplatesFolderIn(home), fs::path(home) / "Tapperdoon_clunkel_user_templates");
}

#ifndef _WIN32
TEST(TemplateFoldersTest, XdgDataHomeComesFirstThenTheHomeFolder) {
    ScopedEnv home("HOME", "/home/user");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data");
        EXPECT_EQ(userTemplatesFolder(), fs::path("/data/Tapperdoon_clunkel_user_templates"));
    }
    // An unset XDG_DATA_HOME and an empty one both fall back to HOME/.local/share.
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        ScopedEnv xdg("XDG_DATA_HOME", unset);
        EXPECT_EQ(userTemplatesFolder(),
                  fs::path("/home/user/.local/share/Tapperdoon_clunkel_user_templates"));
    }
}
#else
TEST(TemplateFoldersTest, LocalAppDataHoldsTheUserTemplates) {
    ScopedEnv local("LOCALAPPDATA", "C:\\Users\\u\\AppData\\Local");
    EXPECT_EQ(userTemplatesFolder(),
              fs::path("C:\\Users\\u\\AppData\\Local\\Tapperdoon_clunkel_user_templates"));
}
#endif

}  // namespace
