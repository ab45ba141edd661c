#include "editor/qt/listing_window.h"

#include <QApplication>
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
        mainWindow->setListingWindow(&listing);
        mainWindow->FirstTimeUpdate();
        // Lower than designed, so that a listing is longer than the memo is high.
        listing.resize(listing.width(), 200);
    }

    QPlainTextEdit* memo() const { return findControl<QPlainTextEdit>(listing, "Memo"); }
    // The line at the top of what the memo shows.
    int topLine() const { return memo()->cursorForPosition(QPoint(2, 2)).blockNumber(); }
    int bottomLine() const {
        return memo()->cursorForPosition(QPoint(2, memo()->viewport()->height() - 2)).blockNumber();
    }
    void showSerialCmds() {
        control<QPushButton>("ButtonShowSerialCMDs")->click();
        QCoreApplication::processEvents();
    }

    TFormSerialExplorer listing;
};

TEST_F(ListingWindowTest, EachListingIsScrolledIntoViewFromItsFirstLine) {
    showSerialCmds();
    ASSERT_TRUE(listing.isVisible());
    EXPECT_EQ(topLine(), 0);
    const int firstListingLines = memo()->document()->blockCount() - 1;
    ASSERT_GT(firstListingLines, bottomLine() + 1) << "longer than the memo is high";

    showSerialCmds();
    EXPECT_EQ(topLine(), firstListingLines);
    const QString top = memo()->document()->findBlockByNumber(topLine()).text();
    EXPECT_TRUE(top.startsWith(QStringLiteral("-COMMAND LISTS"))) << top.toStdString();
    EXPECT_EQ(memo()->textCursor().blockNumber(), firstListingLines);

    listing.hide();
    showSerialCmds();
    EXPECT_EQ(topLine(), 2 * firstListingLines) << "also when it was hidden meanwhile";
}

TEST_F(ListingWindowTest, TypedTextStaysAndTheListingFollowsIt) {
    showSerialCmds();
    memo()->moveCursor(QTextCursor::End);
    memo()->insertPlainText(QStringLiteral("my note\n"));
    const int noteLine = memo()->document()->blockCount() - 2;
    showSerialCmds();
    EXPECT_EQ(memo()->document()->findBlockByNumber(noteLine).text(), QStringLiteral("my note"));
    EXPECT_EQ(topLine(), noteLine + 1);
}

}  // namespace
