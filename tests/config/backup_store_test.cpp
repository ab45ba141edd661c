/*
 * Tests BackupStore, which saves configurations as files in a backups folder and keeps an
 * index.json beside them. It also tests the helpers for backup file names, printable device texts
 * and the location of the backups folder. The fixture saves through a store rooted in a temporary
 * folder, with a fixed port and firmware text, and reads the index back to compare it with
 * store.list(). The tests cover exact bytes, skipping a copy of the newest backup, names within
 * one second, the 200-backup cap, concurrent saves, failures, recovery from a damaged index, and
 * index entries that point outside the folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

#include "config/backup_store.h"
#include "file_size_limit.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The base time of the tests; secondsAfterNoon builds the later times from it.
constexpr DateTime NOON{2026, 12, 16, 14, 3, 22};

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) {
        names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Adds whole minutes to NOON's minute and replaces its second. So secondsAfterNoon(0) differs from
// NOON (second 0, not 22), and secondsAfterNoon(200) is three minutes later with second 20. The
// results rise strictly for 0 to 200, which the ordering checks rely on.
DateTime secondsAfterNoon(int seconds) {
    DateTime t = NOON;
    t.minute += seconds / 60;
    t.second = seconds % 60;
    return t;
}

class BackupStoreTest : public ::testing::Test {
  protected:
    BackupOutcome save(std::string_view bytes, DateTime time = NOON,
                       std::string_view operation = "flash") {
        // The firmware text has a leading space and a CR LF, which the first test expects back
        // trimmed and escaped in the index.
        return store.save({bytes, operation, "/dev/ttyACM0", " firmware version 2.3.0\r\n", time});
    }
    std::vector<BackupEntry> index() const {
        return parseBackupIndex(readBytes(folder / "index.json")).value();
    }

    TempFolder temp;
    // Two levels below the temporary folder, so the store must create the intermediate folders,
    // and ../../ from here reaches temp.path().
    fs::path folder = temp.path() / "tapperconfig" / "backups";
    BackupStore store{folder};
};

TEST_F(BackupStoreTest, ABackupHoldsTheExactBytesAndTheIndexDescribesIt) {
    // The explicit length 19 keeps the embedded NUL and everything after it; the high bytes check
    // that nothing is re-encoded.
    const std::string bytes("\xEE\x01\x00\x03 with \0 inside\xEF", 19);
    const BackupOutcome outcome = save(bytes);
    ASSERT_EQ(outcome.status, BackupStatus::Saved) << outcome.error;
    // The name is the time, then before-<operation>, then .qtf; the first backup of a second gets
    // no copy number.
    EXPECT_EQ(outcome.file, "2026-12-16_14-03-22_before-flash.qtf");
    EXPECT_EQ(readBytes(folder / outcome.file), bytes);
    const BackupEntry expected{outcome.file,
                               "2026-12-16 14:03:22",
                               "flash",
                               "/dev/ttyACM0",
                               "firmware version 2.3.0\\x0D\\x0A",
                               bytes.size()};
    EXPECT_EQ(index(), std::vector<BackupEntry>{expected});
    EXPECT_EQ(store.list(), std::vector<BackupEntry>{expected});
    EXPECT_EQ(store.read(expected), bytes);
}

TEST_F(BackupStoreTest, OnlyAConfigurationEqualToTheNewestIsLeftOut) {
    ASSERT_EQ(save("first", secondsAfterNoon(0)).status, BackupStatus::Saved);
    // The same bytes as the newest backup, so nothing is written and the outcome names the
    // existing file.
    const BackupOutcome same = save("first", secondsAfterNoon(1));
    EXPECT_EQ(same.status, BackupStatus::SameAsNewest);
    EXPECT_EQ(same.file, backupFileName(secondsAfterNoon(0), "flash", 1));
    ASSERT_EQ(save("second", secondsAfterNoon(2)).status, BackupStatus::Saved);
    // Equal to an older backup, not to the newest: kept, so the list tells the whole story.
    ASSERT_EQ(save("first", secondsAfterNoon(3)).status, BackupStatus::Saved);
    std::vector<std::string> contents;
    // list() gives the newest first; this palindromic sequence reads the same in either order.
    for (const BackupEntry& entry : store.list()) {
        contents.push_back(store.read(entry).value());
    }
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(BackupStoreTest, BackupsOfOneSecondGetNamesOfTheirOwn) {
    // Three saves in one second with one operation: the first gets no suffix, the others _2 and
    // _3. The factory save has a different name and starts its own numbering.
    for (const char* bytes : {"a", "b", "c"}) {
        ASSERT_EQ(save(bytes).status, BackupStatus::Saved);
    }
    ASSERT_EQ(save("d", NOON, "factory").status, BackupStatus::Saved);
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{
                                   "2026-12-16_14-03-22_before-factory.qtf",
                                   "2026-12-16_14-03-22_before-flash.qtf",
                                   "2026-12-16_14-03-22_before-flash_2.qtf",
                                   "2026-12-16_14-03-22_before-flash_3.qtf",
                                   "index.json",
                                   "index.lock",
                               }));
    // All four share a time and the factory save came last, so newest-first puts it at the front.
    EXPECT_EQ(store.list().front().file, "2026-12-16_14-03-22_before-factory.qtf");
}

TEST_F(BackupStoreTest, TheNewestTwoHundredAreKept) {
    ASSERT_EQ(BACKUPS_KEPT, 200U);
    // Fills the store by hand with 200 files and an index written directly, so the cap is reached
    // without 200 saves.
    fs::create_directories(folder);
    std::vector<BackupEntry> full;
    for (int i = 0; i < 200; ++i) {
        const std::string bytes = "config " + std::to_string(i);
        full.push_back({backupFileName(secondsAfterNoon(i), "flash", 1),
                        backupTimeText(secondsAfterNoon(i)), "flash", "", "", bytes.size()});
        writeBytes(folder / full.back().file, bytes);
    }
    writeBytes(folder / "index.json", backupIndexText(full));
    // The 201st backup pushes out the oldest, "config 0": both its file and its index entry. The
    // new one is at the front and "config 1" is now the oldest.
    ASSERT_EQ(save("config 200", secondsAfterNoon(200)).status, BackupStatus::Saved);
    const std::vector<BackupEntry> entries = store.list();
    ASSERT_EQ(entries.size(), 200U);
    EXPECT_EQ(store.read(entries.front()), "config 200");
    EXPECT_EQ(store.read(entries.back()), "config 1");
    EXPECT_EQ(index().size(), 200U);
    EXPECT_FALSE(fs::exists(folder / full.front().file));
    EXPECT_EQ(filesIn(folder).size(), 202U);  // with the index and its lock
}

TEST_F(BackupStoreTest, ThreadsSavingAtOnceLoseNoBackup) {
    constexpr int threads = 6;
    constexpr int each = 4;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // Every thread saves at NOON, so all 24 backups share one second and need distinct copy
        // numbers, and the index updates from the threads overlap. The outcomes are not checked
        // here; the counts below are.
        workers.emplace_back([this, t] {
            for (int i = 0; i < each; ++i) {
                save("worker " + std::to_string(t) + " save " + std::to_string(i));
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    const std::vector<BackupEntry> entries = store.list();
    std::set<std::string> contents;
    for (const BackupEntry& entry : entries) {
        contents.insert(store.read(entry).value());
    }
    // 6 × 4 = 24 entries, 24 distinct contents and 24 index entries. All contents differ, so none
    // may be skipped as same-as-newest.
    EXPECT_EQ(entries.size(), std::size_t{threads * each});
    EXPECT_EQ(contents.size(), std::size_t{threads * each});
    EXPECT_EQ(index().size(), std::size_t{threads * each});
}

TEST_F(BackupStoreTest, AFolderThatCannotBeMadeFailsWithTheReason) {
    fs::create_directories(folder.parent_path());
    // A plain file at the backups path makes creating the folder fail.
    writeBytes(folder, "a file where the folder should be");
    const BackupOutcome outcome = save("config");
    EXPECT_EQ(outcome.status, BackupStatus::Failed);
    EXPECT_NE(outcome.error.find("cannot create the folder " + folder.string()), std::string::npos)
        << outcome.error;
    // A store given an empty folder path also fails to save.
    EXPECT_EQ(BackupStore({}).save({"config", "flash", "", "", NOON}).status, BackupStatus::Failed);
}

#ifndef _WIN32
TEST_F(BackupStoreTest, AFullDiskFailsAndLeavesNoPartOfTheBackup) {
    ASSERT_EQ(save("small").status, BackupStatus::Saved);
    const std::string big(4000, 'x');
    BackupOutcome outcome;
    {
        // Limits the size of the files this process may write while the block lasts, so the
        // 4000-byte backup cannot be written in full.
        FileSizeLimit limit(1000);
        outcome = save(big, secondsAfterNoon(5));
    }
    EXPECT_EQ(outcome.status, BackupStatus::Failed);
    EXPECT_NE(outcome.error.find("cannot write"), std::string::npos) << outcome.error;
    EXPECT_EQ(store.list().size(), 1U);
    // The small backup, the index and the lock; no piece of the failed backup remains.
    EXPECT_EQ(filesIn(folder).size(), 3U);
}
#endif

TEST_F(BackupStoreTest, ALostOrDamagedIndexLosesNoBackup) {
    const std::string later = "the later backup";
    ASSERT_EQ(save("old", secondsAfterNoon(0)).status, BackupStatus::Saved);
    ASSERT_EQ(save(later, secondsAfterNoon(1), "factory").status, BackupStatus::Saved);
    // An empty index, text that is not JSON, and JSON whose backups field is a number.
    for (const char* damage : {"", "{not json", "{\"backups\": 3}"}) {
        writeBytes(folder / "index.json", damage);
        const std::vector<BackupEntry> entries = store.list();
        ASSERT_EQ(entries.size(), 2U) << damage;
        // Without the index, the names tell the order; the file sizes stand in for the counts.
        EXPECT_EQ(entries[0].file, backupFileName(secondsAfterNoon(1), "factory", 1));
        EXPECT_EQ(entries[0].time, backupTimeText(secondsAfterNoon(1)));
        EXPECT_EQ(entries[0].operation, "factory");
        EXPECT_EQ(entries[0].bytes, later.size());
    }
    // The next save writes an index that lists all three backups, including the two found by their
    // names.
    ASSERT_EQ(save("after the damage", secondsAfterNoon(2)).status, BackupStatus::Saved);
    EXPECT_EQ(index().size(), 3U);
}

TEST_F(BackupStoreTest, TheIndexNeverLeadsOutOfTheFolder) {
    ASSERT_EQ(save("config").status, BackupStatus::Saved);
    // Written at temp.path(), exactly where ../../ from the backups folder points.
    writeBytes(temp.path() / "secret.qtf", "secret");
    const std::string index =
        R"({"version": 1, "backups": [{"file": "../../secret.qtf", "time": "x"},
            {"file": "2026-12-16_14-03-22_before-flash.qtf", "bytes": 6}]})";
    writeBytes(folder / "index.json", index);
    const std::vector<BackupEntry> entries = store.list();
    // The entry that leaves the folder is dropped; the valid one stays even though its record has
    // no time.
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].file, "2026-12-16_14-03-22_before-flash.qtf");
}

TEST(BackupNamesTest, NamesSayWhenAndBeforeWhat) {
    struct Case {
        DateTime time;
        const char* operation;
        int copy;
        const char* name;
    };
    // Year 999 is padded to four digits, and copies above 1 get their number after an underscore.
    const Case cases[] = {
        {{2026, 12, 16, 14, 3, 22}, "flash", 1, "2026-12-16_14-03-22_before-flash.qtf"},
        {{2027, 1, 2, 3, 4, 5}, "looptest", 2, "2027-01-02_03-04-05_before-looptest_2.qtf"},
        {{999, 1, 1, 0, 0, 0}, "write", 12, "0999-01-01_00-00-00_before-write_12.qtf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backupFileName(c.time, c.operation, c.copy), c.name);
        // entryFromFileName reads the time and the operation back from a name, the reverse of
        // backupFileName.
        const auto entry = entryFromFileName(c.name);
        ASSERT_TRUE(entry) << c.name;
        EXPECT_EQ(entry->time, backupTimeText(c.time));
        EXPECT_EQ(entry->operation, c.operation);
    }
    // Refused: other names, the .qtb extension, any path part, a .saving suffix after .qtf, and
    // after- in place of before-.
    for (const char* other :
         {"index.json", "notes.qtf", "2026-12-16_14-03-22_before-flash.qtb",
          "../2026-12-16_14-03-22_before-flash.qtf", "2026-12-16_14-03-22_before-flash.qtf.saving",
          "2026-12-16_14-03-22_after-flash.qtf"}) {
        EXPECT_FALSE(entryFromFileName(other)) << other;
    }
}

TEST(BackupNamesTest, TextsFromTheDeviceShowWithoutControlBytes) {
    // The leading space is dropped, ESC and DEL become \x1B and \x7F in upper-case hex, and text
    // of only spaces becomes empty.
    EXPECT_EQ(printableBackupText(" firmware version 2.3.0 (virtual device)"),
              "firmware version 2.3.0 (virtual device)");
    EXPECT_EQ(printableBackupText("a\x1b[2Jb\x7f"), "a\\x1B[2Jb\\x7F");
    EXPECT_EQ(printableBackupText("   "), "");
}

TEST(BackupFolderTest, BackupsLieBelowTheDataFolder) {
    EXPECT_EQ(backupsFolderIn("/data"), fs::path("/data") / "tapperconfig" / "backups");
    // An empty data folder gives an empty path, not a relative one.
    EXPECT_EQ(backupsFolderIn(""), fs::path());
#ifndef _WIN32
    // Sets the variable for the rest of the test; backupsFolder() then puts tapperconfig/backups
    // below it.
    ScopedEnv xdg("XDG_DATA_HOME", "/x/data");
    EXPECT_EQ(backupsFolder(), fs::path("/x/data/tapperconfig/backups"));
#else
    ScopedEnv local("LOCALAPPDATA", "C:\\Users\\u\\AppData\\Local");
    EXPECT_EQ(backupsFolder(), fs::path("C:\\Users\\u\\AppData\\Local\\tapperconfig\\backups"));
#endif
}

}  // namespace
