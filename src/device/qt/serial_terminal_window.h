#pragma once

#include <QWidget>

#include "device/device_effects.h"
#include "device/device_protocol.h"
#include "device/device_session.h"
#include "device/serial_terminal.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The serial terminal: sends what the user types and shows what the device sends. Its timer
// polls from creation; the polling flag (the effects' terminalPolling) decides whether a poll
// reads. Closing it only hides it, and polling goes on.
class TFormSerial : public QWidget {
    Q_OBJECT
  public:
    TFormSerial(DeviceSession& session, DeviceEffects& effects, DeviceProtocol& protocol,
                QWidget* parent = nullptr);

    void Timer1Timer();
    void ButtonSendClick();
    void ActionSendExecute() { ButtonSendClick(); }

    QPlainTextEdit* MemoTX = nullptr;
    QPushButton* ButtonSend = nullptr;
    QPlainTextEdit* MemoRX = nullptr;
    QLabel* LabelStatus = nullptr;
    QTimer* Timer1 = nullptr;
    QAction* ActionSend = nullptr;

  private:
    void buildControls();

    SerialTerminal terminal_;
};
