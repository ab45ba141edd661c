/*
 * Runs the key probing window: it takes key events from the process-wide keyboard hook, lets gate_
 * decide for each whether it belongs to the capture, and shows the held keys in MemoKeys and on
 * the drawn keyboard. The constructor builds the controls before FormCreate wires the hook
 * callback and event filters to them. FormShow starts the hook and clears the capture.
 * FormActivate and FormDeactivate switch the hook's listening flag together with active_, while
 * followRecording keeps it on during a recording. Copying keys and choosing a layout change the
 * configuration through host_.changeConfig, and the lower area is a stack showing either the code
 * table or the recording panel.
 */
#include "keycodes/qt/key_probing_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "keycodes/key_probing_texts.h"
#include "keycodes/keyboard_layout_choice.h"
#include "keycodes/qt/code_table_view.h"
#include "keycodes/qt/keyboard_hook.h"
#include "keycodes/qt/keyboard_layout_row.h"
#include "keycodes/qt/recording_panel.h"
#include "keycodes/qt/table_choice_row.h"
#include "keycodes/record_texts.h"
#include "logging/qt/qt_text.h"
#include "logging/ui_text.h"

namespace {

// The minimum width equals the designed width, so the window cannot be narrowed below 827 pixels
// but can lose 83 pixels of height (528 to 445).
constexpr QSize designedSize(827, 528);
constexpr QSize minimumClientSize(827, 445);
// MemoKeys gets a fixed height that fits exactly this many lines of its font.
constexpr int memoLinesShown = 4;
constexpr int windowMargin = 8;
constexpr int rowSpacing = 6;

// Event types counted as user activity; each one aimed at a window refreshes the mouse position
// label.
bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

}  // namespace

TFormKeyTbls::TFormKeyTbls(KeyProbingHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName("FormKeyTbls");
    setWindowTitle(shownText(keyProbingCaption));
    // Closing the main window ends the program even while this one stays open.
    setAttribute(Qt::WA_QuitOnClose, false);
    buildControls();
    setMinimumSize(minimumClientSize);
    resize(designedSize);
    // FormCreate runs after buildControls because it fills and filters controls that must already
    // exist.
    FormCreate();
}

void TFormKeyTbls::FormCreate() {
    // The hook is one process-wide instance, and this window becomes its listener through onKey;
    // the destructor clears it again.
    keyboardHook().onKey = [this](TKeyboardHook& hook) { KeyboardHookEvent(hook); };
    ui_.MemoKeys->clear();
    ui_.tableChoice->showTable(0);
    // Shows table 0 and makes the code table the visible page of the stack.
    cbboxtableSelect(0);
    ui_.keyboard->showLayout(layoutComboIndex(host_.config().keyboardLayout));
    ui_.LabelMouse->clear();
    // The application-wide filter sees input to every window for the mouse label; the filter on
    // MemoKeys takes its keys before the text edit acts on them.
    qApp->installEventFilter(this);
    ui_.MemoKeys->installEventFilter(this);
    // A click on a control leaves the keys with the capture; Tab still reaches every control.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control != ui_.MemoKeys && control->focusPolicy() == Qt::StrongFocus) {
            control->setFocusPolicy(Qt::TabFocus);
        }
    }
}

TFormKeyTbls::~TFormKeyTbls() {
    TKeyboardHook& hook = keyboardHook();
    // Listening and the callback are switched off before the hook stops, so no late event calls
    // into a destroyed window; the hook itself is a static that outlives the window.
    hook.listening = false;
    hook.onKey = nullptr;
    hook.stopHook();
    // Releases a grab left over from a recording that was still running.
    releaseKeyboard();
}

void TFormKeyTbls::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(windowMargin, windowMargin, windowMargin, windowMargin);
    layout->setSpacing(rowSpacing);
    auto* LabelInfo = new QLabel(shownText(keyProbingInfoText), this);
    LabelInfo->setObjectName("LabelInfo");
    // Created here, before buildCodeTableArea, which puts it into the stack.
    ui_.infogrid = new CodeTableView(this);
    layout->addWidget(LabelInfo);
    layout->addLayout(buildKeysRow());
    // The keyboard row and the code table area split any extra height equally; the other rows keep
    // their natural height.
    layout->addWidget(buildKeyboardRow(), 1);
    layout->addWidget(buildTableChoiceRow());
    layout->addWidget(buildCodeTableArea(), 1);
}

