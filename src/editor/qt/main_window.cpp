#include "editor/qt/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "config/file_flows.h"
#include "config/serial_cmds.h"
#include "config/template_folders.h"
#include "logging/log_sinks.h"
#include "editor/command_edit.h"
#include "editor/qt/command_table_model.h"
#include "editor/qt/listing_window.h"
#include "logging/qt/qt_text.h"
#include "editor/qt/string_table_model.h"
#include "editor/qt/type_pick_delegate.h"
#include "editor/qt/wait_cursor.h"

namespace {
constexpr int minimumClientWidth = 842;
constexpr int minimumClientHeight = 486;
constexpr int typeColumnWidth = 120;
constexpr int dataColumnWidth = 85;
constexpr int interpretationColumnWidth = 400;
constexpr int stringColumnWidth = 800;

constexpr std::array<const char*, 3> flagCaptions = {
    "0x2000 Keyboard CTRL flag", "0x4000 Keyboard RAW flag", "0x8000 Keyboard RELEASE flag"};

const Tmainfrm::ButtonEntry rowButtons[] = {
    {&Tmainfrm::ButtonLoadfromfile, "ButtonLoadfromfile", "Load QTB file"},
    {&Tmainfrm::ButtonSaveToFile, "ButtonSaveToFile", "Save QTB file"},
    {&Tmainfrm::ButtonShowSerialCMDs, "ButtonShowSerialCMDs", "Show serial cmds"},
    {&Tmainfrm::ButtonLoadFromBtn, "ButtonLoadFromBtn", "Load from btn mem"},
    {&Tmainfrm::ButtonSaveToDevMem, "ButtonSaveToDevMem", "Save to btn mem/test"},
    {&Tmainfrm::ButtonWriteToBtnFlash, "ButtonWriteToBtnFlash", "Save to btn flash"},
};

const Tmainfrm::ButtonEntry columnButtons[] = {
    {&Tmainfrm::ButtonKeyProbTables, "ButtonKeyProbTables", "Key probing and tables"},
    {&Tmainfrm::ButtonPins, "ButtonPins", "Pin configuration"},
    {&Tmainfrm::ButtonFactory, "ButtonFactory", "Factory settings"},
    {&Tmainfrm::ButtonShowSerTerm, "ButtonShowSerTerm", "Show serial terminal"},
};

void showAndRaise(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

Tmainfrm::Tmainfrm(ButtonConfig& config, DeviceSession& session, std::string exeDir,
                   QWidget* parent)
    : QWidget(parent),
      config_(config),
      session_(session),
      exeDir_(std::move(exeDir)),
      effects_(this),
      protocol_(session_, effects_),
      commands_(config_, protocol_, effects_, *this) {
    setObjectName(QStringLiteral("mainfrm"));
    setWindowTitle(QStringLiteral("Tapperdoon & Clunkel configuration tool 1.0.0.2"));
    buildControls();
    effects_.setStatusLabel(LabelStatus);
    effects_.setUpdateGUI([this] { updateGUI(); });

    MemoLog->clear();
    auto sink = std::make_unique<TCallbackLogSink>(
        LogLevel::DEBUG,
        [this](LogLevel level, std::string_view line) { showLogLine(level, line); });
    logSink_ = sink.get();
    logger().addSink(std::move(sink));

    firstActivation_ = true;
    config_.setActlist_count(ACTLIST_COUNT_MAX);
    SpinEditCMDLstNo->setMinimum(0);
    commands_.unflashedChanges = false;
    connectEditor();
    connectButtons();
}

Tmainfrm::~Tmainfrm() {
    if (logSink_ != nullptr) {
        logSink_->callback = nullptr;
    }
}

void Tmainfrm::buildControls() {
    LabelStatus = new QLabel(QStringLiteral("Status:"), this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setWordWrap(true);
    LabelStatus->setStyleSheet(QStringLiteral("color: red;"));
    LabelStatus->setMinimumHeight(2 * LabelStatus->fontMetrics().lineSpacing() + 4);
    LabelStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    MemoLog = new QPlainTextEdit(this);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    MemoLog->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* middle = new QHBoxLayout;
    middle->addWidget(buildEditorArea(), 1);
    middle->addWidget(buildRightColumn());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelStatus);
    layout->addLayout(middle, 3);
    layout->addWidget(MemoLog, 1);

    setMinimumSize(minimumClientWidth, minimumClientHeight);
    resize(1200, 800);
}

QWidget* Tmainfrm::buildEditorArea() {
    auto* area = new QWidget(this);
    Label1 = new QLabel(QStringLiteral("Command list number: "), area);
    SpinEditCMDLstNo = new QSpinBox(area);
    SpinEditCMDLstNo->setObjectName(QStringLiteral("SpinEditCMDLstNo"));
    SpinEditCMDLstNo->setRange(0, ACTLIST_COUNT_MAX - 1);
    SpinEditCMDLstNo->setValue(1);
    ButtonClearList = new QPushButton(QStringLiteral("Clear command list"), area);
    ButtonClearList->setObjectName(QStringLiteral("ButtonClearList"));
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(Label1);
    listRow->addWidget(SpinEditCMDLstNo);
    listRow->addWidget(ButtonClearList);
    listRow->addStretch(1);

    CheckGroupFlags = new QGroupBox(QStringLiteral("Binary flags"), area);
    CheckGroupFlags->setObjectName(QStringLiteral("CheckGroupFlags"));
    auto* flagsLayout = new QHBoxLayout(CheckGroupFlags);
    for (std::size_t i = 0; i < flagItems.size(); ++i) {
        flagItems[i] = new QCheckBox(QString::fromLatin1(flagCaptions[i]), CheckGroupFlags);
        flagsLayout->addWidget(flagItems[i]);
    }
    flagsLayout->addStretch(1);

    stringModel_ = new StringTableModel(config_, this);
    gridStr = new QTableView(area);
    gridStr->setObjectName(QStringLiteral("gridStr"));
    gridStr->setModel(stringModel_);
    gridStr->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridStr->setColumnWidth(0, stringColumnWidth);
    gridStr->horizontalHeader()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(listRow);
    layout->addWidget(buildCommandGrid(area), 3);
    layout->addWidget(CheckGroupFlags);
    layout->addWidget(buildButtonRow());
    layout->addWidget(gridStr, 2);
    return area;
}

QWidget* Tmainfrm::buildCommandGrid(QWidget* parent) {
    commandModel_ = new CommandTableModel(config_, this);
    gridact = new QTableView(parent);
    gridact->setObjectName(QStringLiteral("gridact"));
    gridact->setModel(commandModel_);
    gridact->setItemDelegateForColumn(CommandTableModel::TypeColumn, new TypePickDelegate(gridact));
    gridact->setColumnWidth(CommandTableModel::TypeColumn, typeColumnWidth);
    // Wide enough for the widest word, '0xFFFF (65535)', in the font the system gives us.
    const int dataWidth =
        std::max(dataColumnWidth,
                 gridact->fontMetrics().horizontalAdvance(QStringLiteral("0xFFFF (65535)")) + 12);
    for (int c = CommandTableModel::Data1Column; c <= CommandTableModel::Data3Column; ++c) {
        gridact->setColumnWidth(c, dataWidth);
    }
    gridact->setColumnWidth(CommandTableModel::InterpretationColumn, interpretationColumnWidth);
    gridact->horizontalHeader()->setStretchLastSection(true);
    gridact->setWordWrap(false);
    gridact->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    return gridact;
}

QWidget* Tmainfrm::buildButtonRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    addButtons(rowButtons, row, layout);
    layout->addStretch(1);
    return row;
}

QWidget* Tmainfrm::buildRightColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    addButtons(columnButtons, column, layout);
    // Present before their windows exist; enabled when a window is set.
    for (QPushButton* b : {ButtonKeyProbTables, ButtonPins, ButtonShowSerTerm}) {
        b->setEnabled(false);
    }
    return column;
}

