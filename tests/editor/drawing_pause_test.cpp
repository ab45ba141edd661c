/*
 * Checks that pauseDrawing waits its whole given time and lets a window with a pending update
 * paint meanwhile.
 */
#include "editor/qt/drawing_pause.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
class PaintCounter : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};
}  // namespace

TEST(DrawingPause, AWindowWaitingToBeRepaintedIsPaintedAndThePauseLastsItsWholeTime) {
    using std::chrono::milliseconds;
    PaintCounter window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    // Paints from showing the window are discarded, so only the update() below counts.
    window.paints = 0;
    window.update();

    QElapsedTimer clock;
    clock.start();
    pauseDrawing(milliseconds{20});
    EXPECT_GE(clock.elapsed(), 20);
    EXPECT_GE(window.paints, 1);
}
