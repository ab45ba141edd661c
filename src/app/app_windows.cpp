#include "app/app_windows.h"

#include <QTimer>

#include "device/qt/serial/system_search_plan.h"

namespace {
// The program ends when the main window closes, whatever else is still open.
template <typename Window>
Window* made(std::unique_ptr<Window>& slot, std::unique_ptr<Window> window) {
    window->setAttribute(Qt::WA_QuitOnClose, false);
    slot = std::move(window);
    return slot.get();
}
}  // namespace

AppWindows::AppWindows(ButtonConfig& config, DeviceSession& session, const std::string& exeDir,
                       const std::vector<std::string>& args)
    : mainfrm(config, session, exeDir),
      formConnect(session, mainfrm.effects(), searchPlanFor(args), args),
      keyHost(mainfrm) {
    // Until the first device is read nothing else can use the link, and the windows being shown
    // meanwhile draw through the protocol's pauses instead of after them.
    mainfrm.effects().setDrawDuringPauses(true);
    makeOnDemand(config, session);
    mainfrm.setConnectWindow(&formConnect, [this] {
        formConnect.show();
        formConnect.raise();
        // Searched once the window has shown itself, as at start.
        QTimer::singleShot(0, &formConnect, [this] { formConnect.SearchDevice(); });
    });
    QObject::connect(&formConnect, &TFormConnect::deviceAccepted, &mainfrm, [this] {
        // Its work is done; left open it would also keep the program alive after the main window.
        formConnect.putAway();
        mainfrm.show();
        mainfrm.raise();
        mainfrm.activateWindow();
        mainfrm.setFocus();
        mainfrm.FirstTimeUpdate();
        mainfrm.effects().setDrawDuringPauses(false);
    });
}

void AppWindows::makeOnDemand(ButtonConfig& config, DeviceSession& session) {
    mainfrm.setTerminalWindow(WindowOnDemand<QWidget>([this, &session] {
        return made(formSerial,
                    std::make_unique<TFormSerial>(session, mainfrm.effects(), mainfrm.protocol(),
                                                  &mainfrm.deviceBackup()));
    }));
    mainfrm.setKeyProbingWindow(WindowOnDemand<QWidget>([this, &config] {
        return made(formKeyTbls, std::make_unique<TFormKeyTbls>(config, keyHost));
    }));
    mainfrm.setPinsWindow(
        WindowOnDemand<QWidget>([this] {
            return made(formPins,
                        std::make_unique<TFormPins>(mainfrm.configEditor(), mainfrm.protocol()));
        }),
        [this] { formPins->PinsToGrid(); });
    mainfrm.setListingWindow(WindowOnDemand<TFormSerialExplorer>(
        [this] { return made(formSerialExplorer, std::make_unique<TFormSerialExplorer>()); }));
}
