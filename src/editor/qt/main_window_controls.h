#pragma once

#include <array>

class CommandGridView;
class CommandTableModel;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenuBar;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableView;
class QWidget;
class StringTableModel;

// The size the main window opens at; a larger font may make it open larger.
inline constexpr int mainWindowOpeningWidth = 1200;
inline constexpr int mainWindowOpeningHeight = 800;

// The main window's controls, named as users and the log know them.
struct MainWindowControls {
    QLabel* LabelStatus = nullptr;
    QLabel* Label1 = nullptr;
    QSpinBox* SpinEditCMDLstNo = nullptr;
    QPushButton* ButtonClearList = nullptr;
    CommandGridView* gridact = nullptr;
    QGroupBox* CheckGroupFlags = nullptr;
    std::array<QCheckBox*, 3> flagItems{};
    QTableView* gridStr = nullptr;
    QPushButton* ButtonLoadfromfile = nullptr;
    QPushButton* ButtonSaveToFile = nullptr;
    QPushButton* ButtonShowSerialCMDs = nullptr;
    QPushButton* ButtonLoadFromBtn = nullptr;
    QPushButton* ButtonSaveToDevMem = nullptr;
    QPushButton* ButtonWriteToBtnFlash = nullptr;
    QPushButton* ButtonKeyProbTables = nullptr;
    QPushButton* ButtonPins = nullptr;
    QPushButton* ButtonFactory = nullptr;
    QPushButton* ButtonShowSerTerm = nullptr;
    QPushButton* ButtonReconnect = nullptr;
    QPushButton* ButtonBackups = nullptr;
    QPlainTextEdit* MemoLog = nullptr;
    QComboBox* LogLevelChoice = nullptr;
    QAction* ActionUndo = nullptr;
    QAction* ActionRedo = nullptr;
    QAction* ActionShowChanges = nullptr;
    // Help > Language: one checkable action per language, its data the language's code (empty:
    // the system's).
    QMenu* LanguageMenu = nullptr;
    // The commands, the strings and the log share the window's height through it.
    QSplitter* MainSplitter = nullptr;
    QMenu* MenuRecentFiles = nullptr;
    QMenu* MenuDevice = nullptr;
    QAction* ActionQuit = nullptr;
    QAction* ActionManual = nullptr;
    QAction* ActionAbout = nullptr;
};

// Builds the controls into `window` and lays them out; the grids show the given models.
MainWindowControls buildMainWindowControls(QWidget* window, CommandTableModel* commands,
                                           StringTableModel* strings);

// The window's menus: every operation of its buttons, the history, the manual and About.
QMenuBar* buildMainWindowMenus(MainWindowControls& c, QWidget* window);
