/*
 * Drives the editor's main window with real mouse clicks and key presses along a random walk, and
 * compares it with a WalkModel after every step. walkEditor draws each step from nextWalkStep with
 * a seeded generator, performs it through WalkDriver and applies it to the model. It then asks
 * mismatch whether the configuration, shown list, current cell, open cell editor and Undo state
 * agree. A Qt warning or error logged during the walk also counts as a mismatch. The first
 * disagreement ends the walk with a report naming the seed, the failing step and every step done.
 */
#include "walk_driver.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <fmt/format.h>

#include <vector>

#include "config/command_types.h"
#include "editor/config_diff.h"
#include "editor/qt/command_table_model.h"
#include "key_events.h"
#include "logging/qt/qt_text.h"
#include "walk_rules.h"

namespace {

template <typename T>
T* child(const QWidget& window, const char* name) {
    // findChild searches all descendants and returns null when no child has that name and type.
    return window.findChild<T*>(QString::fromLatin1(name));
}

// Commands of every kind in list 1, other lists empty: the walk starts from a device's read.
ButtonConfig walkStart() {
    ButtonConfig config;
    config.ACTLIST_COUNT = 4;
    config.ACTION_COUNT = 8;
    config.strLst_Count = 4;
    // Only list 1 is filled. Its type-string command refers to string 1, set below together with
    // string 0.
    config.lists[1][0] = Action{CMD_KEYBOARD, {0x2000, 0x4004, 0x8000}};
    config.lists[1][1] = Action{CMD_DELAY_MS, {100, 0, 0}};
    config.lists[1][2] = Action{CMD_TYPE_STRING, {1, 0, 0}};
    config.lists[1][3] = Action{CMD_KEYBOARD, {0x4005, 0, 0}};
    config.strings[0] = "first";
    config.strings[1] = "second";
    return config;
}

std::string where(int row, int column) {
    // Gives every mismatch message the same wording for a grid cell.
    return fmt::format("command {} column {}", row, column);
}

// The steps that are one key.
struct StepKey {
    WalkAction action;
    int key;
    Qt::KeyboardModifiers modifiers;
};
// perform looks a step up in this table first and sends a match as one key to the focused widget.
const StepKey stepKeys[] = {
    {WalkAction::Enter, Qt::Key_Return, Qt::NoModifier},
    {WalkAction::Tab, Qt::Key_Tab, Qt::NoModifier},
    {WalkAction::Backtab, Qt::Key_Backtab, Qt::ShiftModifier},
    {WalkAction::Escape, Qt::Key_Escape, Qt::NoModifier},
    {WalkAction::Undo, Qt::Key_Z, Qt::ControlModifier},
    {WalkAction::Redo, Qt::Key_Y, Qt::ControlModifier},
};
// An Arrow step's a indexes this table, so a must lie in 0..3.
const int arrowKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};

}  // namespace

WalkDriver::WalkDriver(const ButtonConfig& start)
    : host_(world_.mainWindow->commands(), world_.state.editor),
      keys_(std::make_unique<TFormKeyTbls>(host_)),
      grid_(child<QTableView>(*world_.mainWindow, "gridact")),
      strings_(child<QTableView>(*world_.mainWindow, "gridStr")),
      listBox_(child<QSpinBox>(*world_.mainWindow, "SpinEditCMDLstNo")) {
    // Restarting the editor from start makes the windows and the model begin from the same
    // configuration. The spin box is then put on list 1, where walkStart placed the commands.
    world_.state.editor.restart([&start](ButtonConfig& config) { config = start; });
    world_.mainWindow->show();
    listBox_->setValue(1);
    activateMain();
}

WalkDriver::~WalkDriver() {
    // The key-table window is destroyed at the start of the destructor, before any other member.
    keys_.reset();
}

void WalkDriver::activateMain() {
    // Activation happens only when needed; processing events lets focus settle before the next
    // input.
    if (QApplication::activeWindow() != world_.mainWindow.get()) {
        QApplication::setActiveWindow(world_.mainWindow.get());
        QCoreApplication::processEvents();
    }
}

