/*
 * Tests the backup catalog and its window texts: how a backup differs from the editor's
 * configuration, loading a backup into the editor as one undoable step, refusing a file whose
 * bytes are no configuration, and the heading and loaded texts. Each test gets a fresh temporary
 * folder holding the backup store, an editor started from the virtual device's factory
 * configuration, and a catalog over that store. The catalog lists saved backups only after
 * refresh().
 */
#include "editor/backup_catalog.h"

#include <gtest/gtest.h>

#include "config/config_string.h"
#include "device/virtual_device.h"
#include "log_capture.h"
#include "temp_folder.h"

namespace {

constexpr DateTime NOON{2026, 12, 16, 14, 3, 22};

// Members are built in declaration order: temp before the store that uses its path, the store
// before the catalog, and the editor before the reference into it.
class BackupCatalogTest : public ::testing::Test {
  protected:
    // Saves `cfg` as a backup taken `second` seconds after noon.
    void saveBackup(const ButtonConfig& cfg, int second) {
        // Only the seconds differ between saves, which keeps the backups' times apart.
        DateTime time = NOON;
        time.second = second;
        ASSERT_EQ(store.save({getConfigStr(cfg), "flash", "ttyV0", "", time}).status,
                  BackupStatus::Saved);
    }

    LogCapture log;
    TempFolder temp;
    BackupStore store{temp.path()};
    ConfigEditor editor{virtualFactoryConfig()};
    // A reference into the editor, so after loads and undos it always shows the editor's current
    // configuration.
    const ButtonConfig& editorConfig = editor.config();
    BackupCatalog catalog{store};
};

TEST_F(BackupCatalogTest, TheSummarySaysHowTheBackupDiffersFromTheEditor) {
    ButtonConfig one = editorConfig;
    one.lists[0][1] = Action{CMD_DELAY_MS, {300, 0, 0}};
    ButtonConfig three = one;
    three.strings[0] = "changed";
    three.keyboardLayout = 2;
    EXPECT_EQ(backupSummary(editorConfig, editorConfig), "same as the editor");
    EXPECT_EQ(backupSummary(one, editorConfig),
              "1 difference: " + changeLine(configChanges(editorConfig, one).front()));
    const auto changes = configChanges(editorConfig, three);
    // Three changes: the delay command, string 0 and the keyboard layout.
    ASSERT_EQ(changes.size(), 3U);
    EXPECT_EQ(backupSummary(three, editorConfig),
              "3 differences, first: " + changeLine(changes.front()));
    EXPECT_EQ(backupSummary(std::nullopt, editorConfig),
              "cannot be read: not a complete configuration");
}

TEST_F(BackupCatalogTest, LoadingIsOneUndoableStepNamedAfterTheBackup) {
    ButtonConfig older = editorConfig;
    older.lists[3][2] = Action{CMD_DELAY_MS, {42, 0, 0}};
    older.strings[1] = "older";
    saveBackup(older, 1);
    saveBackup(virtualFactoryConfig(), 2);
    catalog.refresh();
    // Newest first: index 0 is the factory copy saved at second 2, which equals the editor, and
    // index 1 is the older one saved at second 1.
    ASSERT_EQ(catalog.entries().size(), 2U);
    EXPECT_EQ(catalog.changes(0, editorConfig), std::vector<ConfigChange>{});
    EXPECT_EQ(catalog.changes(1, editorConfig), configChanges(editorConfig, older));

    ASSERT_TRUE(catalog.loadIntoEditor(1, editor));
    EXPECT_EQ(getConfigStr(editorConfig), getConfigStr(older));
    // The step is named after the backup's time, ending in second 01 from saveBackup.
    EXPECT_EQ(editor.history().undoName(), "load backup 2026-12-16 14:03:01");
    EXPECT_TRUE(editor.unflashedChanges());
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(getConfigStr(editorConfig), getConfigStr(virtualFactoryConfig()));
    EXPECT_FALSE(editor.history().canUndo());
}

TEST_F(BackupCatalogTest, ABackupThatIsNoConfigurationLeavesTheEditorAlone) {
    saveBackup(virtualFactoryConfig(), 1);
    catalog.refresh();
    // The file is overwritten after refresh(), and config(0) then fails, so the catalog reads the
    // file's bytes when asked rather than at refresh.
    writeBytes(store.pathOf(catalog.entries()[0]), "not a configuration");
    EXPECT_FALSE(catalog.config(0));
    EXPECT_FALSE(catalog.loadIntoEditor(0, editor));
    EXPECT_FALSE(editor.history().canUndo());
    EXPECT_EQ(getConfigStr(editorConfig), getConfigStr(virtualFactoryConfig()));
}

TEST_F(BackupCatalogTest, TheWindowsTextsNameTheFolderAndTheNextStep) {
    EXPECT_EQ(backupsHeading("/b", 0),
              "No backups yet in /b. One is taken before anything replaces the device's "
              "configuration.");
    EXPECT_EQ(backupsHeading("/b", 2), "2 backups in /b, newest first (the newest 200 are kept):");
    // The entry is parsed from a backup file name alone; no file is needed.
    const BackupEntry entry = *entryFromFileName("2026-12-16_14-03-22_before-flash.qtf");
    EXPECT_NE(backupLoadedText(entry).find("\"Save to btn flash\" writes it to the device"),
              std::string::npos);
}

}  // namespace
