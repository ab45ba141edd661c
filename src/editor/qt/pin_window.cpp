/*
 * Provides the pin configuration window. It holds a pin grid over PinTableModel, a status label
 * the editor writes to, a polling interval box, and one hidden-tab help page per grid column, with
 * the bitflag checks on one page. Selecting a cell shows its column's help page and loads its
 * row's bitflags into the checks. A check click goes to the editor, which stores it, refuses it,
 * or leaves it in the boxes. The grid reloads on show and on whole-config or restore updates, and
 * device edits are switched off while DeviceUseWatch reports false.
 */
#include "editor/qt/pin_window.h"

#include <algorithm>
#include <limits>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "device/qt/device_use_watch.h"
#include "editor/qt/pin_grid_view.h"
#include "editor/qt/pin_table_model.h"
#include "logging/qt/qt_text.h"

namespace {
constexpr int windowWidth = 670;
constexpr int windowHeight = 403;
constexpr int gridHeight = 161;
constexpr int gridRowHeight = 22;
constexpr int titlePadding = 12;
// enableDeviceEdits switches between these triggers and none. PinGridView reports a refusal only
// for triggers in this set.
constexpr QAbstractItemView::EditTriggers GRID_EDIT_TRIGGERS = QAbstractItemView::AnyKeyPressed |
                                                               QAbstractItemView::DoubleClicked |
                                                               QAbstractItemView::EditKeyPressed;
}  // namespace

TFormPins::TFormPins(ConfigEditor& configEditor, DeviceProtocol& protocol, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("FormPins"));
    setWindowTitle(tr("Pin configuration"));
    buildControls(configEditor, protocol);
    ui_.LabelStatus->clear();
    // Making the first cell current runs gridbtnsSelectCell through the connection set up in
    // buildGrid, which shows the first help page and row 1's checks.
    ui_.gridbtns->setCurrentIndex(model_->index(0, 0));
    PinsToGrid();
    // The subscription is kept in editorChanges_. Only whole-config and restore updates reload the
    // grid and the interval box.
    editorChanges_ = configEditor.subscribe([this](ConfigUpdate update) {
        if (update == ConfigUpdate::Whole || update == ConfigUpdate::Restore) {
            PinsToGrid();
        }
    });
    new DeviceUseWatch(
        protocol.session(), [this](bool enabled) { enableDeviceEdits(enabled); }, this);
}

void TFormPins::enableDeviceEdits(bool enabled) {
    // Every edit is written to the device at once; the grid and its help stay to be read.
    ui_.gridbtns->setEditTriggers(enabled ? GRID_EDIT_TRIGGERS : QAbstractItemView::NoEditTriggers);
    ui_.SpinEditBsp->setEnabled(enabled);
    for (QCheckBox* item : ui_.bitflagItems) {
        item->setEnabled(enabled);
    }
}

PinEditor& TFormPins::editor() {
    return model_->editor();
}

const PinEditor& TFormPins::editor() const {
    return model_->editor();
}

void TFormPins::buildControls(ConfigEditor& configEditor, DeviceProtocol& protocol) {
    ui_.LabelStatus = new QLabel(this);
    ui_.LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    ui_.LabelStatus->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    ui_.LabelStatus->setWordWrap(true);
    // The status label must exist before buildGrid, because the model's status sink captures it.
    buildGrid(configEditor, protocol);
    buildHelpPages();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui_.gridbtns);
    layout->addWidget(ui_.LabelStatus);
    layout->addWidget(buildIntervalRow());
    layout->addWidget(ui_.pc1, 1);
    QTableView* grid = ui_.gridbtns;
    // This is the width that shows every column without scrolling: row title width, all column
    // widths and both frames. The window opens at least this wide plus its margins.
    const int gridWidth = grid->verticalHeader()->sizeHint().width() +
                          grid->horizontalHeader()->length() + 2 * grid->frameWidth();
    const QMargins margins = layout->contentsMargins();
    resize(std::max(windowWidth, gridWidth + margins.left() + margins.right()), windowHeight);
}

