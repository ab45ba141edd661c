/*
 * Drives the main window's load, save and recent-file commands through real file dialogs and
 * message boxes. Scripted answerers reply to those dialogs, and the tests check what ends up in
 * the configuration, on disk and on screen. FileDialogAnswerer types queued names into each file
 * dialog and records the folder, filters and side bar the dialog opened with. MainWindowFilesTest
 * points the data home variable at a temporary folder and builds a main window whose program
 * folder has no templates folder. Tests fill `dialogs.names` before clicking a button, then read
 * `dialogs.seen` and `boxes.shown`.
 */
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include "config/config_string.h"
#include "config/template_folders.h"
#include "dialog_answerer.h"
#include "editor/qt/pin_window.h"
#include "find_control.h"
#include "main_window_fixture.h"
#include "message_boxes.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Answers every file dialog that opens while it lives as a user does: types the next name into
// its name box and presses Enter, or presses Escape when no name is left. Records what each
// dialog showed when it opened.
class FileDialogAnswerer : public DialogAnswerer<QFileDialog> {
  public:
    // A snapshot taken when the dialog opens, before any key is sent, so it shows what the window
    // set up rather than where the typing led.
    struct Seen {
        QString folder;
        QStringList filters;
        QList<QUrl> sideBar;
    };

    // Consumed front first, one name per dialog; once it is empty, the next dialog is cancelled.
    std::deque<QString> names;
    // One entry per dialog opened, cancelled ones included, so its size counts dialogs; in a test
    // that saves and then loads, index 0 is the save dialog and index 1 the load dialog.
    std::vector<Seen> seen;

  private:
    void answer(QFileDialog& dialog) override {
        // Native separators make the folder comparable with folderText, which gives the path in
        // the platform's own form.
        seen.push_back({QDir::toNativeSeparators(dialog.directory().absolutePath()),
                        dialog.nameFilters(), dialog.sidebarUrls()});
        // Without this name box the answerer still closes the dialog with Escape, so the dialog
        // does not stay open.
        auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (names.empty() || nameBox == nullptr) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return;
        }
        nameBox->setFocus();
        QTest::keyClicks(nameBox, names.front());
        names.pop_front();
        // Handles the events the typing queued before Return is pressed, so the dialog has the
        // whole name when it accepts.
        QCoreApplication::processEvents();
        QTest::keyClick(nameBox, Qt::Key_Return);
    }
};

QString folderText(const fs::path& folder) {
    return QString::fromStdString(folder.string());
}

// The main window of a program in a folder without a "templates" folder beside it, for a user
// whose data folder is a fresh one; a pin window is wired to it.
class MainWindowFilesTest : public MainWindowFixture {
  protected:
    // The old value is kept so the destructor can put it back; the environment variable is
    // process-wide and would otherwise reach later tests.
    MainWindowFilesTest() : previousDataHome_(qgetenv(DATA_HOME_VARIABLE)) {
        qputenv(DATA_HOME_VARIABLE, QByteArray::fromStdString((temp.path() / "data").string()));
        fs::create_directory(programFolder());
        // The fixture's window was built before the variable changed, so it is dropped and a new
        // window is made with the new data home and program folder.
        mainWindow.reset();
        mainWindow =
            std::make_unique<Tmainfrm>(state, effects, (programFolder() / "").string(), links());
        // The waiter returns at once, so any wait the effects ask for takes no time.
        effects.setWaiter([](std::chrono::milliseconds) {});
        // The fixture's pinsWindow refers to this window while `pins` keeps ownership.
        pins = std::make_unique<TFormPins>(state.editor, state.protocol);
        pinsWindow = pins.get();
    }
    // The pins window goes before the main window; the variable is restored only after both are
    // gone.
    ~MainWindowFilesTest() override {
        pins.reset();
        mainWindow.reset();
        qputenv(DATA_HOME_VARIABLE, previousDataHome_);
    }

    fs::path programFolder() const { return temp.path() / "program"; }
    fs::path userFolder() const { return userTemplatesFolder(); }
    void loadFile() { control<QPushButton>("ButtonLoadfromfile")->click(); }
    void saveFile() { control<QPushButton>("ButtonSaveToFile")->click(); }
    // The pins window's interval box, which the tests expect to follow buttonStatePollingInterval.
    int intervalBox() const { return findControl<QSpinBox>(*pins, "SpinEditBsp")->value(); }

