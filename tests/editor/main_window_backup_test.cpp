/*
 * Checks that each operation that replaces the device's configuration first stores a backup of
 * what the device held. The fixture writes a non-factory configuration to the device and reads it
 * into the editor, recording it as `original`. It then changes one command and clears the sent
 * bytes, so every test starts with an editor that differs from the device and sees only its own
 * sends. The parameterized cases drive a button or the window's close with scripted message box
 * answers. Other tests make the backup fail by putting a file where the folder would be, or go
 * through the serial terminal and the backups window.
 */
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "config/backup_store.h"
#include "config/config_string.h"
#include "device/qt/serial_terminal_window.h"
#include "editor/backup_catalog.h"
#include "editor/qt/backups_window.h"
#include "find_control.h"
#include "logging/qt/qt_text.h"
#include "main_window_fixture.h"
#include "message_boxes.h"

namespace {

namespace fs = std::filesystem;

class MainWindowBackupTest : public MainWindowFixture {
  protected:
    // The order matters: the config is written before FirstTimeUpdate so the editor reads the
    // non-factory one, and `original` is taken before the edit so it is what the device holds, not
    // what the editor shows.
    MainWindowBackupTest() {
        connectDevice("ttyV0");
        // The device holds a configuration of its own, not the factory one.
        ButtonConfig own = device->workingMemory();
        // This keeps the device apart from the factory configuration, so the Factory case's last
        // check sees a real change.
        own.lists[2][0] = Action{CMD_DELAY_MS, {77, 0, 0}};
        EXPECT_TRUE(state.protocol.WriteConfigToSer(own));
        mainWindow->FirstTimeUpdate();
        original = device->workingConfigStr();
        edit();
        link->sentBytes.clear();
    }

    // One command changed in the editor, so that every write changes the device.
    void edit() {
        // A 1234 ms delay in list 1 differs from the device, so a write or flash leaves the device
        // unlike `original`.
        MainWindowFixture::edit("an edit", [](ButtonConfig& c) {
            c.lists[1][0] = Action{CMD_DELAY_MS, {1234, 0, 0}};
        });
    }
    // Keeps the store's list order; an entry that cannot be read shows as "<unreadable>" and fails
    // the comparison instead of being dropped.
    std::vector<std::string> backupContents() const {
        std::vector<std::string> contents;
        for (const BackupEntry& entry : store.list()) {
            contents.push_back(store.read(entry).value_or("<unreadable>"));
        }
        return contents;
    }
    // Matches one whole send exactly, not a part of one.
    bool sent(const std::string& bytes) const {
        return std::find(link->sentBytes.begin(), link->sentBytes.end(), bytes) !=
               link->sentBytes.end();
    }
    // A regular file at the folder's path stops the store from making its folder there, so the
    // next backup fails.
    void blockBackupsFolder() {
        fs::create_directories(store.folder().parent_path());
        writeBytes(store.folder(), "not a folder");
    }
    // Uses EXPECT, not ASSERT, so the caller still gets the pointer and reports its own failure if
    // it is null.
    TFormBackups* openBackups() {
        control<QPushButton>("ButtonBackups")->click();
        auto* window = control<TFormBackups>("FormBackups");
        EXPECT_TRUE(window != nullptr && window->isVisible());
        return window;
    }