void TFormPins::buildGrid(ConfigEditor& configEditor, DeviceProtocol& protocol) {
    QLabel* status = ui_.LabelStatus;
    model_ = new PinTableModel(
        configEditor, protocol,
        [status](std::string_view text) {
            status->setText(shownText(text));
            // Repainting at once makes the status visible while the editor's work still holds this
            // thread.
            status->repaint();
        },
        this);
    auto* grid = new PinGridView(this);
    ui_.gridbtns = grid;
    grid->setObjectName(QStringLiteral("gridbtns"));
    grid->setModel(model_);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setEditTriggers(GRID_EDIT_TRIGGERS);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* indexColumn = grid->verticalHeader();
    indexColumn->setMinimumWidth(PIN_COLUMNS[0].width);
    indexColumn->setSectionResizeMode(QHeaderView::Fixed);
    indexColumn->setDefaultSectionSize(gridRowHeight);
    QHeaderView* titleRow = grid->horizontalHeader();
    titleRow->setFixedHeight(gridRowHeight);
    // The current column's title is drawn bold; every title stays readable in any font.
    QFont boldTitle = titleRow->font();
    boldTitle.setBold(true);
    const QFontMetrics titleMetrics(boldTitle);
    // PIN_COLUMNS[0] is the index column in the vertical header, so column c maps to model column
    // c - 1. Each column is widened to fit its bold title plus padding: a width-50 column whose
    // bold title measures 60 px gets 72.
    for (int column = 1; column < PIN_GRID_COLUMNS; ++column) {
        const PinColumn& def = PIN_COLUMNS[static_cast<std::size_t>(column)];
        grid->setColumnWidth(
            column - 1, std::max(def.width, titleMetrics.horizontalAdvance(shownText(def.title)) +
                                                titlePadding));
    }
    // The vertical scroll bar is off, so the grid is made tall enough for all rows. The title row
    // is counted among PIN_GRID_ROWS at the same gridRowHeight.
    grid->setFixedHeight(
        std::max(gridHeight, gridRowHeight * PIN_GRID_ROWS + 2 * grid->frameWidth()));
    // handlers_ is the context object for these connections, so they end when handlers_ is
    // destroyed.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, &handlers_,
            [this](const QModelIndex& current) { gridbtnsSelectCell(current); });
    connect(grid, &PinGridView::editRefused, &handlers_, [this](const QModelIndex& index) {
        editor().explainRefusal(PinTableModel::gridRow(index), PinTableModel::gridColumn(index));
    });
}

QWidget* TFormPins::buildIntervalRow() {
    auto* row = new QWidget(this);
    auto* LabelBsp = new QLabel(shownText(PIN_BSP_LABEL), row);
    LabelBsp->setObjectName(QStringLiteral("LabelBsp"));
    ui_.SpinEditBsp = new QSpinBox(row);
    ui_.SpinEditBsp->setObjectName(QStringLiteral("SpinEditBsp"));
    // The box takes any value the configuration can hold; the editor brings a typed one into
    // the device's range and says so.
    ui_.SpinEditBsp->setRange(0, std::numeric_limits<std::uint16_t>::max());
    auto* Label1 = new QLabel(shownText(PIN_BSP_HINT), row);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LabelBsp);
    layout->addWidget(ui_.SpinEditBsp);
    layout->addWidget(Label1);
    layout->addStretch(1);
    connect(ui_.SpinEditBsp, &QSpinBox::editingFinished, &handlers_,
            [this] { SpinEditBspEditingDone(); });
    return row;
}

void TFormPins::buildHelpPages() {
    ui_.pc1 = new QTabWidget(this);
    ui_.pc1->setObjectName(QStringLiteral("pc1"));
    // Help text i goes on the page for grid column i + 1. The page for PIN_BITFLAGS_COLUMN also
    // holds the checks.
    for (std::size_t i = 0; i < PIN_HELP_TEXTS.size(); ++i) {
        const QString number = QString::number(i + 1);
        auto* memo = new QPlainTextEdit(shownText(PIN_HELP_TEXTS[i]));
        memo->setObjectName(QStringLiteral("Memo") + number);
        memo->setReadOnly(true);
        const bool withChecks = static_cast<int>(i + 1) == PIN_BITFLAGS_COLUMN;
        QWidget* page = withChecks ? buildBitflagsPage(memo) : buildMemoPage(memo);
        page->setObjectName(QStringLiteral("TabSheet") + number);
        ui_.pc1->addTab(page, QStringLiteral("TabSheet") + number);
    }
    // Only the grid's column chooses the page.
    ui_.pc1->tabBar()->hide();
}

