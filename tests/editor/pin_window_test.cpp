#include "editor/qt/pin_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include "config/config_string.h"
#include "editor/qt/pin_table_model.h"
#include "logging/qt/qt_text.h"
#include "main_window_fixture.h"

namespace {

// The pin window wired to a main window on a traced virtual device, as the program wires it.
class PinWindowTest : public MainWindowFixture {
  protected:
    PinWindowTest() {
        pins = std::make_unique<TFormPins>(mainWindow->configEditor(), mainWindow->protocol());
        mainWindow->setPinsWindow(pins.get(), [this] { pins->PinsToGrid(); });
    }

    QString cell(int gridRow, int gridColumn) const {
        return pins->model()->index(gridRow - 1, gridColumn - 1).data().toString();
    }
    void select(int gridRow, int gridColumn) {
        pins->gridbtns->setCurrentIndex(pins->model()->index(gridRow - 1, gridColumn - 1));
    }
    std::vector<bool> checks() const {
        std::vector<bool> ticked;
        for (auto* item : pins->bitflagItems) {
            ticked.push_back(item->isChecked());
        }
        return ticked;
    }
    // Types `text` key by key into the emptied spin box and confirms it with Enter.
    void enterInterval(const QString& text) {
        auto* edit = pins->SpinEditBsp->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->clear();
        for (const QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, c);
            QApplication::sendEvent(pins->SpinEditBsp, &key);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(pins->SpinEditBsp, &enter);
    }

