// The floor the configuration tool's start-up is measured against: a bare Qt Widgets window of
// the size the main window opens at. It says "shown" once its window has been painted (as the
// tool's main window has been when it logs that it is filled) and waits to be ended.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "editor/qt/main_window_controls.h"

namespace {
class BareWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (!painted_) {
            painted_ = true;
            // After this round of events, when the painted window has gone to the screen.
            QTimer::singleShot(0, [] {
                std::puts("shown");
                std::fflush(stdout);
            });
        }
    }

  private:
    bool painted_ = false;
};
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(mainWindowOpeningWidth, mainWindowOpeningHeight);
    window.show();
    return QApplication::exec();
}
