/*
 * Checks that WindowPlaces stores tool window geometry, the main window's size and splitter sizes,
 * and the recent files in a settings file inside a temporary folder. Each test sets up windows in
 * an inner block and lets that block end, then builds a new WindowPlaces on the same file and
 * compares.
 */
#include <QApplication>
#include <QSplitter>

#include <gtest/gtest.h>

#include "editor/qt/window_places.h"
#include "main_window_world.h"
#include "temp_folder.h"

namespace {
class WindowPlacesTest : public ::testing::Test {
  protected:
    QString file() const { return QString::fromStdString((temp.path() / "settings.ini").string()); }
    TempFolder temp;
};

TEST_F(WindowPlacesTest, AToolWindowComesBackWhereTheUserLeftIt) {
    const QRect left(40, 30, 320, 210);
    {
        // Everything in this block is closed and destroyed before the second WindowPlaces reads
        // the file.
        WindowPlaces places(file());
        QWidget tool;
        tool.setObjectName("ToolWindow");
        places.trackTool(&tool);
        tool.show();
        tool.setGeometry(left);
        QApplication::processEvents();
        tool.close();
    }
    WindowPlaces places(file());
    QWidget tool;
    tool.setObjectName("ToolWindow");
    // A different size before tracking, so a match below can only come from the stored geometry.
    tool.resize(100, 100);
    places.trackTool(&tool);
    tool.show();
    QApplication::processEvents();
    EXPECT_EQ(tool.geometry(), left);
    // A move made during the run must survive hiding and showing again.
    tool.setGeometry(left.translated(50, 0));
    tool.hide();
    tool.show();
    EXPECT_EQ(tool.geometry(), left.translated(50, 0)) << "placed once a run, then left alone";
}

TEST_F(WindowPlacesTest, TheMainWindowsSizeAndSplitAndTheRecentFilesComeBack) {
    QList<int> split;
    QSize size;
    {
        MainWindowWorld world;
        WindowPlaces places(file());
        places.trackMain(world.mainWindow.get());
        world.mainWindow->show();
        world.mainWindow->resize(world.mainWindow->minimumSize() + QSize(30, 20));
        QApplication::processEvents();
        auto* splitter = world.mainWindow->findChild<QSplitter*>("MainSplitter");
        QList<int> sizes = splitter->sizes();
        // Twenty pixels move from the second pane to the third. The sizes are read back
        // afterwards, since the splitter's own result is what must return.
        sizes[1] += 20;
        sizes[2] -= 20;
        splitter->setSizes(sizes);
        split = splitter->sizes();
        size = world.mainWindow->size();
        places.keepRecentFiles({"/a.qtf", "/b.qtf"});
        world.mainWindow->close();
    }
    MainWindowWorld world;
    WindowPlaces places(file());
    places.trackMain(world.mainWindow.get());
    world.mainWindow->show();
    QApplication::processEvents();
    EXPECT_EQ(world.mainWindow->size(), size);
    EXPECT_EQ(world.mainWindow->findChild<QSplitter*>("MainSplitter")->sizes(), split);
    EXPECT_EQ(places.recentFiles(), (std::vector<std::string>{"/a.qtf", "/b.qtf"}));
}

TEST_F(WindowPlacesTest, WithoutASettingsFolderNothingIsKeptAndNothingFails) {
    // With an empty path, tracking, showing and keeping files must not fail, and no recent files
    // come back.
    WindowPlaces places{QString()};
    QWidget tool;
    places.trackTool(&tool);
    tool.show();
    tool.hide();
    places.keepRecentFiles({"/a.qtf"});
    EXPECT_TRUE(places.recentFiles().empty());
}
}  // namespace
