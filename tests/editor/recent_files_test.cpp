/*
 * Checks the recent-files list and its menu captions. Construction drops empty and repeated paths,
 * add moves an entry to the front, the list stops at RecentFiles::limit, and remove ignores a path
 * it does not hold.
 */
#include <gtest/gtest.h>

#include "editor/recent_files.h"

namespace {
using Files = std::vector<std::string>;

TEST(RecentFiles, NewestFirstEachOnceUpToTheLimit) {
    RecentFiles recent(Files{"/a.qtf", "", "/b.qtf", "/a.qtf"});
    EXPECT_EQ(recent.files(), (Files{"/a.qtf", "/b.qtf"}));
    recent.add("/b.qtf");
    EXPECT_EQ(recent.files(), (Files{"/b.qtf", "/a.qtf"}));
    for (int i = 0; i < 10; ++i) {
        recent.add("/" + std::to_string(i) + ".qtf");
    }
    ASSERT_EQ(recent.files().size(), RecentFiles::limit);
    EXPECT_EQ(recent.files().front(), "/9.qtf");
    // Newest first, and /2.qtf as the last entry means the ten new paths pushed out /b.qtf,
    // /a.qtf, /0.qtf and /1.qtf.
    EXPECT_EQ(recent.files().back(), "/2.qtf");
    recent.remove("/5.qtf");
    recent.remove("/never.qtf");
    EXPECT_EQ(recent.files().size(), RecentFiles::limit - 1);
    EXPECT_EQ(RecentFiles(recent.files()).files(), recent.files());
}

TEST(RecentFiles, CaptionNumbersTheEntryAndShowsAmpersandsAsTheyAre) {
    EXPECT_EQ(recentFileCaption(0, "/home/u/keys.qtf"), "&1 keys.qtf  (/home/u)");
    EXPECT_EQ(recentFileCaption(2, "/R&D/a&b.qtf"), "&3 a&&b.qtf  (/R&&D)");
    // From the tenth entry on, no & comes before the number, so the caption has no accelerator.
    EXPECT_EQ(recentFileCaption(9, "/x/ten.qtf"), "10 ten.qtf  (/x)");
}
}  // namespace