// The code table, or in its place the recording and its commands while they are wanted.
QWidget* TFormKeyTbls::buildCodeTableArea() {
    ui_.tableArea = new QStackedWidget(this);
    ui_.tableArea->setObjectName("TableArea");
    // The code table is the stack's first page, so it is the page shown until something switches.
    ui_.tableArea->addWidget(ui_.infogrid);
    ui_.recordingPanel = new RecordingPanel(host_, ui_.tableArea);
    ui_.tableArea->addWidget(ui_.recordingPanel);
    // Starting or stopping a recording switches the keyboard grab and the hook's listening through
    // followRecording.
    connect(ui_.recordingPanel, &RecordingPanel::recordingChanged, this,
            [this](bool recording) { followRecording(recording); });
    connect(ui_.recordingPanel, &RecordingPanel::tablesWanted, this,
            [this] { ui_.tableArea->setCurrentWidget(ui_.infogrid); });
    return ui_.tableArea;
}

// The held keys, with the button that copies them and the mouse position beside them.
QLayout* TFormKeyTbls::buildKeysRow() {
    ui_.MemoKeys = new QPlainTextEdit(this);
    ui_.MemoKeys->setObjectName("MemoKeys");
    ui_.MemoKeys->setReadOnly(true);
    ui_.MemoKeys->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With a line spacing of 16 pixels this is 64; a frame of 1 and a document margin of 4 add 2 ×
    // 5 = 10, giving a fixed height of 74.
    const int textHeight = QFontMetrics(ui_.MemoKeys->font()).lineSpacing() * memoLinesShown;
    const int around = 2 * (ui_.MemoKeys->frameWidth() +
                            static_cast<int>(ui_.MemoKeys->document()->documentMargin()));
    ui_.MemoKeys->setFixedHeight(textHeight + around);
    auto* ButtonCopyMain = new QPushButton(shownText(copyKeysButtonText), this);
    ButtonCopyMain->setObjectName("ButtonCopyMain");
    connect(ButtonCopyMain, &QPushButton::clicked, this, [this] { ButtonCopyMainClick(); });
    ui_.LabelMouse = new QLabel(this);
    ui_.LabelMouse->setObjectName("LabelMouse");
    auto* side = new QVBoxLayout;
    side->addWidget(ButtonCopyMain);
    side->addWidget(ui_.LabelMouse);
    side->addStretch(1);
    auto* row = new QHBoxLayout;
    // The memo takes all spare width; the button and mouse label keep theirs.
    row->addWidget(ui_.MemoKeys, 1);
    row->addLayout(side);
    return row;
}

QWidget* TFormKeyTbls::buildKeyboardRow() {
    ui_.keyboard = new KeyboardLayoutRow(this);
    connect(ui_.keyboard, &KeyboardLayoutRow::layoutChosen, this,
            [this](int index) { ComboBoxKeybLayoutSelect(index); });
    return ui_.keyboard;
}

QWidget* TFormKeyTbls::buildTableChoiceRow() {
    ui_.tableChoice = new TableChoiceRow(this);
    connect(ui_.tableChoice, &TableChoiceRow::tableChosen, this,
            [this](int item) { cbboxtableSelect(item); });
    connect(ui_.tableChoice, &TableChoiceRow::recordClicked, this, [this] { ButtonRecordClick(); });
    connect(ui_.tableChoice, &TableChoiceRow::stopClicked, this, [this] { ButtonStopClick(); });
    connect(ui_.tableChoice, &TableChoiceRow::typeTextClicked, this,
            [this] { ButtonTypeTextClick(); });
    return ui_.tableChoice;
}

