#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

#include "config/button_config.h"
#include "editor/qt/command_grid_view.h"
#include "editor/qt/command_table_model.h"
#include "editor/qt/main_window_controls.h"
#include "editor/qt/string_info_bar.h"
#include "editor/qt/string_table_model.h"
#include "editor/qt/type_pick_delegate.h"
#include "logging/log_pane_lines.h"
#include "logging/qt/text_color.h"

namespace {
constexpr int minimumClientWidth = 842;
constexpr int minimumClientHeight = 486;
constexpr int typeColumnWidth = 120;
constexpr int dataColumnWidth = 85;
constexpr int stringColumnWidth = 800;
constexpr int buttonRowColumns = 3;

// Rows as high as their text needs, so that a whole list of commands fits the window.
void compactRows(QTableView* grid) {
    const int height = grid->fontMetrics().height() + 8;
    grid->verticalHeader()->setMinimumSectionSize(height);
    grid->verticalHeader()->setDefaultSectionSize(height);
}

constexpr std::array<const char*, 3> flagCaptions = {
    QT_TRANSLATE_NOOP("MainWindow", "0x2000 Keyboard CTRL flag"),
    QT_TRANSLATE_NOOP("MainWindow", "0x4000 Keyboard RAW flag"),
    QT_TRANSLATE_NOOP("MainWindow", "0x8000 Keyboard RELEASE flag")};

struct ButtonEntry {
    QPushButton* MainWindowControls::*member;
    const char* objectName;
    // Its "&" marks the letter that Alt+letter presses the button with: each is another.
    const char* caption;
    const char* toolTip;
};

QString translated(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

constexpr ButtonEntry rowButtons[] = {
    {&MainWindowControls::ButtonLoadfromfile, "ButtonLoadfromfile",
     QT_TRANSLATE_NOOP("MainWindow", "&Load QTB file"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Load QTB file: import a configuration file into the editor, section by section; nothing "
         "is sent to the device")},
    {&MainWindowControls::ButtonSaveToFile, "ButtonSaveToFile",
     QT_TRANSLATE_NOOP("MainWindow", "&Save QTB file"),
     QT_TRANSLATE_NOOP("MainWindow", "Save QTB file: save the editor's configuration to a file")},
    {&MainWindowControls::ButtonShowSerialCMDs, "ButtonShowSerialCMDs",
     QT_TRANSLATE_NOOP("MainWindow", "Show serial c&mds"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Show serial cmds: list the text commands that would set up this configuration")},
    {&MainWindowControls::ButtonLoadFromBtn, "ButtonLoadFromBtn",
     QT_TRANSLATE_NOOP("MainWindow", "Load from &btn mem"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Load from btn mem: read the configuration from the device's working memory (\"o;\")")},
    {&MainWindowControls::ButtonSaveToDevMem, "ButtonSaveToDevMem",
     QT_TRANSLATE_NOOP("MainWindow", "Save to btn mem/&test"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Save to btn mem/test: write the configuration into the device's working memory to try it "
         "(\"i;\" and the configuration); lost when the device is unplugged")},
    {&MainWindowControls::ButtonWriteToBtnFlash, "ButtonWriteToBtnFlash",
     QT_TRANSLATE_NOOP("MainWindow", "Sa&ve to btn flash"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Save to btn flash: write to the device, read back, then store permanently (\"s;\")")},
};

constexpr ButtonEntry columnButtons[] = {
    {&MainWindowControls::ButtonKeyProbTables, "ButtonKeyProbTables",
     QT_TRANSLATE_NOOP("MainWindow", "&Key probing and tables"),
     QT_TRANSLATE_NOOP("MainWindow",
                       "Key probing and tables: show the codes of the keys you press and copy them "
                       "into the grid")},
    {&MainWindowControls::ButtonPins, "ButtonPins",
     QT_TRANSLATE_NOOP("MainWindow", "&Pin configuration"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Pin configuration: edit the physical pins and the polling interval; each change is "
         "written to the device's working memory")},
    {&MainWindowControls::ButtonFactory, "ButtonFactory",
     QT_TRANSLATE_NOOP("MainWindow", "Fact&ory settings"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Factory settings: set the device back to its factory configuration (\"factory;\"), then "
         "read it")},
    {&MainWindowControls::ButtonShowSerTerm, "ButtonShowSerTerm",
     QT_TRANSLATE_NOOP("MainWindow", "Show serial te&rminal"),
     QT_TRANSLATE_NOOP("MainWindow", "Show serial terminal: talk to the device directly")},
    {&MainWindowControls::ButtonReconnect, "ButtonReconnect",
     QT_TRANSLATE_NOOP("MainWindow", "Re&connect"),
     QT_TRANSLATE_NOOP("MainWindow", "Reconnect: search for the device again and read it")},
    {&MainWindowControls::ButtonBackups, "ButtonBackups",
     QT_TRANSLATE_NOOP("MainWindow", "B&ackups"),
     QT_TRANSLATE_NOOP(
         "MainWindow",
         "Backups: what the device held before each write, flash or reset; compare one with the "
         "editor or load it")},
};

void addButtons(MainWindowControls& c, std::span<const ButtonEntry> entries, QWidget* parent) {
    for (const ButtonEntry& entry : entries) {
        auto* button = new QPushButton(translated(entry.caption), parent);
        button->setObjectName(QString::fromLatin1(entry.objectName));
        button->setToolTip(translated(entry.toolTip));
        // A caption is never cut: the layout may not squeeze a button below its text.
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        c.*entry.member = button;
    }
}

QWidget* buildButtonRow(MainWindowControls& c, QWidget* parent) {
    auto* row = new QWidget(parent);
    addButtons(c, rowButtons, row);
    auto* layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    int i = 0;
    for (const ButtonEntry& entry : rowButtons) {
        layout->addWidget(c.*entry.member, i / buttonRowColumns, i % buttonRowColumns);
        ++i;
    }
    return row;
}

QWidget* buildRightColumn(MainWindowControls& c, QWidget* parent) {
    auto* column = new QWidget(parent);
    addButtons(c, columnButtons, column);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    for (const ButtonEntry& entry : columnButtons) {
        layout->addWidget(c.*entry.member);
    }
    // Present before their windows exist; enabled when a window is set.
    for (QPushButton* b :
         {c.ButtonKeyProbTables, c.ButtonPins, c.ButtonShowSerTerm, c.ButtonReconnect}) {
        b->setEnabled(false);
    }
    return column;
}

QLayout* buildListRow(MainWindowControls& c, QWidget* parent) {
    c.Label1 =
        new QLabel(translated(QT_TRANSLATE_NOOP("MainWindow", "Command list &number: ")), parent);
    c.SpinEditCMDLstNo = new QSpinBox(parent);
    c.SpinEditCMDLstNo->setObjectName(QStringLiteral("SpinEditCMDLstNo"));
    c.SpinEditCMDLstNo->setRange(0, ACTLIST_COUNT_MAX - 1);
    c.SpinEditCMDLstNo->setValue(1);
    // A typed number is taken on Enter or when the box is left, not digit by digit.
    c.SpinEditCMDLstNo->setKeyboardTracking(false);
    c.Label1->setBuddy(c.SpinEditCMDLstNo);
    c.ButtonClearList =
        new QPushButton(translated(QT_TRANSLATE_NOOP("MainWindow", "Clear command l&ist")), parent);
    c.ButtonClearList->setObjectName(QStringLiteral("ButtonClearList"));
    c.ButtonClearList->setToolTip(translated(QT_TRANSLATE_NOOP(
        "MainWindow",
        "Clear command list: empty the list shown, in the editor only (undo brings it back)")));
    auto* row = new QHBoxLayout;
    row->addWidget(c.Label1);
    row->addWidget(c.SpinEditCMDLstNo);
    row->addWidget(c.ButtonClearList);
    row->addStretch(1);
    return row;
}

QGroupBox* buildFlagsGroup(MainWindowControls& c, QWidget* parent) {
    c.CheckGroupFlags =
        new QGroupBox(translated(QT_TRANSLATE_NOOP("MainWindow", "Binary flags")), parent);
    c.CheckGroupFlags->setObjectName(QStringLiteral("CheckGroupFlags"));
    auto* layout = new QHBoxLayout(c.CheckGroupFlags);
    for (std::size_t i = 0; i < c.flagItems.size(); ++i) {
        c.flagItems[i] = new QCheckBox(translated(flagCaptions[i]), c.CheckGroupFlags);
        c.flagItems[i]->setObjectName(QStringLiteral("flagItem%1").arg(i));
        layout->addWidget(c.flagItems[i]);
    }
    layout->addStretch(1);
    return c.CheckGroupFlags;
}

QTableView* buildCommandGrid(MainWindowControls& c, QWidget* parent, CommandTableModel* model) {
    auto* grid = new CommandGridView(parent);
    c.gridact = grid;
    grid->setObjectName(QStringLiteral("gridact"));
    grid->setModel(model);
    compactRows(grid);
    grid->setItemDelegateForColumn(CommandTableModel::TypeColumn, new TypePickDelegate(grid));
    grid->setColumnWidth(CommandTableModel::TypeColumn, typeColumnWidth);
    // Wide enough for the widest word, '0xFFFF (65535)', in the font the system gives us.
    const int dataWidth =
        std::max(dataColumnWidth,
                 grid->fontMetrics().horizontalAdvance(QStringLiteral("0xFFFF (65535)")) + 12);
    for (int col = CommandTableModel::Data1Column; col <= CommandTableModel::Data3Column; ++col) {
        grid->setColumnWidth(col, dataWidth);
    }
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setWordWrap(false);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    return grid;
}

QTableView* buildStringGrid(MainWindowControls& c, QWidget* parent, StringTableModel* model) {
    c.gridStr = new LeavableTableView(parent);
    c.gridStr->setObjectName(QStringLiteral("gridStr"));
    c.gridStr->setModel(model);
    compactRows(c.gridStr);
    c.gridStr->setSelectionBehavior(QAbstractItemView::SelectRows);
    c.gridStr->setColumnWidth(0, stringColumnWidth);
    c.gridStr->horizontalHeader()->setStretchLastSection(true);
    return c.gridStr;
}

// The commands with the controls that act on them; the right column stands beside them.
QWidget* buildCommandsPane(MainWindowControls& c, QWidget* window, CommandTableModel* commands) {
    auto* pane = new QWidget(window);
    auto* editor = new QVBoxLayout;
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addLayout(buildListRow(c, pane));
    editor->addWidget(buildCommandGrid(c, pane, commands), 1);
    editor->addWidget(buildFlagsGroup(c, pane));
    editor->addWidget(buildButtonRow(c, pane));
    auto* layout = new QHBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(editor, 1);
    layout->addWidget(buildRightColumn(c, pane));
    return pane;
}

QWidget* buildStringsPane(MainWindowControls& c, QWidget* window, StringTableModel* strings) {
    auto* pane = new QWidget(window);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildStringGrid(c, pane, strings), 1);
    layout->addWidget(new StringInfoBar(c.gridStr, pane));
    return pane;
}

QLabel* buildStatusLabel(QWidget* window) {
    auto* label = new QLabel(translated(QT_TRANSLATE_NOOP("MainWindow", "Status:")), window);
    label->setObjectName(QStringLiteral("LabelStatus"));
    label->setWordWrap(true);
    setTextColor(*label, Qt::red);
    label->setMinimumHeight(2 * label->fontMetrics().lineSpacing() + 4);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
// What the log pane shows; the log file keeps every line whatever is chosen here.
QWidget* buildLogPane(MainWindowControls& c, QWidget* window) {
    auto* pane = new QWidget(window);
    c.LogLevelChoice = new QComboBox(pane);
    c.LogLevelChoice->setObjectName(QStringLiteral("LogLevelChoice"));
    for (const LogPaneChoice& choice : logPaneChoices) {
        c.LogLevelChoice->addItem(QCoreApplication::translate("LogPane", choice.caption));
    }
    c.LogLevelChoice->setCurrentIndex(static_cast<int>(logPaneChoices.size()) - 1);
    c.LogLevelChoice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c.LogLevelChoice->setToolTip(translated(QT_TRANSLATE_NOOP(
        "MainWindow", "Which lines the log below shows; the log file keeps them all")));
    auto* label = new QLabel(translated(QT_TRANSLATE_NOOP("MainWindow", "Lo&g shows:")), pane);
    label->setBuddy(c.LogLevelChoice);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(c.LogLevelChoice);
    row->addStretch(1);
    // Made last: it is the last stop of Tab.
    c.MemoLog = new QPlainTextEdit(pane);
    c.MemoLog->setObjectName(QStringLiteral("MemoLog"));
    c.MemoLog->setReadOnly(true);
    c.MemoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    c.MemoLog->setMinimumHeight(2 * c.MemoLog->fontMetrics().lineSpacing());
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(c.MemoLog, 1);
    return pane;
}

QSplitter* buildSplitter(MainWindowControls& c, QWidget* window, CommandTableModel* commands,
                         StringTableModel* strings) {
    c.MainSplitter = new QSplitter(Qt::Vertical, window);
    c.MainSplitter->setObjectName(QStringLiteral("MainSplitter"));
    c.MainSplitter->setChildrenCollapsible(false);
    // Made in reading order, which is the order Tab goes through them.
    c.MainSplitter->addWidget(buildCommandsPane(c, c.MainSplitter, commands));
    c.MainSplitter->addWidget(buildStringsPane(c, c.MainSplitter, strings));
    c.MainSplitter->addWidget(buildLogPane(c, c.MainSplitter));
    // A larger window is for more commands first.
    c.MainSplitter->setStretchFactor(0, 2);
    c.MainSplitter->setStretchFactor(1, 1);
    c.MainSplitter->setStretchFactor(2, 1);
    return c.MainSplitter;
}
}  // namespace

MainWindowControls buildMainWindowControls(QWidget* window, CommandTableModel* commands,
                                           StringTableModel* strings) {
    MainWindowControls c;
    c.LabelStatus = buildStatusLabel(window);
    QSplitter* splitter = buildSplitter(c, window, commands, strings);
    auto* layout = new QVBoxLayout(window);
    layout->setMenuBar(buildMainWindowMenus(c, window));
    layout->addWidget(c.LabelStatus);
    layout->addWidget(splitter, 1);

    // Larger fonts need more room than the designed minimum; captions must stay whole.
    window->setMinimumSize(
        layout->totalMinimumSize().expandedTo(QSize(minimumClientWidth, minimumClientHeight)));
    // At the opening size the grid shows a full list, which a larger font makes taller.
    const QSize fullList(0, c.gridact->sizeHint().height() - c.gridact->minimumSizeHint().height());
    QSize opening = (window->minimumSize() + fullList)
                        .expandedTo(QSize(mainWindowOpeningWidth, mainWindowOpeningHeight));
    // The window's frame and title come on top of its size; all of it must fit the screen.
    const QSize frame(0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
    opening = opening.boundedTo(window->screen()->availableGeometry().size() - frame);
    window->resize(opening.expandedTo(window->minimumSize()));
    return c;
}
