#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "device/connect_options.h"
#include "device/device_effects.h"
#include "device/device_session.h"
#include "device/discovery.h"

class QLabel;
class QPushButton;

// The connect window: searches for the device and hands over to the main window. It owns the
// session's link and destroys it with itself. It shows the search's connect texts on its own
// LabelStatus and passes every other effect on to the one it is given.
class TFormConnect : public QDialog {
    Q_OBJECT
  public:
    // `args` are the command-line arguments after the program's path.
    TFormConnect(DeviceSession& session, DeviceEffects& effects, SearchPlan plan,
                 std::vector<std::string> args, QWidget* parent = nullptr);
    ~TFormConnect() override;

    void FormActivate();
    void ButtonConnectClick();
    void SearchDevice();

    bool connected() const { return session_.connected; }

    QLabel* Label1 = nullptr;
    QLabel* LabelStatus = nullptr;
    QPushButton* ButtonConnect = nullptr;
    bool firstActivation = true;
    bool closeOnClick = true;

  Q_SIGNALS:
    // A device was accepted: show the main window, raise it, focus it, call FirstTimeUpdate.
    void deviceAccepted();
    // The button ends the program (firmware too old, or before any search).
    void terminateRequested();

  protected:
    bool event(QEvent* e) override;

  private:
    class Effects;

    DeviceSession& session_;
    std::unique_ptr<Effects> effects_;
    SearchPlan plan_;
    std::vector<std::string> args_;
};
