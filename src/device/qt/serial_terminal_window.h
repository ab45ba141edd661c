#pragma once

#include <QWidget>

#include "device/device_effects.h"
#include "device/device_protocol.h"
#include "device/device_session.h"
#include "device/serial_terminal.h"

class QLabel;
class QPlainTextEdit;

// The serial terminal: sends what the user types and shows what the device sends. Its timer
// polls from creation; the polling flag (the effects' terminalPolling) decides whether a poll
// reads. Closing it only hides it, and polling goes on. Its controls are MemoTX, ButtonSend,
// MemoRX, LabelStatus, Timer1 and ActionSend (Ctrl+Enter).
class TFormSerial : public QWidget {
    Q_OBJECT
  public:
    // `backup`, when given, saves the device's configuration before the loop test writes it.
    TFormSerial(DeviceSession& session, DeviceEffects& effects, DeviceProtocol& protocol,
                DeviceBackup* backup = nullptr, QWidget* parent = nullptr);

    // One poll of Timer1: shows what the device sent, while polling is on.
    void Timer1Timer();

  private:
    void buildControls();
    void ButtonSendClick();
    void ActionSendExecute() { ButtonSendClick(); }

    SerialTerminal terminal_;
    QPlainTextEdit* MemoTX_ = nullptr;
    QPlainTextEdit* MemoRX_ = nullptr;
    QLabel* LabelStatus_ = nullptr;
};