    TempFolder temp;
    MessageBoxAnswerer boxes;
    FileDialogAnswerer dialogs;
    std::unique_ptr<TFormPins> pins;

  private:
    QByteArray previousDataHome_;
};

// Saving "mine" writes mine.qtf into the user folder, because no templates folder lies beside the
// program. Loading that file then restores the saved values over a later edit. The message boxes
// shown are one after saving, four questions, and one after loading.
TEST_F(MainWindowFilesTest, WhatSaveWritesLoadFindsAndLoadsAgain) {
    edit("an edit", [](ButtonConfig& c) {
        c.buttonStatePollingInterval = 250;
        c.lists[1][0] = Action{CMD_DELAY_S, {3, 0, 0}};
    });
    dialogs.names = {QStringLiteral("mine")};
    saveFile();
    ASSERT_TRUE(fs::exists(userFolder() / "mine.qtf"));

    edit("another edit", [](ButtonConfig& c) {
        c.buttonStatePollingInterval = 100;
        c.lists[1][0] = Action{};
    });
    // Shows the box followed the second edit, so the check after loading proves the import moved
    // it back.
    ASSERT_EQ(intervalBox(), 100);
    dialogs.names = {QStringLiteral("mine.qtf")};
    loadFile();

    ASSERT_EQ(dialogs.seen.size(), 2u);
    const FileDialogAnswerer::Seen& load = dialogs.seen[1];
    EXPECT_EQ(load.folder, folderText(userFolder())) << "the folder beside the program is missing";
    EXPECT_EQ(load.filters,
              QStringList{QStringLiteral("Tapperdoon configuration file (*.qtf *.qtb)")});
    EXPECT_TRUE(load.sideBar.contains(QUrl::fromLocalFile(folderText(userFolder()))));
    EXPECT_EQ(config.lists[1][0], (Action{CMD_DELAY_S, {3, 0, 0}}));
    EXPECT_EQ(config.buttonStatePollingInterval, 250);
    EXPECT_EQ(intervalBox(), 250) << "the box follows an import";
    ASSERT_EQ(boxes.shown.size(), 6u) << "saved; four questions, then loaded";
    // Indexes 1 to 4 are the four questions between the save message at 0 and the load message at
    // 5, and each one defaults to Yes.
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(boxes.shown[i].defaultButton, QMessageBox::Yes) << i;
    }
    EXPECT_TRUE(
        boxes.shown.back().text.startsWith(QStringLiteral("Configuration successfully loaded: ")));
}

// With both folders present, the dialog starts in the shipped templates folder, and the side bar
// lists the shipped folder first and the user folder second. No name is queued, so the dialog is
// cancelled.
TEST_F(MainWindowFilesTest, LoadOpensBesideTheProgramAndOffersBothFolders) {
    fs::create_directories(programFolder() / "templates");
    fs::create_directories(userFolder());
    loadFile();
    ASSERT_EQ(dialogs.seen.size(), 1u);
    const QString shipped = folderText(programFolder() / "templates");
    EXPECT_EQ(dialogs.seen[0].folder, shipped);
    EXPECT_EQ(
        dialogs.seen[0].sideBar,
        (QList<QUrl>{QUrl::fromLocalFile(shipped), QUrl::fromLocalFile(folderText(userFolder()))}));
    EXPECT_TRUE(boxes.shown.empty()) << "cancelled: nothing loaded, nothing said";
}

