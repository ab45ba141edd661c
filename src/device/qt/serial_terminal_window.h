#pragma once

#include <QWidget>

#include <memory>

#include "device/device_protocol.h"
#include "device/device_session.h"
#include "device/serial_terminal.h"

class QLabel;
class QPlainTextEdit;

// The serial terminal: sends what the user types and shows what the device sends, both through
// its encoding (SerialTerminal). Its timer runs from creation; it polls from the first time it is
// shown on, also while closed: closing only hides it.
// Its controls are MemoTX, ButtonSend, MemoRX, LabelStatus, Timer1 and ActionSend (Ctrl+Enter).
// A send shows in MemoRX what went out in hex for each line whose bytes are not its text; a
// refused send leaves MemoTX as it is and says why in LabelStatus until the next send goes out.
class TFormSerial : public QWidget {
    Q_OBJECT
  public:
    // `backup`, when given, saves the device's configuration before the loop test writes it.
    TFormSerial(DeviceSession& session, DeviceProtocol& protocol, DeviceBackup* backup = nullptr,
                std::unique_ptr<const TerminalEncoding> encoding = nullptr,
                QWidget* parent = nullptr);

    // One poll of Timer1: shows what the device sent, while polling is on.
    void Timer1Timer();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void addSendAction();
    void ButtonSendClick();
    void ActionSendExecute() { ButtonSendClick(); }

    SerialTerminal terminal_;
    QPlainTextEdit* MemoTX_ = nullptr;
    QPlainTextEdit* MemoRX_ = nullptr;
    QLabel* LabelStatus_ = nullptr;
};
