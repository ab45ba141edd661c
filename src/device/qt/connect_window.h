#pragma once

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/connect_options.h"
#include "device/connect_ports.h"
#include "device/device_effects.h"
#include "device/device_session.h"
#include "device/discovery.h"

class ConnectPortsModel;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableView;

// The connect window: searches for the device and hands over to the main window. It owns the
// session's link and destroys it with itself. It shows the search's connect texts on its own
// LabelStatus and passes every other effect on to the one it is given. Its port list
// (ListPorts) offers every port or one alone, and shows what each port answered; a port the
// system does not list can be typed in (EditPort). When no device is found it also offers the
// built-in virtual device (ButtonDemo), so that the program can be tried.
class TFormConnect : public QDialog {
    Q_OBJECT
  public:
    // `args` are the command-line arguments after the program's path.
    TFormConnect(DeviceSession& session, DeviceEffects& effects, SearchPlan plan,
                 std::vector<std::string> args, QWidget* parent = nullptr);
    ~TFormConnect() override;

    // The search its first activation starts; later activations do nothing.
    void FormActivate();
    // Searches the ports the list has chosen (every port, one port, or the virtual device),
    // all at once, the port of the last device first.
    void SearchDevice();

    // Hides the window and gives back its screen memory until it is shown again: from here on
    // the user works in the main window, and a reconnect shows this one anew.
    void putAway();

    bool connected() const { return session_.connected(); }
    // Still waiting for the first activation, which starts the search.
    bool awaitingFirstActivation() const { return firstActivation_; }
    // ButtonConnect ends the program instead of searching (before any search, or when the
    // firmware is too old).
    bool buttonEndsProgram() const { return closeOnClick_; }

  Q_SIGNALS:
    // A search begins; it asks the ports after this returns.
    void searchStarted();
    // A device was accepted: show the main window, raise it, focus it, call FirstTimeUpdate.
    void deviceAccepted();
    // The button ends the program (firmware too old, or before any search).
    void terminateRequested();
    // A search ended without a device the program can work with.
    void searchFailed();

  protected:
    bool event(QEvent* e) override;

  private:
    class Effects;

    void buildControls();
    QWidget* buildPortList();
    // The box a port the system does not list is typed into, with its Add and Refresh buttons.
    QLayout* buildTypedPortRow(QWidget* box);
    void ButtonConnectClick();
    void ButtonDemoClick();
    void addTypedPort();
    // Lists the ports the system has now.
    void refreshPorts();
    void showPorts();
    // Gives the status the room its text needs, as far as the screen allows.
    void showWholeStatus();
    void search(SearchRequest request, const SearchPlan& plan);

    DeviceSession& session_;
    std::unique_ptr<Effects> effects_;
    SearchPlan plan_;
    std::vector<std::string> args_;
    bool skipVersionCheck_;
    ConnectPorts ports_;
    // The port of the device last accepted, asked first by the next search of every port.
    std::optional<std::string> lastPort_;
    ConnectPortsModel* portsModel_ = nullptr;
    QLabel* LabelStatus_ = nullptr;
    QScrollArea* statusArea_ = nullptr;
    QTableView* ListPorts_ = nullptr;
    QLineEdit* EditPort_ = nullptr;
    QPushButton* ButtonConnect_ = nullptr;
    QPushButton* ButtonDemo_ = nullptr;
    bool firstActivation_ = true;
    bool closeOnClick_ = true;
};
