#include "editor/qt/pin_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "editor/qt/pin_table_model.h"
#include "logging/qt/qt_text.h"

namespace {
constexpr int windowWidth = 670;
constexpr int windowHeight = 403;
constexpr int gridHeight = 161;
constexpr int gridRowHeight = 22;
constexpr int titlePadding = 12;
}  // namespace

TFormPins::TFormPins(ConfigEditor& configEditor, DeviceProtocol& protocol, QWidget* parent)
    : QWidget(parent), editor_(configEditor, protocol, [this](std::string_view text) {
          LabelStatus->setText(toQString(text));
          LabelStatus->repaint();
      }) {
    setObjectName(QStringLiteral("FormPins"));
    setWindowTitle(QStringLiteral("FormPins"));
    buildControls();
    LabelStatus->clear();
    gridbtns->setCurrentIndex(model_->index(0, 0));
}

void TFormPins::buildControls() {
    buildGrid();
    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    LabelStatus->setWordWrap(true);
    buildHelpPages();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gridbtns);
    layout->addWidget(LabelStatus);
    layout->addWidget(buildIntervalRow());
    layout->addWidget(pc1, 1);
    const int gridWidth = gridbtns->verticalHeader()->sizeHint().width() +
                          gridbtns->horizontalHeader()->length() + 2 * gridbtns->frameWidth();
    const QMargins margins = layout->contentsMargins();
    resize(std::max(windowWidth, gridWidth + margins.left() + margins.right()), windowHeight);
}

void TFormPins::buildGrid() {
    model_ = new PinTableModel(editor_, this);
    gridbtns = new QTableView(this);
    gridbtns->setObjectName(QStringLiteral("gridbtns"));
    gridbtns->setModel(model_);
    gridbtns->setSelectionMode(QAbstractItemView::SingleSelection);
    gridbtns->setSelectionBehavior(QAbstractItemView::SelectItems);
    gridbtns->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                              QAbstractItemView::EditKeyPressed);
    gridbtns->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* indexColumn = gridbtns->verticalHeader();
    indexColumn->setMinimumWidth(PIN_COLUMNS[0].width);
    indexColumn->setSectionResizeMode(QHeaderView::Fixed);
    indexColumn->setDefaultSectionSize(gridRowHeight);
    QHeaderView* titleRow = gridbtns->horizontalHeader();
    titleRow->setFixedHeight(gridRowHeight);
    // The current column's title is drawn bold; every title stays readable in any font.
    QFont boldTitle = titleRow->font();
    boldTitle.setBold(true);
    const QFontMetrics titleMetrics(boldTitle);
    for (int column = 1; column < PIN_GRID_COLUMNS; ++column) {
        const PinColumn& def = PIN_COLUMNS[static_cast<std::size_t>(column)];
        gridbtns->setColumnWidth(
            column - 1, std::max(def.width, titleMetrics.horizontalAdvance(toQString(def.title)) +
                                                titlePadding));
    }
    const int frame = 2 * gridbtns->frameWidth();
    gridbtns->setFixedHeight(std::max(gridHeight, gridRowHeight * PIN_GRID_ROWS + frame));
    connect(gridbtns->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { gridbtnsSelectCell(current); });
}

QWidget* TFormPins::buildIntervalRow() {
    auto* row = new QWidget(this);
    LabelBsp = new QLabel(toQString(PIN_BSP_LABEL), row);
    LabelBsp->setObjectName(QStringLiteral("LabelBsp"));
    SpinEditBsp = new QSpinBox(row);
    SpinEditBsp->setObjectName(QStringLiteral("SpinEditBsp"));
    SpinEditBsp->setRange(PIN_BSP_MIN, PIN_BSP_MAX);
    SpinEditBsp->setValue(PIN_BSP_MIN);
    SpinEditBsp->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    Label1 = new QLabel(toQString(PIN_BSP_HINT), row);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LabelBsp);
    layout->addWidget(SpinEditBsp);
    layout->addWidget(Label1);
    layout->addStretch(1);
    connect(SpinEditBsp, &QSpinBox::editingFinished, this, [this] { SpinEditBspEditingDone(); });
    return row;
}

void TFormPins::buildHelpPages() {
    pc1 = new QTabWidget(this);
    pc1->setObjectName(QStringLiteral("pc1"));
    for (std::size_t i = 0; i < memos.size(); ++i) {
        const QString number = QString::number(i + 1);
        memos[i] = new QPlainTextEdit(toQString(PIN_HELP_TEXTS[i]));
        memos[i]->setObjectName(QStringLiteral("Memo") + number);
        memos[i]->setReadOnly(true);
        const bool withChecks = static_cast<int>(i + 1) == PIN_BITFLAGS_COLUMN;
        QWidget* page = withChecks ? buildBitflagsPage(memos[i]) : memos[i];
        page->setObjectName(QStringLiteral("TabSheet") + number);
        pc1->addTab(page, QStringLiteral("TabSheet") + number);
    }
    // Only the grid's column chooses the page.
    pc1->tabBar()->hide();
}

QWidget* TFormPins::buildBitflagsPage(QPlainTextEdit* memo) {
    auto* page = new QWidget;
    bitflags = new QGroupBox(QStringLiteral("bitflags"), page);
    bitflags->setObjectName(QStringLiteral("bitflags"));
    auto* checks = new QVBoxLayout(bitflags);
    for (std::size_t i = 0; i < bitflagItems.size(); ++i) {
        bitflagItems[i] = new QCheckBox(toQString(BITFLAG_CAPTIONS[i]), bitflags);
        checks->addWidget(bitflagItems[i]);
        connect(bitflagItems[i], &QCheckBox::clicked, this, [this] { bitflagsItemClick(); });
    }
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bitflags);
    layout->addWidget(memo, 1);
    return page;
}

void TFormPins::PinsToGrid() {
    model_->refresh();
}

void TFormPins::BitflagsToChecks(std::int32_t value) {
    showChecks(bitflagsToChecks(value));
}

void TFormPins::showChecks(const BitflagChecks& checks) {
    for (std::size_t i = 0; i < bitflagItems.size(); ++i) {
        bitflagItems[i]->setChecked(checks[i]);
    }
}

void TFormPins::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    PinsToGrid();
    checksFromRow(currentGridRow());
}

int TFormPins::currentGridRow() const {
    const QModelIndex current = gridbtns->currentIndex();
    return current.isValid() ? PinTableModel::gridRow(current) : 1;
}

void TFormPins::checksFromRow(int row) {
    if (const auto checks = editor_.rowBitflags(row)) {
        showChecks(*checks);
    }
}

void TFormPins::gridbtnsSelectCell(const QModelIndex& current) {
    if (!current.isValid()) {
        return;
    }
    const int column = PinTableModel::gridColumn(current);
    if (column >= 1 && pc1->count() >= column) {
        pc1->setCurrentIndex(column - 1);
    }
    checksFromRow(PinTableModel::gridRow(current));
}

void TFormPins::bitflagsItemClick() {
    const QModelIndex current = gridbtns->currentIndex();
    if (!current.isValid()) {
        return;
    }
    BitflagChecks checks{};
    for (std::size_t i = 0; i < bitflagItems.size(); ++i) {
        checks[i] = bitflagItems[i]->isChecked();
    }
    if (editor_.bitflagsItemClick(PinTableModel::gridRow(current),
                                  PinTableModel::gridColumn(current), checks)) {
        model_->cellChanged(current);
    }
}

void TFormPins::SpinEditBspEditingDone() {
    SpinEditBsp->setValue(editor_.SpinEditBspEditingDone(SpinEditBsp->value()));
}