    std::unique_ptr<TFormPins> pins;
};

TEST_F(PinWindowTest, LayoutHasTheGridHelpPagesChecksAndInterval) {
    EXPECT_EQ(pins->windowTitle(), QStringLiteral("FormPins"));
    EXPECT_EQ(pins->model()->rowCount(), PIN_GRID_ROWS - 1);
    EXPECT_EQ(pins->model()->columnCount(), PIN_GRID_COLUMNS - 1);
    EXPECT_GE(pins->gridbtns->verticalHeader()->sizeHint().width(), 32);
    for (int column = 1; column < PIN_GRID_COLUMNS; ++column) {
        const auto& def = PIN_COLUMNS[static_cast<std::size_t>(column)];
        EXPECT_EQ(pins->model()->headerData(column - 1, Qt::Horizontal, Qt::DisplayRole),
                  toQString(def.title));
        EXPECT_GE(pins->gridbtns->columnWidth(column - 1), def.width);
    }
    EXPECT_EQ(pins->model()->headerData(3, Qt::Vertical, Qt::DisplayRole), QStringLiteral("idx 3"));
    EXPECT_EQ(pins->model()->headerData(4, Qt::Vertical, Qt::DisplayRole), QString());

    EXPECT_TRUE(pins->LabelStatus->text().isEmpty());
    EXPECT_EQ(pins->LabelBsp->text(),
              QStringLiteral("Button state polling interval in ms (default 100):"));
    EXPECT_EQ(pins->Label1->text(), QStringLiteral("(confirm with ENTER after editing)"));
    EXPECT_EQ(pins->SpinEditBsp->minimum(), 10);
    EXPECT_EQ(pins->SpinEditBsp->maximum(), 2000);
    EXPECT_EQ(pins->SpinEditBsp->value(), 10);

    EXPECT_EQ(pins->pc1->count(), 9);
    EXPECT_TRUE(pins->pc1->tabBar()->isHidden());
    EXPECT_TRUE(pins->memos[0]->toPlainText().startsWith(
        QStringLiteral("Analog pin numbers: 18..21 (A0..A3 on board)\nDigital pin numbers")));
    EXPECT_EQ(pins->memos[1]->toPlainText(),
              QStringLiteral("INPUT=0\nOUTPUT=1\nINPUT_PULLUP=2 (default)"));
    EXPECT_EQ(pins->memos[4]->toPlainText(), pins->memos[3]->toPlainText());
    EXPECT_EQ(pins->memos[5]->toPlainText(), pins->memos[3]->toPlainText());
    EXPECT_TRUE(pins->pc1->widget(2)->isAncestorOf(pins->bitflags));
    EXPECT_TRUE(pins->pc1->widget(2)->isAncestorOf(pins->memos[2]));
    for (std::size_t i = 0; i < pins->bitflagItems.size(); ++i) {
        EXPECT_EQ(pins->bitflagItems[i]->text(), toQString(BITFLAG_CAPTIONS[i]));
        EXPECT_FALSE(pins->bitflagItems[i]->isChecked());
    }
    EXPECT_EQ(pins->bitflagItems[5]->text(), QStringLiteral("32 PIN OPERATES IN \"SOLO\" MODE"));
}

TEST_F(PinWindowTest, MainWindowButtonShowsItFilledAndLoadFromBtnMemRefillsIt) {
    EXPECT_TRUE(control<QPushButton>("ButtonPins")->isEnabled());
    control<QPushButton>("ButtonPins")->click();
    EXPECT_TRUE(pins->isVisible());
    EXPECT_EQ(cell(1, 7), QStringLiteral("0"));

    ButtonConfig onDevice = device->workingMemory();
    onDevice.btnPinsCnt = 5;
    onDevice.pins[4] = BtnPin{19, 2, 64, 3, -1, 0, 250, 0, 0};
    device->receive("i;");
    device->receive(getConfigStr(onDevice));

    control<QPushButton>("ButtonLoadFromBtn")->click();
    EXPECT_EQ(cell(1, 7), QStringLiteral("500")) << "record 0 of the device";
    EXPECT_EQ(cell(5, 1), QStringLiteral("19"));
    EXPECT_EQ(cell(5, 5), QStringLiteral("-1"));
    EXPECT_EQ(pins->model()->headerData(4, Qt::Vertical, Qt::DisplayRole), QStringLiteral("idx 4"));
    pins->hide();
}

TEST_F(PinWindowTest, SelectingACellShowsItsHelpPageAndItsRowsBitflags) {
    config.pins[3].bitflags = 0x41;
    pins->PinsToGrid();
    select(1, 7);
    EXPECT_EQ(pins->pc1->currentIndex(), 6) << "the repeatDelay page";
    EXPECT_EQ(checks(), std::vector<bool>(8, false));

    select(4, 1);
    EXPECT_EQ(pins->pc1->currentIndex(), 0);
    EXPECT_EQ(checks(), (std::vector<bool>{true, false, false, false, false, false, true, false}));
}

TEST_F(PinWindowTest, CheckingSoloModeInTheBitflagsColumnWritesTheRecord) {
    config.pins[1].bitflags = 1;
    pins->PinsToGrid();
    select(2, PIN_BITFLAGS_COLUMN);
    ASSERT_TRUE(pins->bitflagItems[0]->isChecked());

    pins->bitflagItems[5]->click();
    EXPECT_EQ(cell(2, PIN_BITFLAGS_COLUMN), QStringLiteral("33"));
    EXPECT_EQ(config.pins[1].bitflags, 33);
    EXPECT_EQ(device->workingMemory().pins[1].bitflags, 33);
    EXPECT_TRUE(unflashed());
    EXPECT_EQ(toStdString(pins->LabelStatus->text()), PIN_SAVED_TEXT);
    EXPECT_EQ(control<QLabel>("LabelStatus")->text(),
              QStringLiteral("Button configuration successfully written"));
}

TEST_F(PinWindowTest, CheckClickInAnotherColumnOnlyTicksTheBox) {
    select(2, 2);
    pins->bitflagItems[5]->click();
    EXPECT_TRUE(pins->bitflagItems[5]->isChecked());
    EXPECT_EQ(config.pins[1].bitflags, 0);
    EXPECT_TRUE(link->sentBytes.empty());
}

TEST_F(PinWindowTest, CellEditsGoThroughTheRules) {
    auto* model = pins->model();
    EXPECT_TRUE(model->setData(model->index(0, 1), QStringLiteral("300"), Qt::EditRole));
    EXPECT_EQ(cell(1, 2), QStringLiteral("44"));
    EXPECT_EQ(config.pins[0].pinMode, 44);
    ASSERT_EQ(link->sentBytes.size(), 2u);

    const QModelIndex triggerTime = model->index(0, PIN_TRIGGER_TIME_COLUMN - 1);
    EXPECT_FALSE(model->setData(triggerTime, QStringLiteral("5"), Qt::EditRole));
    EXPECT_EQ(triggerTime.data().toString(), QStringLiteral("0"));
    EXPECT_EQ(link->sentBytes.size(), 2u);
}

TEST_F(PinWindowTest, SpinBoxKeepsTheIntervalInRangeAndSendsIt) {
    enterInterval(QStringLiteral("150"));
    EXPECT_EQ(config.buttonStatePollingInterval, 150);
    EXPECT_EQ(link->sentBytes.back(), "bsp=150;");
    EXPECT_TRUE(unflashed());

    enterInterval(QStringLiteral("5"));
    EXPECT_EQ(config.buttonStatePollingInterval, 10);
    EXPECT_EQ(link->sentBytes.back(), "bsp=10;");
    EXPECT_EQ(pins->SpinEditBsp->value(), 10);

    enterInterval(QStringLiteral("5000"));
    EXPECT_EQ(config.buttonStatePollingInterval, 500) << "the box refuses the digit beyond 2000";
    EXPECT_EQ(link->sentBytes.back(), "bsp=500;");
}

}  // namespace
