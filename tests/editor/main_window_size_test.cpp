/*
 * Shows the main window at its opening size and at its minimum size, with the normal font and with
 * a font 1.25 times larger, and with the command count set to ACTION_COUNT_MAX. For each case it
 * checks how many grid rows are wholly visible, that no horizontal scroll bar appears, and that no
 * caption is cut. Each case sets the application font before building its world, and TearDown
 * restores the font.
 */
#include <QApplication>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>

#include <gtest/gtest.h>

#include "cut_texts.h"
#include "editor/qt/command_grid_view.h"
#include "main_window_world.h"

namespace {
// The rows the grid shows whole, top to bottom.
int wholeRowsShown(const QTableView* grid) {
    int rows = 0;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const int bottom = grid->rowViewportPosition(row) + grid->rowHeight(row);
        // A row counts only if its top and its bottom are both inside the viewport; the bool adds
        // 0 or 1. For example, with a viewport 100 high, a row at 80 that is 25 high ends at 105
        // and is not counted.
        rows += grid->rowViewportPosition(row) >= 0 && bottom <= grid->viewport()->height();
    }
    return rows;
}

struct SizeCase {
    const char* name;
    double fontScale;
    bool minimum;
    int rowsAtLeast;
};

class MainWindowSize : public ::testing::TestWithParam<SizeCase> {
  protected:
    void TearDown() override { QApplication::setFont(normal); }
    // Captured when the fixture is built, before the case changes the font.
    const QFont normal = QApplication::font();
};

TEST_P(MainWindowSize, ShowsTheCommandsWholeAndEveryCaption) {
    const SizeCase& c = GetParam();
    QFont font = normal;
    font.setPointSizeF(normal.pointSizeF() * c.fontScale);
    QApplication::setFont(font);
    MainWindowWorld world;
    // restart sets the count without an undo step, as a read from the device would.
    world.state.editor.restart(
        [](ButtonConfig& config) { config.ACTION_COUNT = ACTION_COUNT_MAX; });
    Tmainfrm& window = *world.mainWindow;
    // At minimum size only ACTION_COUNT_MAX / 2 whole rows are required, rounded down.
    if (c.minimum) {
        window.resize(window.minimumSize());
    }
    window.show();
    QApplication::processEvents();

    const auto* grid = window.findChild<QTableView*>("gridact");
    EXPECT_GE(wholeRowsShown(grid), c.rowsAtLeast) << window.width() << "x" << window.height();
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    const QStringList cut = cutTexts(&window);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(" | ")).toStdString();
}

// The name field becomes the test name suffix, so each case reports as
// Cases/MainWindowSize.ShowsTheCommandsWholeAndEveryCaption/<name>.
INSTANTIATE_TEST_SUITE_P(Cases, MainWindowSize,
                         ::testing::Values(SizeCase{"opening", 1.0, false, ACTION_COUNT_MAX},
                                           SizeCase{"minimum", 1.0, true, ACTION_COUNT_MAX / 2},
                                           SizeCase{"openingLarger", 1.25, false, ACTION_COUNT_MAX},
                                           SizeCase{"minimumLarger", 1.25, true,
                                                    ACTION_COUNT_MAX / 2}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