QWidget* TFormPins::buildMemoPage(QPlainTextEdit* memo) {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo);
    return page;
}

QWidget* TFormPins::buildBitflagsPage(QPlainTextEdit* memo) {
    auto* page = new QWidget;
    auto* bitflags = new QGroupBox(tr("bitflags"), page);
    bitflags->setObjectName(QStringLiteral("bitflags"));
    auto* checks = new QVBoxLayout(bitflags);
    for (std::size_t i = 0; i < ui_.bitflagItems.size(); ++i) {
        auto* item = new QCheckBox(shownText(BITFLAG_CAPTIONS[i]), bitflags);
        item->setObjectName(QStringLiteral("bitflagsItem%1").arg(i));
        checks->addWidget(item);
        // Every click reads all the boxes together in bitflagsItemClick.
        connect(item, &QCheckBox::clicked, &handlers_, [this] { bitflagsItemClick(); });
        ui_.bitflagItems[i] = item;
    }
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bitflags);
    layout->addWidget(memo, 1);
    return page;
}

void TFormPins::PinsToGrid() {
    model_->refresh();
    // setValue does not emit editingFinished, so filling the box sends nothing back to the editor.
    ui_.SpinEditBsp->setValue(editor().pollingInterval());
}

void TFormPins::BitflagsToChecks(std::int32_t value) {
    showChecks(bitflagsToChecks(value));
}

void TFormPins::showChecks(const BitflagChecks& checks) {
    for (std::size_t i = 0; i < ui_.bitflagItems.size(); ++i) {
        ui_.bitflagItems[i]->setChecked(checks[i]);
    }
}

void TFormPins::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each show reloads the grid and interval from the configuration, then syncs the checks to the
    // current row.
    PinsToGrid();
    checksFromRow(currentGridRow());
}

int TFormPins::currentGridRow() const {
    const QModelIndex current = ui_.gridbtns->currentIndex();
    // Falls back to grid row 1 when no cell is current.
    return current.isValid() ? PinTableModel::gridRow(current) : 1;
}

void TFormPins::checksFromRow(int row) {
    // When rowBitflags is empty for a row, the checks keep what they already show.
    if (const auto checks = editor().rowBitflags(row)) {
        showChecks(*checks);
    }
}

void TFormPins::gridbtnsSelectCell(const QModelIndex& current) {
    if (!current.isValid()) {
        return;
    }
    const int column = PinTableModel::gridColumn(current);
    // Grid column c shows help page c - 1 when that page exists.
    if (column >= 1 && ui_.pc1->count() >= column) {
        ui_.pc1->setCurrentIndex(column - 1);
    }
    checksFromRow(PinTableModel::gridRow(current));
}

void TFormPins::bitflagsItemClick() {
    const QModelIndex current = ui_.gridbtns->currentIndex();
    if (!current.isValid()) {
        return;
    }
    // The boxes are read after the click, so the editor gets the new state of all of them.
    BitflagChecks checks{};
    for (std::size_t i = 0; i < ui_.bitflagItems.size(); ++i) {
        checks[i] = ui_.bitflagItems[i]->isChecked();
    }
    const int row = PinTableModel::gridRow(current);
    // Stored means the cell's text changed, so only that cell is redrawn. Refused puts the boxes
    // back to the row's stored flags, all cleared when the row has none. OnlyTheBox leaves the
    // boxes as clicked.
    switch (editor().bitflagsItemClick(row, PinTableModel::gridColumn(current), checks)) {
        case CheckClick::Stored:
            model_->cellChanged(current);
            break;
        case CheckClick::Refused:
            showChecks(editor().rowBitflags(row).value_or(BitflagChecks{}));
            break;
        case CheckClick::OnlyTheBox:
            break;
    }
}

void TFormPins::SpinEditBspEditingDone() {
    // The box shows the value the editor returns, which may have been brought into the device's
    // range.
    ui_.SpinEditBsp->setValue(editor().SpinEditBspEditingDone(ui_.SpinEditBsp->value()));
}
