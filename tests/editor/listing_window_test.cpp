/*
 * Tests the serial-commands listing window. Each press of the show button appends a listing below
 * what the memo holds and scrolls so that the new listing's first line is at the top. Text typed
 * into the memo stays. The window's size, names and layout keep the memo below a wrapping label at
 * every size.
 */
#include "editor/qt/listing_window.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "find_control.h"
#include "main_window_fixture.h"

namespace {

class ListingWindowTest : public MainWindowFixture {
  protected:
    ListingWindowTest() {
        // The main window is given this listing window before FirstTimeUpdate runs.
        listingWindow = &listing;
        mainWindow->FirstTimeUpdate();
        // Lower than designed, so that a listing is longer than the memo is high.
        listing.resize(listing.width(), 200);
    }

    QPlainTextEdit* memo() const { return findControl<QPlainTextEdit>(listing, "Memo"); }
    // The line at the top of what the memo shows.
    int topLine() const { return memo()->cursorForPosition(QPoint(2, 2)).blockNumber(); }
    // The line at the bottom of what the memo shows, two pixels in from the edge.
    int bottomLine() const {
        return memo()->cursorForPosition(QPoint(2, memo()->viewport()->height() - 2)).blockNumber();
    }
    void showSerialCmds() {
        control<QPushButton>("ButtonShowSerialCMDs")->click();
        // Processes events so the click's showing and scrolling take effect before positions are
        // read.
        QCoreApplication::processEvents();
    }

    TFormSerialExplorer listing;
};

TEST_F(ListingWindowTest, EachListingIsScrolledIntoViewFromItsFirstLine) {
    showSerialCmds();
    ASSERT_TRUE(listing.isVisible());
    EXPECT_EQ(topLine(), 0);
    // The listing ends with a line break, which leaves an empty last block, so the next listing
    // begins at this block number.
    const int firstListingLines = memo()->document()->blockCount() - 1;
    ASSERT_GT(firstListingLines, bottomLine() + 1) << "longer than the memo is high";

    showSerialCmds();
    EXPECT_EQ(topLine(), firstListingLines);
    const QString top = memo()->document()->findBlockByNumber(topLine()).text();
    EXPECT_TRUE(top.startsWith(QStringLiteral("-FOR THIS PROGRAM'S SERIAL TERMINAL")))
        << top.toStdString();
    EXPECT_EQ(memo()->textCursor().blockNumber(), firstListingLines);

    listing.hide();
    showSerialCmds();
    // Each listing has the same length, so the third one starts at twice the first's line count.
    EXPECT_EQ(topLine(), 2 * firstListingLines) << "also when it was hidden meanwhile";
}

TEST_F(ListingWindowTest, TypedTextStaysAndTheListingFollowsIt) {
    showSerialCmds();
    memo()->moveCursor(QTextCursor::End);
    memo()->insertPlainText(QStringLiteral("my note\n"));
    // The inserted line break leaves an empty block after the note, so the note is two blocks from
    // the end.
    const int noteLine = memo()->document()->blockCount() - 2;
    showSerialCmds();
    EXPECT_EQ(memo()->document()->findBlockByNumber(noteLine).text(), QStringLiteral("my note"));
    // The new listing begins on the line right after the note.
    EXPECT_EQ(topLine(), noteLine + 1);
}

TEST(ListingWindowLayoutTest, TheMemoFillsTheWindowBelowTheLabel) {
    TFormSerialExplorer window;
    EXPECT_EQ(window.size(), QSize(757, 421));
    EXPECT_EQ(window.objectName(), QStringLiteral("FormSerialExplorer"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Serial commands"));
    window.show();
    const auto* label = findControl<QLabel>(window, "Label1");
    const auto* memo = findControl<QPlainTextEdit>(window, "Memo");
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("Copy the serial commands")));
    EXPECT_TRUE(label->text().contains(QStringLiteral("this program's serial terminal")));
    // Narrower than the label's text too: the text wraps whole, the window is not held wide.
    for (const QSize size : {QSize(757, 421), QSize(1000, 600), QSize(300, 200)}) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(window.size(), size);
        EXPECT_EQ(label->geometry().topLeft(), QPoint(8, 8));
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        // The memo is inset 8 pixels from the window's edges and starts 8 pixels below the label.
        // QRect's bottom() and right() are one pixel short of the edge, which is where the +1 and
        // -1 come from.
        EXPECT_EQ(memo->geometry(), QRect(QPoint(8, label->geometry().bottom() + 1 + 8),
                                          QPoint(size.width() - 1 - 8, size.height() - 1 - 8)));
    }
}

}  // namespace
