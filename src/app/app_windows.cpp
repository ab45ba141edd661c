#include "app/app_windows.h"

#include <QTimer>

#include "app/language.h"
#include "app/tapper_application.h"
#include "device/qt/serial/system_search_plan.h"
#include "editor/layout_terminal_encoding.h"
#include "follow/follow_rules_file.h"
#include "logging/qt/qt_text.h"

template <typename Window>
Window* AppWindows::made(std::unique_ptr<Window>& slot, std::unique_ptr<Window> window) {
    window->setAttribute(Qt::WA_QuitOnClose, false);
    places.trackTool(window.get());
    slot = std::move(window);
    return slot.get();
}

AppWindows::AppWindows(const std::string& exeDir, const std::vector<std::string>& args)
    : state(effects, backupsFolder()),
      places(programSettingsFile()),
      follow(
          state.session, state.protocol,
          [this](const QString& text) { effects.showStatus(toStdString(text)); }, followRulesFile(),
          makeActiveWindowSource()),
      formConnect(state.session, effects, searchPlanFor(args), args),
      strayClicks(formConnect),
      exeDir_(exeDir) {
    // Until the first device is read nothing else can use the link, and the windows being shown
    // meanwhile draw through the protocol's pauses instead of after them.
    effects.setDrawDuringPauses(true);
    QObject::connect(&formConnect, &TFormConnect::deviceAccepted, &formConnect,
                     [this] { deviceAccepted(); });
    // Queued, it is made in the first pause of the search, while the device is being waited for,
    // rather than before the connect window can show; so is the windows' icon.
    QObject::connect(
        &formConnect, &TFormConnect::searchStarted, &formConnect, [this] { mainWindow(); },
        Qt::QueuedConnection);
}

Tmainfrm& AppWindows::mainWindow() {
    if (!mainfrm) {
        setProgramIcon();
        mainfrm = std::make_unique<Tmainfrm>(state, effects, exeDir_, mainWindowLinks());
        keyHost = std::make_unique<MainWindowKeyHost>(mainfrm->commands(), state.editor);
        places.trackMain(mainfrm.get());
    }
    return *mainfrm;
}

void AppWindows::start() {
    formConnect.show();
    formConnect.raise();
    formConnect.activateWindow();
}

MainWindowLinks AppWindows::mainWindowLinks() {
    MainWindowLinks links;
    linkToolWindows(links);
    linkEditorWindows(links);
    links.reconnect = [this] { searchAgain(); };
    links.recentFiles = places.recentFiles();
    links.keepRecentFiles = [this](const std::vector<std::string>& files) {
        places.keepRecentFiles(files);
    };
    links.storedLanguage = storedLanguage(programSettingsFile()).value_or(QString());
    links.storeLanguage = [](const QString& language) {
        storeLanguage(programSettingsFile(), language);
    };
    return links;
}

void AppWindows::linkToolWindows(MainWindowLinks& links) {
    links.terminal = WindowOnDemand<QWidget>([this] {
        // The terminal types through the layout of the configuration being edited.
        auto encoding = std::make_unique<LayoutTerminalEncoding>(
            [this] { return state.editor.config().keyboardLayout; });
        return made(formSerial,
                    std::make_unique<TFormSerial>(state.session, state.protocol,
                                                  &state.deviceBackup, std::move(encoding)));
    });
    links.keyProbing = WindowOnDemand<QWidget>(
        [this] { return made(formKeyTbls, std::make_unique<TFormKeyTbls>(*keyHost)); });
    links.pins = WindowOnDemand<QWidget>([this] {
        return made(formPins, std::make_unique<TFormPins>(state.editor, state.protocol));
    });
    links.follow = WindowOnDemand<QWidget>(
        [this] { return made(formFollow, std::make_unique<TFormFollow>(follow)); });
    links.followCheck = follow.followAction();
}

void AppWindows::linkEditorWindows(MainWindowLinks& links) {
    links.listing = WindowOnDemand<TFormSerialExplorer>(
        [this] { return made(formSerialExplorer, std::make_unique<TFormSerialExplorer>()); });
    links.backups = WindowOnDemand<QWidget>([this] {
        return made(formBackups,
                    std::make_unique<TFormBackups>(state.editor, state.backups, mainfrm.get()));
    });
    links.changes = WindowOnDemand<TFormChanges>([this] {
        return made(formChanges, std::make_unique<TFormChanges>(state.editor, mainfrm.get()));
    });
    links.manual = WindowOnDemand<QWidget>(
        [this] { return made(manual, std::make_unique<ManualWindow>(mainfrm.get())); });
}

void AppWindows::searchAgain() {
    formConnect.show();
    formConnect.raise();
    // Searched once the window has shown itself, as at start.
    QTimer::singleShot(0, &formConnect, [this] { formConnect.SearchDevice(); });
}

void AppWindows::deviceAccepted() {
    // Its work is done; left open it would also keep the program alive after the main window.
    formConnect.putAway();
    Tmainfrm& window = mainWindow();
    window.show();
    window.raise();
    window.activateWindow();
    window.setFocus();
    const bool read = window.FirstTimeUpdate();
    effects.setDrawDuringPauses(false);
    if (mainWindowFilled) {
        mainWindowFilled(read);
    }
}
