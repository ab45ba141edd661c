#include "keycodes/qt/key_probing_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

#include "keycodes/code_table_listing.h"
#include "keycodes/code_table_titles.h"
#include "keycodes/key_probing_texts.h"
#include "keycodes/keyboard_layout_choice.h"
#include "keycodes/qt/code_table_model.h"
#include "keycodes/qt/keyboard_hook.h"
#include "keycodes/qt/keyboard_picture.h"
#include "keycodes/qt/recording_panel.h"
#include "keycodes/record_texts.h"
#include "logging/qt/qt_text.h"
#include "logging/qt/text_color.h"
#include "logging/qt/whole_texts.h"
#include "logging/ui_text.h"

namespace {

constexpr QSize designedSize(827, 528);
constexpr QSize minimumClientSize(827, 445);
// The code table shows at least this many rows; the drawn keyboard takes the rest.
constexpr int codeRowsShown = 10;
constexpr int memoLinesShown = 4;
constexpr int minimumLayoutNameLength = 20;
constexpr int windowMargin = 8;
constexpr int rowSpacing = 6;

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
    FormCreate();
}

void TFormKeyTbls::FormCreate() {
    keyboardHook().onKey = [this](TKeyboardHook& hook) { KeyboardHookEvent(hook); };
    ui_.MemoKeys->clear();
    ui_.cbboxtable->setCurrentIndex(0);
    cbboxtableSelect(0);
    for (std::string_view name : keyboardLayoutNames) {
        ui_.ComboBoxKeybLayout->addItem(shownText(name));
    }
    wholeNameInToolTip(ui_.ComboBoxKeybLayout);
    ui_.ComboBoxKeybLayout->setCurrentIndex(layoutComboIndex(host_.config().keyboardLayout));
    ui_.LabelMouse->clear();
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
    hook.listening = false;
    hook.onKey = nullptr;
    hook.stopHook();
    releaseKeyboard();
}

void TFormKeyTbls::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(windowMargin, windowMargin, windowMargin, windowMargin);
    layout->setSpacing(rowSpacing);
    auto* LabelInfo = new QLabel(shownText(keyProbingInfoText), this);
    LabelInfo->setObjectName("LabelInfo");
    buildCodeTable();
    layout->addWidget(LabelInfo);
    layout->addLayout(buildKeysRow());
    layout->addWidget(buildKeyboardRow(), 1);
    layout->addWidget(buildTableChoiceRow());
    layout->addWidget(buildCodeTableArea(), 1);
}

// The code table, or in its place the recording and its commands while they are wanted.
QWidget* TFormKeyTbls::buildCodeTableArea() {
    ui_.tableArea = new QStackedWidget(this);
    ui_.tableArea->setObjectName("TableArea");
    ui_.tableArea->addWidget(ui_.infogrid);
    ui_.recordingPanel = new RecordingPanel(host_, ui_.tableArea);
    ui_.tableArea->addWidget(ui_.recordingPanel);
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
    row->addWidget(ui_.MemoKeys, 1);
    row->addLayout(side);
    return row;
}

void TFormKeyTbls::buildCodeTable() {
    QTableView* grid = new QTableView(this);
    ui_.infogrid = grid;
    grid->setObjectName("infogrid");
    codeTable_ = new CodeTableModel(grid);
    grid->setModel(codeTable_);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid->setColumnWidth(CodeTableModel::NumberColumn, 40);
    grid->setColumnWidth(CodeTableModel::NameColumn, 300);
    grid->setColumnWidth(CodeTableModel::PressColumn, 140);
    grid->setColumnWidth(CodeTableModel::PressReleaseColumn, 140);
    widenToCaptions(grid);
    // Rows as high as their text needs, so that the window's designed size shows enough of them.
    const int rowHeight = QFontMetrics(grid->font()).height() + rowSpacing;
    grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() +
                           codeRowsShown * rowHeight + 2 * grid->frameWidth());
}