void TFormKeyTbls::KeyboardHookEvent(TKeyboardHook& hook) {
    // lastEvent is empty after stopHook, so a call then does nothing.
    if (!hook.lastEvent) {
        return;
    }
    const std::uint16_t word = scanCodeWord(*hook.lastEvent);
    const bool keyUp = hook.lastEvent->keyUp;
    // Pass ignores the key, Leave undoes a combination that turned out to be Ctrl+Tab, and only
    // Capture goes on below.
    switch (gate_.classify(word, keyUp, inCaptureArea())) {
        case KeyGate::Pass:
            return;
        case KeyGate::Leave:
            restoreCapture();
            return;
        case KeyGate::Capture:
            break;
    }
    // A press while no key is held starts a new combination, so the capture and the memo text are
    // saved first; restoreCapture puts them back if the combination has to be undone.
    if (!keyUp && capture_.pressedKeys == decltype(capture_.pressedKeys){}) {
        beforeCombination_ = {capture_, ui_.MemoKeys->toPlainText()};
    }
    const auto update = capture_.keyEvent(word, hook.lastEvent->keyUp);
    if (update) {
        showMemoUpdate(*update);
    }
    // The drawn keyboard follows every captured press and release, even one that brings no memo
    // update.
    ui_.keyboard->setHeldKeys(capture_.pressedKeys);
    // The recording gets the same word together with the time the hook reported.
    if (ui_.recordingPanel->recording()) {
        ui_.recordingPanel->keyEvent(word, hook.lastEvent->keyUp, hook.lastEvent->time);
    }
}

CodeTableModel* TFormKeyTbls::codeTableModel() const {
    return ui_.infogrid->codeTable();
}

void TFormKeyTbls::setRecordingClock(std::function<std::int64_t()> clock) {
    ui_.recordingPanel->setClock(std::move(clock));
}

void TFormKeyTbls::ButtonRecordClick() {
    ui_.tableArea->setCurrentWidget(ui_.recordingPanel);
    ui_.recordingPanel->startRecording();
}

void TFormKeyTbls::ButtonStopClick() {
    ui_.recordingPanel->stopRecording();
}

void TFormKeyTbls::ButtonTypeTextClick() {
    bool ok = false;
    // ok is false only when the dialog is cancelled; an accepted empty text still goes to
    // takeText.
    const QString text =
        QInputDialog::getText(this, shownText(typeTextTitle), shownText(typeTextPrompt),
                              QLineEdit::Normal, QString(), &ok);
    if (!ok) {
        return;
    }
    std::string refusal;
    // On refusal the panel gives its reason, which is shown, and the recording panel is not
    // brought forward.
    if (!ui_.recordingPanel->takeText(toStdString(text), refusal)) {
        showInformation(shownText(refusal));
        return;
    }
    ui_.tableArea->setCurrentWidget(ui_.recordingPanel);
}

// While recording, the keys reach no control of this window, and they are heard even when the
// system gives another window the focus (Alt+Tab), so that the whole sequence is recorded.
void TFormKeyTbls::followRecording(bool recording) {
    ui_.tableChoice->showRecording(recording);
    if (recording) {
        keyboardHook().listening = true;
        grabKeyboard();
    } else {
        releaseKeyboard();
        // After a recording the hook goes on listening only if the window is still active.
        keyboardHook().listening = active_;
    }
}

// Ctrl+Tab was no combination to capture: what was captured before its Ctrl stays.
void TFormKeyTbls::restoreCapture() {
    // The saved memo text replaces the shown one entirely, including lines added during the undone
    // combination.
    capture_ = beforeCombination_.keys;
    ui_.MemoKeys->setPlainText(beforeCombination_.memo);
    ui_.keyboard->setHeldKeys(capture_.pressedKeys);
}

void TFormKeyTbls::showMemoUpdate(const MemoUpdate& update) {
    // A replacing update clears the memo before its lines are appended.
    if (update.replace) {
        ui_.MemoKeys->clear();
    }
    for (const std::string& line : update.lines) {
        ui_.MemoKeys->appendPlainText(shownText(line));
    }
}

void TFormKeyTbls::ButtonCopyMainClick() {
    // Without a current command cell the change callback copies nothing, copied stays empty and
    // the current cell is not moved.
    const std::optional<CommandCell> start = host_.currentCommandCell();
    std::optional<KeyCopyResult> copied;
    // The copied words are edits like any other.
    host_.changeConfig(
        TAPPER_TR("KeyProbing", "copy keys"), ConfigUpdate::Whole, [&](ButtonConfig& config) {
            if (start) {
                copied =
                    copyCapturedKeys(config, host_.currentList(), *start, capture_.capturedKeys);
            }
        });
    if (copied) {
        // Moves the main window's current cell to where the copied keys end.
        host_.setCurrentCommandCell(copied->next);
    }
}

void TFormKeyTbls::cbboxtableSelect(int item) {
    // An item that names no table leaves the stack on its current page.
    if (ui_.infogrid->showTable(item)) {
        ui_.tableArea->setCurrentWidget(ui_.infogrid);
    }
}

