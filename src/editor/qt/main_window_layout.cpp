/*
 * Lays out the main window as a red status label under the menu bar, then a vertical splitter of
 * the commands pane, the strings and the log. arrange sizes the window once to fit its content and
 * the screen. The splitter's shares are chosen at the first show, when its real height is known,
 * unless restoreSplitState has already put back a saved state. gridsOnScreen gives the screen area
 * the two grids cover.
 */
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "editor/qt/button_block.h"
#include "editor/qt/command_grid_view.h"
#include "editor/qt/commands_part.h"
#include "editor/qt/log_part.h"
#include "editor/qt/main_window.h"
#include "editor/qt/main_window_menus.h"
#include "editor/qt/strings_part.h"
#include "logging/qt/text_color.h"

namespace {
constexpr int minimumClientWidth = 842;
constexpr int minimumClientHeight = 486;

QLabel* buildStatusLabel(QWidget* window) {
    auto* label = new QLabel(QCoreApplication::translate("MainWindow", "Status:"), window);
    label->setObjectName(QStringLiteral("LabelStatus"));
    label->setWordWrap(true);
    setTextColor(*label, Qt::red);
    // The label keeps room for two lines plus a small margin, so a wrapped two-line status needs
    // no more height.
    label->setMinimumHeight(2 * label->fontMetrics().lineSpacing() + 4);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
}  // namespace

// The commands with the buttons under them; the buttons of the other commands stand beside.
QWidget* Tmainfrm::buildCommandsPane() {
    auto* pane = new QWidget(splitter_);
    commands_ = new CommandsPart(state_.editor, state_.commands, actions_, pane);
    auto* editor = new QVBoxLayout;
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addWidget(commands_, 1);
    editor->addWidget(buildButtonBlock(actions_, ButtonPlace::Row, pane));
    auto* layout = new QHBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(editor, 1);
    layout->addWidget(buildButtonBlock(actions_, ButtonPlace::Column, pane));
    return pane;
}

void Tmainfrm::arrange(const MainWindowMenus& menus) {
    status_ = buildStatusLabel(this);
    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->setObjectName(QStringLiteral("MainSplitter"));
    splitter_->setChildrenCollapsible(false);
    // Made in reading order, which is the order Tab goes through them.
    splitter_->addWidget(buildCommandsPane());
    strings_ = new StringsPart(state_.editor, splitter_);
    splitter_->addWidget(strings_);
    splitter_->addWidget(new LogPart(splitter_));
    // A larger window is for more commands first.
    splitter_->setStretchFactor(0, 2);
    splitter_->setStretchFactor(1, 1);
    splitter_->setStretchFactor(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus.bar);
    layout->addWidget(status_);
    layout->addWidget(splitter_, 1);
    fitToScreen();
}

void Tmainfrm::fitToScreen() {
    // Larger fonts need more room than the designed minimum; captions must stay whole.
    setMinimumSize(
        layout()->totalMinimumSize().expandedTo(QSize(minimumClientWidth, minimumClientHeight)));
    // At the opening size the grid shows a full list, which a larger font makes taller.
    const CommandGridView* grid = commands_->grid();
    // The grid's preferred height minus its minimum height is the extra it needs to show a whole
    // list; that extra is added to the window's minimum height.
    const QSize fullList(0, grid->sizeHint().height() - grid->minimumSizeHint().height());
    QSize opening = (minimumSize() + fullList)
                        .expandedTo(QSize(mainWindowOpeningWidth, mainWindowOpeningHeight));
    // The window's frame and title come on top of its size; all of it must fit the screen.
    const QSize frame(0, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
    // The size is bounded to the screen minus the title bar, then raised back to the minimum. On a
    // small screen the window still opens at least at its minimum size.
    opening = opening.boundedTo(screen()->availableGeometry().size() - frame);
    resize(opening.expandedTo(minimumSize()));
}

void Tmainfrm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show chooses a split. A restored state sets splitChosen_ beforehand and so
    // keeps its sizes.
    if (!splitChosen_) {
        splitChosen_ = true;
        chooseFirstSplit();
    }
}

void Tmainfrm::chooseFirstSplit() {
    // Two handles separate three panes. Strings and log keep at least their minimum heights,
    // commands get their preferred height from what is left, and the rest is split in half with
    // the log keeping its minimum. Example: total 600, strings 100, log 80, commands wanting 300
    // give commands 300, rest 300, stringsShare clamp(150, 100, 220) = 150, log 150.
    const int total = splitter_->height() - 2 * splitter_->handleWidth();
    const int strings = splitter_->widget(1)->minimumSizeHint().height();
    const int log = splitter_->widget(2)->minimumSizeHint().height();
    const int commands =
        std::min(splitter_->widget(0)->sizeHint().height(), std::max(0, total - strings - log));
    const int rest = std::max(0, total - commands);
    const int stringsShare = std::clamp(rest / 2, strings, std::max(strings, rest - log));
    splitter_->setSizes({commands, stringsShare, rest - stringsShare});
}

QByteArray Tmainfrm::splitState() const {
    return splitter_->saveState();
}

bool Tmainfrm::restoreSplitState(const QByteArray& state) {
    // A state that fails to restore leaves splitChosen_ unchanged, so the first show still chooses
    // the split.
    const bool restored = splitter_->restoreState(state);
    splitChosen_ = splitChosen_ || restored;
    return restored;
}

QRect Tmainfrm::gridsOnScreen() const {
    const QTableView* commands = commands_->grid();
    const QTableView* strings = strings_->grid();
    // The union of both grids' rectangles in global coordinates also covers whatever lies between
    // them.
    return QRect(commands->mapToGlobal(QPoint(0, 0)), commands->size())
        .united(QRect(strings->mapToGlobal(QPoint(0, 0)), strings->size()));
}