// The file is built from the configuration with an interval of 700, then damaged. After the failed
// load the interval is still the 100 set by setUp, with nothing unflashed and no undo step. Only
// the warning is shown.
TEST_F(MainWindowFilesTest, AFailedImportSaysWhyAndThatNothingChanged) {
    ButtonConfig inFile = config;
    inFile.buttonStatePollingInterval = 700;
    std::string bytes = getConfigStr(inFile);
    // Overwrites the final byte of the text, which the failure message calls the end mark.
    bytes.back() = '\0';
    fs::create_directories(userFolder());
    writeBytes(userFolder() / "broken.qtf", bytes);
    // Runs after the file text is taken from `config`, so the file keeps 700 while the editor
    // holds 100.
    setUp([](ButtonConfig& c) { c.buttonStatePollingInterval = 100; });

    dialogs.names = {QStringLiteral("broken.qtf")};
    loadFile();
    ASSERT_EQ(boxes.shown.size(), 1u) << "no question about a file that cannot be imported";
    const MessageBoxAnswerer::Shown& failure = boxes.shown.back();
    EXPECT_EQ(failure.title, QStringLiteral("Warning"));
    EXPECT_EQ(failure.icon, QMessageBox::Warning) << "a failure, not a piece of information";
    EXPECT_EQ(failure.text, QStringLiteral("The file %1 could not be loaded: its end mark ($EF) is "
                                           "missing. Nothing was changed.")
                                .arg(folderText(userFolder() / "broken.qtf")));
    EXPECT_EQ(failure.defaultButton, QMessageBox::Ok);
    EXPECT_EQ(config.buttonStatePollingInterval, 100);
    EXPECT_EQ(intervalBox(), 100);
    EXPECT_FALSE(unflashed());
    EXPECT_FALSE(state.editor.history().canUndo());
}

}  // namespace

namespace {
// Returns the texts of the recent-files menu's actions in menu order.
QStringList recentEntries(const Tmainfrm& window) {
    QStringList entries;
    for (QAction* action : window.findChild<QMenu*>(QStringLiteral("MenuRecentFiles"))->actions()) {
        entries.push_back(action->text());
    }
    return entries;
}

void openRecent(const Tmainfrm& window, int index) {
    window.findChild<QMenu*>(QStringLiteral("MenuRecentFiles"))->actions().at(index)->trigger();
}

// The window is rebuilt with a recent list holding a file that does not exist, and with a callback
// that records every list passed to it. Saving puts the new file in first place. Opening entry 0
// loads without a dialog. Opening the missing entry warns and drops it from both the menu and the
// kept list.
TEST_F(MainWindowFilesTest, FilesSavedOrLoadedAreOfferedAgainAndAMissingOneIsDropped) {
    std::vector<std::vector<std::string>> kept;
    MainWindowLinks recent = links();
    recent.recentFiles = {"/gone/before.qtf"};
    recent.keepRecentFiles = [&kept](const std::vector<std::string>& f) { kept.push_back(f); };
    mainWindow.reset();
    mainWindow = std::make_unique<Tmainfrm>(state, effects, (programFolder() / "").string(),
                                            std::move(recent));
    edit("an edit", [](ButtonConfig& c) { c.lists[1][0] = Action{CMD_DELAY_S, {3, 0, 0}}; });
    dialogs.names = {QStringLiteral("mine")};
    saveFile();
    const QString folder = folderText(userFolder());
    ASSERT_EQ(recentEntries(*mainWindow),
              (QStringList{"&1 mine.qtf  (" + folder + ")", "&2 before.qtf  (/gone)"}));
    EXPECT_EQ(kept.back().front(), (userFolder() / "mine.qtf").string()) << "kept between runs";

    edit("another edit", [](ButtonConfig& c) { c.lists[1][0] = Action{}; });
    openRecent(*mainWindow, 0);
    // The one dialog seen is the earlier save dialog.
    EXPECT_TRUE(dialogs.seen.size() == 1u) << "a recent file opens without a dialog";
    EXPECT_EQ(config.lists[1][0], (Action{CMD_DELAY_S, {3, 0, 0}}));

    // Counting first lets the check measure only the boxes that opening entry 1 adds.
    const std::size_t said = boxes.shown.size();
    openRecent(*mainWindow, 1);
    ASSERT_EQ(boxes.shown.size(), said + 1);
    EXPECT_TRUE(boxes.shown.back().text.startsWith("The file /gone/before.qtf could not be loaded"))
        << boxes.shown.back().text.toStdString();
    EXPECT_EQ(recentEntries(*mainWindow), QStringList{"&1 mine.qtf  (" + folder + ")"});
    EXPECT_EQ(kept.back(), std::vector<std::string>{(userFolder() / "mine.qtf").string()});
}
}  // namespace