QWidget* TFormKeyTbls::buildKeyboardRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    ui_.ImageKeyb = new KeyboardPicture(row);
    ui_.ImageKeyb->setObjectName("ImageKeyb");
    auto* side = new QVBoxLayout;
    auto* Label1 = new QLabel(shownText(rawCodesWarningText), row);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    setTextColor(*Label1, Qt::red);
    auto* LabelKeybLayout = new QLabel(shownText(keyboardLayoutLabelText), row);
    LabelKeybLayout->setObjectName("LabelKeybLayout");
    LabelKeybLayout->setWordWrap(true);
    ui_.ComboBoxKeybLayout = new QComboBox(row);
    ui_.ComboBoxKeybLayout->setObjectName("ComboBoxKeybLayout");
    ui_.ComboBoxKeybLayout->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui_.ComboBoxKeybLayout->setMinimumContentsLength(minimumLayoutNameLength);
    connect(ui_.ComboBoxKeybLayout, &QComboBox::activated, this,
            [this](int index) { ComboBoxKeybLayoutSelect(index); });
    // The side column is at its narrowest as wide as the layout box.
    keepLinesAt(Label1, ui_.ComboBoxKeybLayout->minimumSizeHint().width());
    side->addWidget(Label1);
    side->addStretch(1);
    side->addWidget(LabelKeybLayout);
    side->addWidget(ui_.ComboBoxKeybLayout);
    // The picture's share of the width matches the height it gets at the designed size.
    layout->addWidget(ui_.ImageKeyb, 5);
    layout->addLayout(side, 2);
    return row;
}

QWidget* TFormKeyTbls::buildTableChoiceRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* Label2 = new QLabel(shownText(chooseTablesText), row);
    Label2->setObjectName("Label2");
    ui_.cbboxtable = new QComboBox(row);
    ui_.cbboxtable->setObjectName("cbboxtable");
    for (std::string_view title : codeTableTitles) {
        ui_.cbboxtable->addItem(shownText(title));
    }
    ui_.cbboxtable->addItem(QString());
    wholeNameInToolTip(ui_.cbboxtable);
    connect(ui_.cbboxtable, &QComboBox::activated, this,
            [this](int item) { cbboxtableSelect(item); });
    ui_.ButtonRecord = new QPushButton(shownText(recordButtonText), row);
    ui_.ButtonRecord->setObjectName("ButtonRecord");
    ui_.ButtonStop = new QPushButton(shownText(stopButtonText), row);
    ui_.ButtonStop->setObjectName("ButtonStop");
    ui_.ButtonStop->setEnabled(false);
    auto* ButtonTypeText = new QPushButton(shownText(typeTextButtonText), row);
    ButtonTypeText->setObjectName("ButtonTypeText");
    connect(ui_.ButtonRecord, &QPushButton::clicked, this, [this] { ButtonRecordClick(); });
    connect(ui_.ButtonStop, &QPushButton::clicked, this, [this] { ButtonStopClick(); });
    connect(ButtonTypeText, &QPushButton::clicked, this, [this] { ButtonTypeTextClick(); });
    layout->addWidget(Label2);
    layout->addWidget(ui_.cbboxtable, 1);
    layout->addWidget(ui_.ButtonRecord);
    layout->addWidget(ui_.ButtonStop);
    layout->addWidget(ButtonTypeText);
    return row;
}

void TFormKeyTbls::KeyboardHookEvent(TKeyboardHook& hook) {
    if (!hook.lastEvent) {
        return;
    }
    const std::uint16_t word = scanCodeWord(*hook.lastEvent);
    const bool keyUp = hook.lastEvent->keyUp;
    switch (gate_.classify(word, keyUp, inCaptureArea())) {
        case KeyGate::Pass:
            return;
        case KeyGate::Leave:
            restoreCapture();
            return;
        case KeyGate::Capture:
            break;
    }
    if (!keyUp && capture_.pressedKeys == decltype(capture_.pressedKeys){}) {
        beforeCombination_ = {capture_, ui_.MemoKeys->toPlainText()};
    }
    const auto update = capture_.keyEvent(word, hook.lastEvent->keyUp);
    if (update) {
        showMemoUpdate(*update);
    }
    ui_.ImageKeyb->setHeldKeys(capture_.pressedKeys);
    if (ui_.recordingPanel->recording()) {
        ui_.recordingPanel->keyEvent(word, hook.lastEvent->keyUp, hook.lastEvent->time);
    }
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
    const QString text =
        QInputDialog::getText(this, shownText(typeTextTitle), shownText(typeTextPrompt),
                              QLineEdit::Normal, QString(), &ok);
    if (!ok) {
        return;
    }
    std::string refusal;
    if (!ui_.recordingPanel->takeText(toStdString(text), refusal)) {
        showInformation(shownText(refusal));
        return;
    }
    ui_.tableArea->setCurrentWidget(ui_.recordingPanel);
}

