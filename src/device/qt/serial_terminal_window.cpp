/*
 * Builds the serial terminal window around a SerialTerminal. The constructor lays out the
 * controls, starts Timer1, whose ticks each append at most one received line to MemoRX, and
 * attaches a DeviceUseWatch that switches ButtonSend and ActionSend off while the device is lost.
 * Polling is switched on in showEvent. A send, from the button or Ctrl+Enter, hands MemoTX's text
 * to the terminal and updates MemoTX, MemoRX and LabelStatus by the result.
 */
#include "device/qt/serial_terminal_window.h"

#include <algorithm>

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "device/qt/device_use_watch.h"
#include "logging/qt/qt_text.h"

namespace {
// Starting window size in pixels; any extra room goes to the receive box through the layout's
// stretch.
constexpr int clientWidth = 711;
constexpr int clientHeight = 413;
constexpr int sendButtonWidth = 117;
constexpr int sendBoxHeight = 89;
constexpr int statusHeight = 38;
constexpr int receiveFontPixels = 13;
constexpr int statusFontPixels = 16;

// What the device sends shows in a bold fixed-pitch font, as on a terminal.
QFont receiveFont() {
    // Courier New is asked for by name; the TypeWriter hint and fixed pitch let font matching fall
    // back to another monospace face where it is missing.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    fixed.setPixelSize(receiveFontPixels);
    fixed.setBold(true);
    return fixed;
}
}  // namespace

TFormSerial::TFormSerial(DeviceSession& session, DeviceProtocol& protocol, DeviceBackup* backup,
                         std::unique_ptr<const TerminalEncoding> encoding, QWidget* parent)
    : QWidget(parent), terminal_(session, protocol, backup, std::move(encoding)) {
    setObjectName(QStringLiteral("FormSerial"));
    setWindowTitle(tr("Serial IO"));
    buildControls();
    MemoRX_->clear();
    MemoTX_->clear();
    LabelStatus_->clear();

    auto* Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TERMINAL_POLL_INTERVAL);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();

    // Sending needs the device; what is typed stays for after a reconnect.
    new DeviceUseWatch(
        session,
        [ButtonSend = findChild<QPushButton*>(QStringLiteral("ButtonSend")),
         ActionSend = findChild<QAction*>(QStringLiteral("ActionSend"))](bool enabled) {
            ButtonSend->setEnabled(enabled);
            ActionSend->setEnabled(enabled);
        },
        this);
}

void TFormSerial::buildControls() {
    MemoTX_ = new QPlainTextEdit(this);
    MemoTX_->setObjectName(QStringLiteral("MemoTX"));
    MemoTX_->setFixedHeight(sendBoxHeight);

    auto* ButtonSend = new QPushButton(tr("Send (CTRL+ENTER)"), this);
    ButtonSend->setObjectName(QStringLiteral("ButtonSend"));
    // The caption stays whole in any font.
    ButtonSend->setFixedSize(std::max(sendButtonWidth, ButtonSend->sizeHint().width()),
                             sendBoxHeight);
    connect(ButtonSend, &QPushButton::clicked, this, [this] { ButtonSendClick(); });

    MemoRX_ = new QPlainTextEdit(this);
    MemoRX_->setObjectName(QStringLiteral("MemoRX"));
    MemoRX_->setReadOnly(true);
    MemoRX_->setFont(receiveFont());
    MemoRX_->setStyleSheet(QStringLiteral("color: black;"));

    LabelStatus_ = new QLabel(this);
    LabelStatus_->setObjectName(QStringLiteral("LabelStatus"));
    // A refusal names characters and the layout: it takes more lines rather than a wider window.
    LabelStatus_->setMinimumHeight(statusHeight);
    LabelStatus_->setWordWrap(true);
    LabelStatus_->setStyleSheet(
        QStringLiteral("color: red; font-size: %1px;").arg(statusFontPixels));

    addSendAction();

    auto* layout = new QGridLayout(this);
    layout->addWidget(MemoTX_, 0, 0);
    layout->addWidget(ButtonSend, 0, 1);
    // MemoRX spans both columns below the send row, and the status spans both under it; only row 1
    // and column 0 stretch, so the button keeps its fixed size.
    layout->addWidget(MemoRX_, 1, 0, 1, 2);
    layout->addWidget(LabelStatus_, 2, 0, 1, 2);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
    resize(clientWidth, clientHeight);
}

void TFormSerial::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Running on every show, this also turns polling back on if it was switched off while the
    // window was hidden.
    terminal_.setPolling(true);
}

// Ctrl+Enter sends, on either Enter key.
void TFormSerial::addSendAction() {
    auto* ActionSend = new QAction(QStringLiteral("ActionSend"), this);
    ActionSend->setObjectName(QStringLiteral("ActionSend"));
    ActionSend->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // Added to the window itself, so the shortcut works whichever child has focus.
    addAction(ActionSend);
    connect(ActionSend, &QAction::triggered, this, [this] { ActionSendExecute(); });
}

void TFormSerial::Timer1Timer() {
    // One line per tick, so a burst of lines appears over several TERMINAL_POLL_INTERVAL ticks.
    if (const auto line = terminal_.poll()) {
        MemoRX_->appendPlainText(toQString(*line));
    }
}

void TFormSerial::ButtonSendClick() {
    // Only a sent message clears MemoTX; a refusal, timeout or failure leaves the text for another
    // try.
    switch (terminal_.send(toStdString(MemoTX_->toPlainText()))) {
        case TerminalSend::Sent:
            MemoTX_->clear();
            // A refusal shown before is answered now; a failure's text stays as it always did.
            LabelStatus_->setText(shownText(terminal_.failureText()));
            // Notes about the sent text go into MemoRX among the received lines.
            for (const std::string& note : terminal_.sentNotes()) {
                MemoRX_->appendPlainText(shownText(note));
            }
            break;
        case TerminalSend::Refused:
            LabelStatus_->setText(shownText(terminal_.refusalText()));
            break;
        case TerminalSend::TimedOut:
        case TerminalSend::Failed:
            LabelStatus_->setText(shownText(terminal_.failureText()));
            break;
        case TerminalSend::NotSent:
            break;
    }
}
