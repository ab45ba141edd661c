#include "app/app_windows.h"

#include <QTimer>

#include "device/qt/serial/system_search_plan.h"

AppWindows::AppWindows(ButtonConfig& config, DeviceSession& session, const std::string& exeDir,
                       const std::vector<std::string>& args)
    : mainfrm(config, session, exeDir),
      formSerial(session, mainfrm.effects(), mainfrm.protocol(), &mainfrm.deviceBackup()),
      formConnect(session, mainfrm.effects(), searchPlanFor(args), args),
      keyHost(mainfrm),
      formKeyTbls(config, keyHost),
      formPins(mainfrm.configEditor(), mainfrm.protocol()) {
    // The program ends when the main window closes, whatever else is still open.
    for (QWidget* window : {static_cast<QWidget*>(&formSerial), static_cast<QWidget*>(&formPins),
                            static_cast<QWidget*>(&formSerialExplorer)}) {
        window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    mainfrm.setConnectWindow(&formConnect, [this] {
        formConnect.show();
        formConnect.raise();
        // Searched once the window has shown itself, as at start.
        QTimer::singleShot(0, &formConnect, [this] { formConnect.SearchDevice(); });
    });
    mainfrm.setKeyProbingWindow(&formKeyTbls);
    mainfrm.setTerminalWindow(&formSerial);
    mainfrm.setPinsWindow(&formPins, [this] { formPins.PinsToGrid(); });
    mainfrm.setListingWindow(&formSerialExplorer);
    QObject::connect(&formConnect, &TFormConnect::deviceAccepted, &mainfrm, [this] {
        // Its work is done; left open it would also keep the program alive after the main window.
        formConnect.hide();
        mainfrm.show();
        mainfrm.raise();
        mainfrm.activateWindow();
        mainfrm.setFocus();
        mainfrm.FirstTimeUpdate();
    });
}
