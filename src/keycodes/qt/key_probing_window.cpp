#include "keycodes/qt/key_probing_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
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
#include "logging/qt/qt_text.h"

namespace {

constexpr QSize designedSize(827, 528);
constexpr QSize minimumClientSize(827, 445);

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

TFormKeyTbls::TFormKeyTbls(ButtonConfig& config, KeyProbingHost& host, QWidget* parent)
    : QWidget(parent), config_(config), host_(host) {
    setObjectName("FormKeyTbls");
    setWindowTitle(keyProbingCaption);
    // Closing the main window ends the program even while this one stays open.
    setAttribute(Qt::WA_QuitOnClose, false);
    showInformation = [this](const QString& text) {
        QMessageBox::information(this, "Information", text, QMessageBox::Ok);
    };
    buildControls();
    setMinimumSize(minimumClientSize);
    resize(designedSize);
    FormCreate();
}

void TFormKeyTbls::FormCreate() {
    keyboardHook().onKey = [this](TKeyboardHook& hook) { KeyboardHookEvent(hook); };
    MemoKeys->clear();
    cbboxtable->setCurrentIndex(0);
    cbboxtableSelect(0);
    for (std::string_view name : keyboardLayoutNames) {
        ComboBoxKeybLayout->addItem(toQString(name));
    }
    ComboBoxKeybLayout->setCurrentIndex(layoutComboIndex(config_.keyboardLayout));
    LabelMouse->clear();
    qApp->installEventFilter(this);
}

TFormKeyTbls::~TFormKeyTbls() {
    TKeyboardHook& hook = keyboardHook();
    hook.listening = false;
    hook.onKey = nullptr;
    hook.stopHook();
}

void TFormKeyTbls::buildControls() {
    auto* layout = new QVBoxLayout(this);
    LabelInfo = new QLabel(keyProbingInfoText, this);
    MemoKeys = new QPlainTextEdit(this);
    MemoKeys->setReadOnly(true);
    MemoKeys->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoKeys->setMaximumHeight(90);
    ButtonCopyMain = new QPushButton(copyKeysButtonText, this);
    connect(ButtonCopyMain, &QPushButton::clicked, this, [this] { ButtonCopyMainClick(); });
    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(ButtonCopyMain);
    copyRow->addStretch(1);

    infogrid = new QTableView(this);
    codeTable_ = new CodeTableModel(infogrid);
    infogrid->setModel(codeTable_);
    infogrid->verticalHeader()->hide();
    infogrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    infogrid->setColumnWidth(CodeTableModel::NumberColumn, 40);
    infogrid->setColumnWidth(CodeTableModel::NameColumn, 300);
    infogrid->setColumnWidth(CodeTableModel::PressColumn, 140);
    infogrid->setColumnWidth(CodeTableModel::PressReleaseColumn, 140);

    layout->addWidget(LabelInfo);
    layout->addWidget(MemoKeys);
    layout->addLayout(copyRow);
    layout->addWidget(buildKeyboardRow(), 4);
    layout->addWidget(buildTableChoiceRow());
    layout->addWidget(infogrid, 2);
}

QWidget* TFormKeyTbls::buildKeyboardRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    ImageKeyb = new KeyboardPicture(row);
    auto* side = new QVBoxLayout;
    Label1 = new QLabel(rawCodesWarningText, row);
    Label1->setWordWrap(true);
    Label1->setStyleSheet("color: red;");
    LabelMouse = new QLabel(row);
    LabelKeybLayout = new QLabel(keyboardLayoutLabelText, row);
    LabelKeybLayout->setWordWrap(true);
    ComboBoxKeybLayout = new QComboBox(row);
    connect(ComboBoxKeybLayout, &QComboBox::activated, this,
            [this](int index) { ComboBoxKeybLayoutSelect(index); });
    side->addWidget(Label1);
    side->addWidget(LabelMouse);
    side->addStretch(1);
    side->addWidget(LabelKeybLayout);
    side->addWidget(ComboBoxKeybLayout);
    layout->addWidget(ImageKeyb, 3);
    layout->addLayout(side, 1);
    return row;
}

QWidget* TFormKeyTbls::buildTableChoiceRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    Label2 = new QLabel(chooseTablesText, row);
    cbboxtable = new QComboBox(row);
    for (std::string_view title : codeTableTitles) {
        cbboxtable->addItem(toQString(title));
    }
    cbboxtable->addItem(QString());
    connect(cbboxtable, &QComboBox::activated, this, [this](int item) { cbboxtableSelect(item); });
    layout->addWidget(Label2);
    layout->addWidget(cbboxtable, 1);
    return row;
}

void TFormKeyTbls::KeyboardHookEvent(TKeyboardHook& hook) {
    if (!hook.lastEvent) {
        return;
    }
    const auto update = capture_.keyEvent(scanCodeWord(*hook.lastEvent), hook.lastEvent->keyUp);
    if (update) {
        showMemoUpdate(*update);
    }
    ImageKeyb->setHeldKeys(capture_.pressedKeys);
}

void TFormKeyTbls::showMemoUpdate(const MemoUpdate& update) {
    if (update.replace) {
        MemoKeys->clear();
    }
    for (const std::string& line : update.lines) {
        MemoKeys->appendPlainText(toQString(line));
    }
}

void TFormKeyTbls::ButtonCopyMainClick() {
    const std::optional<CommandCell> start = host_.currentCommandCell();
    std::optional<KeyCopyResult> copied;
    if (start) {
        copied = copyCapturedKeys(config_, host_.currentList(), *start, capture_.capturedKeys);
    }
    // The copied words are edits like any other.
    if (copied && copied->wordsWritten > 0) {
        host_.commitChange("copy keys");
    }
    host_.updateGUI();
    if (copied) {
        host_.setCurrentCommandCell(copied->next);
    }
}

void TFormKeyTbls::cbboxtableSelect(int item) {
    if (const auto listing = codeTableListing(item)) {
        codeTable_->showListing(*listing);
    }
}

void TFormKeyTbls::ComboBoxKeybLayoutSelect(int index) {
    const auto announcement = chooseKeyboardLayout(config_, index);
    if (!announcement) {
        return;
    }
    host_.commitChange("keyboard layout");
    showInformation(toQString(*announcement));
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
    ImageKeyb->setHeldKeys(capture_.pressedKeys);
}

void TFormKeyTbls::FormActivate() {
    keyboardHook().listening = true;
    MemoKeys->setFocus();
    ComboBoxKeybLayout->setCurrentIndex(layoutComboIndex(config_.keyboardLayout));
}

void TFormKeyTbls::FormDeactivate() {
    keyboardHook().listening = false;
}

void TFormKeyTbls::closeEvent(QCloseEvent* event) {
    // Only the user's close is refused (Alt-F4 would otherwise close the window while probing);
    // the application's own close at the end of the run goes through.
    if (!event->spontaneous()) {
        event->accept();
        return;
    }
    event->ignore();
    showInformation(keyProbingCloseRefusal);
}

bool TFormKeyTbls::eventFilter(QObject* watched, QEvent* event) {
    if (isUserInput(event->type()) && qobject_cast<QWindow*>(watched) != nullptr) {
        MyInput();
    }
    return false;
}

void TFormKeyTbls::MyInput() {
    const QPoint position = QCursor::pos();
    LabelMouse->setText(
        toQString(mousePositionText(position.x(), position.y())).replace("\r\n", "\n"));
}