// A click lands on whatever is drawn there: an open cell editor covers its cell.
void WalkDriver::click(QAbstractItemView& view, const QModelIndex& index) {
    activateMain();
    view.scrollTo(index);
    // The cell's centre in viewport coordinates; childAt finds an editor covering it, otherwise
    // the viewport itself takes the click.
    const QPoint point = view.visualRect(index).center();
    QWidget* target = view.viewport()->childAt(point);
    if (target == nullptr) {
        target = view.viewport();
    }
    // Into an open editor the user clicks behind the text, to go on typing.
    const QPoint at = qobject_cast<QLineEdit*>(target) != nullptr
                          ? QPoint(target->width() - 2, target->height() / 2)
                          : target->mapFrom(view.viewport(), point);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

void WalkDriver::press(int key, Qt::KeyboardModifiers modifiers) {
    // Keys go to whatever has focus, so their effect depends on earlier steps. Processing events
    // lets the views react before the next input.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();
}

void WalkDriver::typeText(const std::string& text) {
    for (const char c : text) {
        // One key click per character, with events processed between characters as a typist's
        // would be.
        QTest::keyClick(QApplication::focusWidget(), c);
        QCoreApplication::processEvents();
    }
}

// Ctrl+A selects the spin box's old number so the typed one replaces it, and Return commits it.
void WalkDriver::switchList(int list) {
    activateMain();
    auto* line = listBox_->findChild<QLineEdit*>();
    QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
    press(Qt::Key_A, Qt::ControlModifier);
    typeText(std::to_string(list));
    press(Qt::Key_Return);
}

// The click makes the string cell in column 0 current, F2 opens its editor, Ctrl+A selects the old
// text so typing replaces it, and Return commits.
void WalkDriver::editString(int row, const std::string& text) {
    click(*strings_, strings_->model()->index(row, 0));
    press(Qt::Key_F2);
    press(Qt::Key_A, Qt::ControlModifier);
    typeText(text);
    press(Qt::Key_Return);
}

// Makes the key-table window active, then presses left Ctrl and A on it and releases them in
// reverse order before clicking ButtonCopyMain. The final processEvents lets the click be handled
// before mismatch runs.
void WalkDriver::copyKeys() {
    keys_->show();
    QApplication::setActiveWindow(keys_.get());
    QCoreApplication::processEvents();
    pressKey(*keys_, EVDEV_LEFTCTRL);
    pressKey(*keys_, EVDEV_A);
    releaseKey(*keys_, EVDEV_A);
    releaseKey(*keys_, EVDEV_LEFTCTRL);
    auto* copy = child<QPushButton>(*keys_, "ButtonCopyMain");
    QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
    QCoreApplication::processEvents();
}

// For the switch actions, a and b (or text) carry the row, column, list or string index. Any other
// action does nothing.
void WalkDriver::perform(const WalkStep& step) {
    for (const StepKey& key : stepKeys) {
        if (key.action == step.action) {
            press(key.key, key.modifiers);
            return;
        }
    }
    switch (step.action) {
        case WalkAction::ClickCell:
            click(*grid_, grid_->model()->index(step.a, step.b));
            break;
        case WalkAction::Arrow:
            press(arrowKeys[step.a]);
            break;
        case WalkAction::TypeWord:
            typeText(step.text);
            break;
        case WalkAction::SwitchList:
            switchList(step.a);
            break;
        case WalkAction::EditString:
            editString(step.a, step.text);
            break;
        case WalkAction::CopyKeys:
            copyKeys();
            break;
        default:
            break;
    }
}

QWidget* WalkDriver::openEditor() const {
    // The first visible direct child of the grid's viewport is taken as the open cell editor; the
    // result is null if there is none.
    for (auto* widget : grid_->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

std::optional<std::string> WalkDriver::editorMismatch(const WalkModel& model) const {
    QWidget* editor = openEditor();
    // When the model expects no editor, agreement means none is open.
    if (!model.editor) {
        return editor == nullptr ? std::nullopt
                                 : std::optional<std::string>("a cell editor is open");
    }
    if (editor == nullptr) {
        return fmt::format("no cell editor is open; expected one with '{}'", model.editor->text);
    }
    // An expected editor relies on the model also holding a current row, since *model.row is read
    // here.
    const QRect cell = grid_->visualRect(grid_->model()->index(*model.row, model.column));
    // A cell editor grows to the right with its text; it starts in its cell.
    if (!cell.contains(QPoint(editor->x() + 2, editor->geometry().center().y()))) {
        return fmt::format("the editor is not over {}", where(*model.row, model.column));
    }
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // Texts are compared through walkCommandType, so any two spellings of the same command
        // type agree.
        const auto shown = walkCommandType(toStdString(box->currentText()));
        return shown == walkCommandType(model.editor->text)
                   ? std::nullopt
                   : std::optional<std::string>(
                         fmt::format("the type editor holds '{}', expected '{}'",
                                     toStdString(box->currentText()), model.editor->text));
    }
    // Any other editor is compared as plain text, character for character.
    const std::string text = toStdString(qobject_cast<QLineEdit*>(editor)->text());
    if (text != model.editor->text) {
        return fmt::format("the editor holds '{}', expected '{}'", text, model.editor->text);
    }
    return std::nullopt;
}

// Runs its checks in a fixed order and returns the first difference: configuration, shown list,
// current cell and its selection, open editor, then Undo. The configuration message summarises
// configChanges from the expected to the actual configuration.
std::optional<std::string> WalkDriver::mismatch(const WalkModel& model) const {
    const ButtonConfig& actual = world_.state.editor.config();
    if (actual != model.config) {
        return "the configuration differs from the expected one: " +
               changesSummary(configChanges(model.config, actual));
    }
    if (listBox_->value() != model.list) {
        return fmt::format("list {} is shown, expected {}", listBox_->value(), model.list);
    }
    // Cell checks apply only while the model expects a current row.
    if (model.row) {
        const QModelIndex current = grid_->currentIndex();
        if (current.row() != *model.row || current.column() != model.column) {
            return fmt::format("the current cell is {}, expected {}",
                               where(current.row(), current.column()),
                               where(*model.row, model.column));
        }
        const QModelIndexList selected = grid_->selectionModel()->selectedIndexes();
        // The selection must be exactly the current cell; anything more is reported with its size.
        if (selected != QModelIndexList{current}) {
            return fmt::format("{} cells are highlighted, not only the current one",
                               selected.size());
        }
    }
    if (auto wrong = editorMismatch(model)) {
        return wrong;
    }
    const bool canUndo = child<QAction>(*world_.mainWindow, "ActionUndo")->isEnabled();
    // Undo must be enabled exactly when the model holds undo steps.
    if (canUndo != !model.undo.empty()) {
        return fmt::format("Undo is {}", canUndo ? "enabled" : "disabled");
    }
    return std::nullopt;
}

namespace {
// Qt's warnings during a step are mismatches too: they tell of editors and views out of step.
std::vector<std::string>& qtWarnings() {
    // A function-local static, so recordWarning, which is a plain function pointer, can reach it.
    static std::vector<std::string> warnings;
    return warnings;
}

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Warning, critical and fatal messages are kept; debug and info messages are ignored.
    if (type != QtDebugMsg && type != QtInfoMsg) {
        qtWarnings().push_back(toStdString(text));
    }
}

class WarningRecorder {
  public:
    // Installs the recording handler for the recorder's lifetime and restores the previous one
    // when destroyed. The list is cleared so that warnings from an earlier walk do not count.
    // Copying is deleted so the old handler is restored only once.
    WarningRecorder() : previous_(qInstallMessageHandler(&recordWarning)) { qtWarnings().clear(); }
    ~WarningRecorder() { qInstallMessageHandler(previous_); }
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

  private:
    QtMessageHandler previous_;
};
}  // namespace

std::optional<std::string> walkEditor(unsigned seed, int steps) {
    // Declared first, so it outlives the driver and restores the old handler only after the
    // windows are gone.
    const WarningRecorder warnings;
    const ButtonConfig start = walkStart();
    WalkDriver driver(start);
    WalkModel model(start);
    // The same seed gives the same random sequence, so a reported seed replays its walk.
    std::mt19937 random(seed);
    std::vector<std::string> done;
    for (int i = 0; i < steps; ++i) {
        const WalkStep step = nextWalkStep(random, model);
        // Each step is described before it is performed, so the report includes the step that went
        // wrong.
        done.push_back(describe(step));
        driver.perform(step);
        model.apply(step);
        auto wrong = driver.mismatch(model);
        // Warnings are not cleared between steps. A warning fails a step only when the state
        // itself agrees, and the earliest one is quoted.
        if (!wrong && !qtWarnings().empty()) {
            wrong = "Qt warned: " + qtWarnings().front();
        }
        if (wrong) {
            // i is the zero-based index of the failing step, which is also the last line of the
            // step list below.
            std::string report =
                fmt::format("seed {}: after step {}: {}\nsteps:\n", seed, i, *wrong);
            for (const auto& line : done) {
                report += "  " + line + "\n";
            }
            return report;
        }
    }
    return std::nullopt;
}