void Tmainfrm::addButtons(std::span<const ButtonEntry> entries, QWidget* parent,
                          QBoxLayout* layout) {
    for (const ButtonEntry& entry : entries) {
        auto* button = new QPushButton(QString::fromLatin1(entry.caption), parent);
        button->setObjectName(QString::fromLatin1(entry.objectName));
        this->*entry.member = button;
        layout->addWidget(button);
    }
}

void Tmainfrm::connectEditor() {
    connect(gridact->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { gridactAfterSelection(); });
    for (int i = 0; i < static_cast<int>(flagItems.size()); ++i) {
        connect(flagItems[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
                [this, i] { CheckGroupFlagsItemClick(i); });
    }
    connect(SpinEditCMDLstNo, &QSpinBox::valueChanged, this, [this](int value) {
        WaitCursor busy;
        commands_.listNumberChanged(value);
    });
    connect(commandModel_, &CommandTableModel::edited, this, [this] {
        commands_.unflashedChanges = true;
        updateGUI();
    });
    connect(stringModel_, &StringTableModel::edited, this,
            [this] { commands_.unflashedChanges = true; });
    connect(stringModel_, &StringTableModel::refused, LabelStatus, &QLabel::setText);
}

void Tmainfrm::connectButtons() {
    const auto busy = [this](void (MainCommands::*step)()) {
        return [this, step] {
            WaitCursor wait;
            (commands_.*step)();
        };
    };
    connect(ButtonLoadFromBtn, &QPushButton::clicked, this, busy(&MainCommands::loadFromBtn));
    connect(ButtonSaveToDevMem, &QPushButton::clicked, this, busy(&MainCommands::saveToDevMem));
    connect(ButtonWriteToBtnFlash, &QPushButton::clicked, this,
            busy(&MainCommands::writeToBtnFlash));
    connect(ButtonFactory, &QPushButton::clicked, this, busy(&MainCommands::factorySettings));
    connect(ButtonClearList, &QPushButton::clicked, this,
            [this] { commands_.clearList(currentList()); });
    connect(ButtonSaveToFile, &QPushButton::clicked, this, [this] { ButtonSaveToFileClick(); });
    connect(ButtonLoadfromfile, &QPushButton::clicked, this, [this] { ButtonLoadfromfileClick(); });
    connect(ButtonShowSerialCMDs, &QPushButton::clicked, this,
            [this] { ButtonShowSerialCMDsClick(); });
    connect(ButtonPins, &QPushButton::clicked, this, [this] {
        pinsWindow_->show();
        pinsWindow_->raise();
        pinsWindow_->setFocus();
    });
    connect(ButtonShowSerTerm, &QPushButton::clicked, this, [this] {
        showAndRaise(terminalWindow_);
        effects_.pollingEnabled = true;
    });
    connect(ButtonKeyProbTables, &QPushButton::clicked, this,
            [this] { showAndRaise(keyProbingWindow_); });
}

void Tmainfrm::setPinsWindow(QWidget* window, std::function<void()> pinsToGrid) {
    pinsWindow_ = window;
    pinsToGrid_ = std::move(pinsToGrid);
    ButtonPins->setEnabled(window != nullptr);
}

void Tmainfrm::setTerminalWindow(QWidget* window) {
    terminalWindow_ = window;
    ButtonShowSerTerm->setEnabled(window != nullptr);
}

void Tmainfrm::setKeyProbingWindow(QWidget* window) {
    keyProbingWindow_ = window;
    ButtonKeyProbTables->setEnabled(window != nullptr);
}

int Tmainfrm::currentList() const {
    return SpinEditCMDLstNo->value();
}

void Tmainfrm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (firstActivation_) {
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
}

void Tmainfrm::FormActivate() {
    if (!firstActivation_) {
        return;
    }
    firstActivation_ = false;
    if (connectWindow_ == nullptr) {
        return;
    }
    hide();
    connectWindow_->show();
    QApplication::processEvents();
    connectWindow_->raise();
    connectWindow_->activateWindow();
    QApplication::processEvents();
}

void Tmainfrm::FirstTimeUpdate() {
    WaitCursor busy;
    commands_.firstTimeUpdate(currentList());
}

void Tmainfrm::closeEvent(QCloseEvent* event) {
    WaitCursor busy;
    if (commands_.closeQuery()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Tmainfrm::updateGUI() {
    logger().logFmt(LogLevel::INFO, "updating GUI: action_count_used=%d  strLst_Count_used=%d",
                    config_.ACTION_COUNT, config_.strLst_Count);
    try {
        const QModelIndex current = gridact->currentIndex();
        commandModel_->setCurrentList(currentList());
        stringModel_->refresh();
        if (current.isValid() && current.row() < commandModel_->rowCount()) {
            gridact->selectionModel()->setCurrentIndex(
                commandModel_->index(current.row(), current.column()),
                QItemSelectionModel::ClearAndSelect);
        }
        updateFlags();
    } catch (const std::exception& e) {
        logger().logFmt(LogLevel::ERROR, "UPDATE GUI EXCEPTION: %s", e.what());
    }
}

void Tmainfrm::pinsToGrid() {
    if (pinsToGrid_) {
        pinsToGrid_();
    }
}

void Tmainfrm::listCountChanged(int count) {
    SpinEditCMDLstNo->setMaximum(count < 2 ? 0 : count - 1);
}

Action* Tmainfrm::currentDataCell(int& dataIndex) const {
    const QModelIndex cell = gridact->currentIndex();
    if (!cell.isValid() || !CommandTableModel::isDataColumn(cell.column())) {
        return nullptr;
    }
    dataIndex = cell.column() - CommandTableModel::Data1Column;
    return &config_.lists[static_cast<std::size_t>(commandModel_->currentList())]
                         [static_cast<std::size_t>(cell.row())];
}

void Tmainfrm::updateFlags() {
    int dataIndex = 0;
    const Action* action = currentDataCell(dataIndex);
    if (action == nullptr) {
        return;
    }
    const FlagsView view = flagsForWord(*action, dataIndex);
    CheckGroupFlags->setEnabled(view.enabled);
    if (!view.enabled) {
        return;
    }
    for (std::size_t i = 0; i < flagItems.size(); ++i) {
        flagItems[i]->setChecked(view.ticked[i]);
    }
}

void Tmainfrm::gridactAfterSelection() {
    updateFlags();
}

void Tmainfrm::CheckGroupFlagsItemClick(int item) {
    int dataIndex = 0;
    Action* action = currentDataCell(dataIndex);
    if (action == nullptr) {
        return;
    }
    auto& word = action->data[static_cast<std::size_t>(dataIndex)];
    word = withFlag(word, item, flagItems[static_cast<std::size_t>(item)]->isChecked());
    commands_.unflashedChanges = true;
    updateGUI();
}

void Tmainfrm::ButtonSaveToFileClick() {
    saveConfigToFileFlow(config_, effects_, userTemplatesFolder());
}

void Tmainfrm::ButtonLoadfromfileClick() {
    loadConfigFromFileFlow(config_, effects_, templatesFolder(exeDir_));
}

void Tmainfrm::ButtonShowSerialCMDsClick() {
    if (listingWindow_ == nullptr) {
        return;
    }
    listingWindow_->appendListing(ConfigToSerialCmds(config_));
    showAndRaise(listingWindow_);
}

void Tmainfrm::showLogLine(LogLevel level, std::string_view line) {
    if (MemoLog == nullptr) {
        return;
    }
    std::string text(logLevelName(level));
    text += ": ";
    text += line;
    MemoLog->appendPlainText(toQString(text));
}
