// The floor the configuration tool's start-up is measured against: a bare Qt Widgets window of
// the size the main window opens at. It says "shown" once its window has been painted (as the
// tool's main window has been when it logs that it is filled) and waits to be ended.
// With --with-text it is the like-for-like reference: it also holds what any window of this kind
// has, a menu bar, a label, a bold button and a 10x6 table of text.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstring>

#include "editor/qt/main_window_size.h"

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

void addText(QWidget& window) {
    constexpr int ROWS = 10;
    constexpr int COLUMNS = 6;
    auto* layout = new QVBoxLayout(&window);
    auto* menu = new QMenuBar(&window);
    menu->addMenu(QStringLiteral("&Edit"));
    layout->setMenuBar(menu);
    layout->addWidget(new QLabel(QStringLiteral("Serial connection status: not connected")));
    auto* button = new QPushButton(QStringLiteral("Connect"));
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    layout->addWidget(button);
    auto* table = new QTableWidget(ROWS, COLUMNS);
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            table->setItem(row, column, new QTableWidgetItem(QString::number(row * column)));
        }
    }
    layout->addWidget(table);
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--with-text") == 0) {
        addText(window);
    }
    window.resize(mainWindowOpeningWidth, mainWindowOpeningHeight);
    window.show();
    return QApplication::exec();
}