// While recording, the keys reach no control of this window, and they are heard even when the
// system gives another window the focus (Alt+Tab), so that the whole sequence is recorded.
void TFormKeyTbls::followRecording(bool recording) {
    ui_.ButtonRecord->setEnabled(!recording);
    ui_.ButtonStop->setEnabled(recording);
    if (recording) {
        keyboardHook().listening = true;
        grabKeyboard();
    } else {
        releaseKeyboard();
        keyboardHook().listening = active_;
    }
}

// Ctrl+Tab was no combination to capture: what was captured before its Ctrl stays.
void TFormKeyTbls::restoreCapture() {
    capture_ = beforeCombination_.keys;
    ui_.MemoKeys->setPlainText(beforeCombination_.memo);
    ui_.ImageKeyb->setHeldKeys(capture_.pressedKeys);
}

void TFormKeyTbls::showMemoUpdate(const MemoUpdate& update) {
    if (update.replace) {
        ui_.MemoKeys->clear();
    }
    for (const std::string& line : update.lines) {
        ui_.MemoKeys->appendPlainText(shownText(line));
    }
}

void TFormKeyTbls::ButtonCopyMainClick() {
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
        host_.setCurrentCommandCell(copied->next);
    }
}

void TFormKeyTbls::cbboxtableSelect(int item) {
    if (const auto listing = codeTableListing(item)) {
        codeTable_->showListing(*listing);
        ui_.tableArea->setCurrentWidget(ui_.infogrid);
    }
}

void TFormKeyTbls::ComboBoxKeybLayoutSelect(int index) {
    std::optional<std::string> announcement;
    host_.changeConfig(
        TAPPER_TR("KeyProbing", "keyboard layout"), ConfigUpdate::Field,
        [&](ButtonConfig& config) { announcement = chooseKeyboardLayout(config, index); });
    if (!announcement) {
        return;
    }
    showInformation(shownText(*announcement));
}

bool TFormKeyTbls::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    } else if (event->type() == QEvent::WindowDeactivate) {
        FormDeactivate();
    }
    return QWidget::event(event);
}

void TFormKeyTbls::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TFormKeyTbls::FormShow() {
    keyboardHook().startHook();
    capture_.clear();
    gate_.clear();
    beforeCombination_ = {};
    ui_.ImageKeyb->setHeldKeys(capture_.pressedKeys);
}

void TFormKeyTbls::FormActivate() {
    active_ = true;
    keyboardHook().listening = true;
    ui_.MemoKeys->setFocus();
    ui_.ComboBoxKeybLayout->setCurrentIndex(layoutComboIndex(host_.config().keyboardLayout));
    // The main window's list or current command may have changed meanwhile.
    ui_.recordingPanel->refresh();
}

void TFormKeyTbls::FormDeactivate() {
    active_ = false;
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
    return !active_ || focus == nullptr || focus == ui_.MemoKeys || !isAncestorOf(focus);
}

// In the list of held keys no key operates anything, not even a shortcut of another window
// (Ctrl+A would select the list, Ctrl+Z undo in the main window); Ctrl+Tab leaves it.
bool TFormKeyTbls::captureAreaKey(QKeyEvent* event) {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        if (event->type() == QEvent::KeyPress) {
            const bool back =
                event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
            focusNextPrevChild(!back);
        }
        return true;
    }
    event->accept();
    return true;
}

bool TFormKeyTbls::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == ui_.MemoKeys && (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
                                    type == QEvent::ShortcutOverride)) {
        return captureAreaKey(static_cast<QKeyEvent*>(event));
    }
    if (isUserInput(event->type()) && qobject_cast<QWindow*>(watched) != nullptr) {
        MyInput();
    }
    return false;
}

void TFormKeyTbls::MyInput() {
    const QPoint position = QCursor::pos();
    ui_.LabelMouse->setText(
        shownText(mousePositionText(position.x(), position.y())).replace("\r\n", "\n"));
}

void TFormKeyTbls::showInformation(const QString& text) {
    QMessageBox::information(this, tr("Information"), text, QMessageBox::Ok);
}