void TFormKeyTbls::ComboBoxKeybLayoutSelect(int index) {
    std::optional<std::string> announcement;
    host_.changeConfig(
        TAPPER_TR("KeyProbing", "keyboard layout"), ConfigUpdate::Field,
        [&](ButtonConfig& config) { announcement = chooseKeyboardLayout(config, index); });
    // An empty result means the layout choice has nothing to announce.
    if (!announcement) {
        return;
    }
    showInformation(shownText(*announcement));
}

bool TFormKeyTbls::event(QEvent* event) {
    // Both events are handled before the base class, and the base still gets every event.
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    } else if (event->type() == QEvent::WindowDeactivate) {
        FormDeactivate();
    }
    return QWidget::event(event);
}

void TFormKeyTbls::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, e.g. restoring a minimised window; only
    // the application's own show restarts the hook and clears the capture.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TFormKeyTbls::FormShow() {
    // startHook returns at once when the hook is already installed, so showing the window again
    // does not install it twice.
    keyboardHook().startHook();
    capture_.clear();
    gate_.clear();
    beforeCombination_ = {};
    ui_.keyboard->setHeldKeys(capture_.pressedKeys);
}

void TFormKeyTbls::FormActivate() {
    active_ = true;
    keyboardHook().listening = true;
    // Focus on the memo puts the keys into the capture area at once.
    ui_.MemoKeys->setFocus();
    ui_.keyboard->showLayout(layoutComboIndex(host_.config().keyboardLayout));
    // The main window's list or current command may have changed meanwhile.
    ui_.recordingPanel->refresh();
}

void TFormKeyTbls::FormDeactivate() {
    active_ = false;
    // While recording the hook keeps listening after deactivation, so keys typed into other
    // programs are still recorded.
    keyboardHook().listening = ui_.recordingPanel->recording();
}

void TFormKeyTbls::closeEvent(QCloseEvent* event) {
    // Only the user's close is refused (Alt-F4 would otherwise close the window while probing);
    // the application's own close at the end of the run goes through.
    if (!event->spontaneous()) {
        event->accept();
        return;
    }
    event->ignore();
    showInformation(shownText(keyProbingCloseRefusal));
}

// Keys go to the capture when the list of held keys has the focus, or when another program's
// window is in front while recording; on a control of this window they operate the control.
bool TFormKeyTbls::inCaptureArea() const {
    const QWidget* focus = QApplication::focusWidget();
    // E.g. with this window active and the layout combo box focused, every condition is false, so
    // keys operate the box; the same focus while the window is inactive captures them.
    return !active_ || focus == nullptr || focus == ui_.MemoKeys || !isAncestorOf(focus);
}

// In the list of held keys no key operates anything, not even a shortcut of another window
// (Ctrl+A would select the list, Ctrl+Z undo in the main window); Ctrl+Tab leaves it.
bool TFormKeyTbls::captureAreaKey(QKeyEvent* event) {
    // Backtab and Shift with Tab both count as going backwards.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        // Only the press moves the focus; the release is swallowed too.
        if (event->type() == QEvent::KeyPress) {
            const bool back =
                event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
            focusNextPrevChild(!back);
        }
        return true;
    }
    // Accepting ShortcutOverride claims the key for the memo so no shortcut fires, and returning
    // true keeps the text edit from seeing the key.
    event->accept();
    return true;
}

bool TFormKeyTbls::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == ui_.MemoKeys && (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
                                    type == QEvent::ShortcutOverride)) {
        return captureAreaKey(static_cast<QKeyEvent*>(event));
    }
    // Only events addressed to a QWindow count, so one input updates the label once rather than
    // for each widget it passes through.
    if (isUserInput(event->type()) && qobject_cast<QWindow*>(watched) != nullptr) {
        MyInput();
    }
    return false;
}

void TFormKeyTbls::MyInput() {
    const QPoint position = QCursor::pos();
    // Line breaks come as CRLF and are turned into plain newlines for the label.
    ui_.LabelMouse->setText(
        shownText(mousePositionText(position.x(), position.y())).replace("\r\n", "\n"));
}

void TFormKeyTbls::showInformation(const QString& text) {
    QMessageBox::information(this, tr("Information"), text, QMessageBox::Ok);
}