    // A second store on the fixture's backups folder, read to see what the program wrote.
    BackupStore store{backupsFolder()};
    std::string original;
};

struct ReplacingCase {
    const char* name;
    const char* button;  // nullptr: close the main window
    // Answers are used in the order the boxes appear.
    std::deque<QMessageBox::StandardButton> answers;
    const char* operation;  // nullptr: nothing is written and nothing backed up
};

// Factory needs Yes to its question and then Ok to the result box, while a No stops it before
// anything is written.
const ReplacingCase replacingCases[] = {
    {"SaveToMem", "ButtonSaveToDevMem", {}, "write"},
    {"SaveToFlash", "ButtonWriteToBtnFlash", {QMessageBox::Ok}, "flash"},
    {"Factory", "ButtonFactory", {QMessageBox::Yes, QMessageBox::Ok}, "factory"},
    {"FactoryAnsweredNo", "ButtonFactory", {QMessageBox::No}, nullptr},
    // The program ends: the flash is told on the status line and in the log, with no box.
    {"ClosingWithYes", nullptr, {QMessageBox::Yes}, "flash"},
    {"ClosingWithNo", nullptr, {QMessageBox::No}, nullptr},
};

class ReplacingOperationTest : public MainWindowBackupTest,
                               public ::testing::WithParamInterface<ReplacingCase> {};

TEST_P(ReplacingOperationTest, LeavesABackupOfWhatTheDeviceHeldBefore) {
    const ReplacingCase& c = GetParam();
    mainWindow->show();
    MessageBoxAnswerer answers;
    answers.buttons = c.answers;
    if (c.button != nullptr) {
        control<QPushButton>(c.button)->click();
    } else {
        EXPECT_TRUE(mainWindow->close());
    }
    // Every scripted answer was used, so each expected box appeared.
    EXPECT_TRUE(answers.buttons.empty());
    EXPECT_EQ(answers.shown.size(), c.answers.size()) << "no box beyond the answered ones";
    if (c.operation == nullptr) {
        EXPECT_TRUE(store.list().empty());
        // Neither a write to memory ("i;") nor a factory reset went out.
        EXPECT_FALSE(sent("i;") || sent("factory;"));
        return;
    }
    // ASSERT so the [0] lookups below are within range.
    ASSERT_EQ(store.list().size(), 1U);
    EXPECT_EQ(backupContents(), std::vector<std::string>{original});
    EXPECT_EQ(store.list()[0].operation, c.operation);
    EXPECT_EQ(store.list()[0].port, "ttyV0");
    EXPECT_NE(device->workingConfigStr(), original);
}

// Names each instance after its case, for example
// ReplacingOperationTest.LeavesABackupOfWhatTheDeviceHeldBefore/Factory.
INSTANTIATE_TEST_SUITE_P(Operations, ReplacingOperationTest, ::testing::ValuesIn(replacingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowBackupTest, AFailedBackupAsksAndNoSendsNothing) {
    blockBackupsFolder();
    // What an earlier flash said.
    control<QLabel>("LabelStatus")->setText(QStringLiteral("Device successfully flashed."));
    {
        // No answers are queued, so the box gets its default, which must be No.
        MessageBoxAnswerer answers;  // Enter answers the question
        control<QPushButton>("ButtonWriteToBtnFlash")->click();
        ASSERT_EQ(answers.shown.size(), 1U);
        EXPECT_TRUE(answers.shown[0].text.startsWith(
            QStringLiteral("The device's configuration could not be backed up to ")));
        EXPECT_EQ(answers.shown[0].defaultButton, QMessageBox::No);
    }
    EXPECT_TRUE(link->sentBytes.empty());
    EXPECT_EQ(device->workingConfigStr(), original);
    // The status is cleared even though nothing was sent.
    EXPECT_EQ(control<QLabel>("LabelStatus")->text(), QString())
        << "the status belongs to this flash, not the one before";
    {
        MessageBoxAnswerer answers;
        // Yes goes past the failed backup and Ok closes the result, so the editor's config reaches
        // the device with no backup.
        answers.buttons = {QMessageBox::Yes, QMessageBox::Ok};
        control<QPushButton>("ButtonWriteToBtnFlash")->click();
        EXPECT_TRUE(answers.buttons.empty());
    }
    EXPECT_EQ(device->workingConfigStr(), getConfigStr(config));
}

TEST_F(MainWindowBackupTest, ClosingKeepsTheWindowWhenTheFlashStopsForItsBackup) {
    mainWindow->show();
    blockBackupsFolder();
    MessageBoxAnswerer answers;
    // Yes to flashing on close, then No when the backup fails, so the flash stops, close returns
    // false and the edits stay unflashed.
    answers.buttons = {QMessageBox::Yes, QMessageBox::No};
    EXPECT_FALSE(mainWindow->close());
    EXPECT_TRUE(answers.buttons.empty());
    EXPECT_TRUE(link->sentBytes.empty());
    EXPECT_TRUE(state.editor.unflashedChanges());
}

TEST_F(MainWindowBackupTest, TheTerminalsLoopTestIsBackedUpFirst) {
    // The terminal gets the program's backup object, so its send can back up first.
    TFormSerial terminal(session, state.protocol, &state.deviceBackup);
    terminal.show();
    findControl<QPlainTextEdit>(terminal, "MemoTX")->setPlainText(QStringLiteral("LOOPTEST"));
    findControl<QPushButton>(terminal, "ButtonSend")->click();
    // "i;" and the original configuration go out before the typed text.
    EXPECT_EQ(link->sentBytes, (std::vector<std::string>{"i;", original, "LOOPTEST"}));
    ASSERT_EQ(store.list().size(), 1U);
    EXPECT_EQ(store.list()[0].operation, "looptest");
    EXPECT_EQ(backupContents(), std::vector<std::string>{original});
}

TEST_F(MainWindowBackupTest, TheBackupsWindowListsComparesAndLoadsIntoTheEditor) {
    {
        // This flash leaves one backup holding `original` and puts the edited config on the
        // device.
        MessageBoxAnswerer answers;  // Enter closes "Device successfully flashed."
        control<QPushButton>("ButtonWriteToBtnFlash")->click();
    }
    const std::string edited = getConfigStr(config);
    ASSERT_EQ(device->workingConfigStr(), edited);
    TFormBackups* window = openBackups();
    auto* grid = findControl<QTableWidget>(*window, "gridbackups");
    ASSERT_EQ(grid->rowCount(), 1);
    const BackupEntry entry = store.list().front();
    ButtonConfig backup;
    ASSERT_TRUE(parseConfigStr(original, backup));
    // Columns: time, operation, port, an empty column, size in bytes, and how the backup differs
    // from the editor.
    const QStringList expectedRow = {toQString(entry.time),
                                     QStringLiteral("flash"),
                                     QStringLiteral("ttyV0"),
                                     QString(),
                                     toQString(fmt::format("{} bytes", original.size())),
                                     toQString(backupSummary(backup, config))};
    for (int column = 0; column < expectedRow.size(); ++column) {
        EXPECT_EQ(grid->item(0, column)->text(), expectedRow[column]) << column;
    }
    EXPECT_TRUE(expectedRow.back().startsWith(QStringLiteral("1 difference: list 1 command 0: ")));

    grid->selectRow(0);
    findControl<QPushButton>(*window, "ButtonShowDifferences")->click();
    auto* differences = findControl<QTableWidget>(*window, "griddifferences");
    const auto changes = configChanges(config, backup);
    ASSERT_EQ(differences->rowCount(), static_cast<int>(changes.size()));
    EXPECT_EQ(differences->item(0, 1)->text(),
              toQString(changes[0].before + "  [" + changes[0].beforeWords + "]"));
    EXPECT_EQ(differences->item(0, 2)->text(),
              toQString(changes[0].after + "  [" + changes[0].afterWords + "]"));

    link->sentBytes.clear();
    // Loading changes only the editor; the summary column then compares the backup to the loaded
    // config.
    findControl<QPushButton>(*window, "ButtonLoadIntoEditor")->click();
    EXPECT_EQ(getConfigStr(config), original);
    EXPECT_TRUE(link->sentBytes.empty()) << "loading sends nothing";
    EXPECT_EQ(grid->item(0, 5)->text(), QStringLiteral("same as the editor"));
    auto* undo = control<QAction>("ActionUndo");
    EXPECT_EQ(undo->iconText(), toQString("Undo load backup " + entry.time));
    undo->trigger();
    EXPECT_EQ(getConfigStr(config), edited);
    control<QAction>("ActionRedo")->trigger();

    // Written back with the usual button, the device holds its old configuration again.
    MessageBoxAnswerer answers;
    control<QPushButton>("ButtonWriteToBtnFlash")->click();
    EXPECT_EQ(device->workingConfigStr(), original);
    EXPECT_EQ(getConfigStr(device->flash()), original);
    // The second flash backed up the edited config, and it is listed ahead of the first backup.
    EXPECT_EQ(backupContents(), (std::vector<std::string>{edited, original}));
}

TEST_F(MainWindowBackupTest, TheBackupsWindowOpensItsFolder) {
    TFormBackups* window = openBackups();
    EXPECT_TRUE(findControl<QLabel>(*window, "LabelFolder")
                    ->text()
                    .startsWith(QStringLiteral("No backups")));
    EXPECT_FALSE(findControl<QPushButton>(*window, "ButtonLoadIntoEditor")->isEnabled());
    QString opened;
    // Replaces the real opener, so the click only records the folder it would open.
    window->setFolderOpener([&opened](const QString& folder) {
        opened = folder;
        return true;
    });
    findControl<QPushButton>(*window, "ButtonOpenFolder")->click();
    EXPECT_EQ(opened, toQString(store.folder().string()));
    // Opening the folder creates it when there are no backups yet.
    EXPECT_TRUE(fs::is_directory(store.folder()));
}

}  // namespace
