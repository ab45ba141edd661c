#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "device_doubles.h"
#include "editor/program_state.h"
#include "editor/qt/backups_window.h"
#include "editor/qt/changes_window.h"
#include "editor/qt/main_window.h"
#include "editor/qt/main_window_effects.h"
#include "editor/qt/manual_window.h"
#include "scoped_env.h"
#include "temp_folder.h"

// A main window on a virtual device whose traffic is traced, wired as the program wires it; the
// protocol's waits are recorded, not slept. Its data folder, where backups go, is its own.
struct MainWindowWorld {
    MainWindowWorld() {
        connectDevice();
        mainWindow = std::make_unique<Tmainfrm>(state, effects, "/nonexistent/", links());
        effects.setWaiter([this](std::chrono::milliseconds time) {
            waits.push_back(static_cast<int>(time.count()));
        });
    }

    // The main window's links: the windows a test hands it are looked up when first opened, and
    // those over the editor are made as the program makes them.
    MainWindowLinks links() {
        MainWindowLinks made;
        made.pins = WindowOnDemand<QWidget>([this] { return pinsWindow; });
        made.terminal = WindowOnDemand<QWidget>([this] { return terminalWindow; });
        made.keyProbing = WindowOnDemand<QWidget>([this] { return keyProbingWindow; });
        made.listing = WindowOnDemand<TFormSerialExplorer>([this] { return listingWindow; });
        made.reconnect = [this] { ++reconnects; };
        made.backups = WindowOnDemand<QWidget>(
            [this] { return new TFormBackups(state.editor, state.backups, mainWindow.get()); });
        made.changes = WindowOnDemand<TFormChanges>(
            [this] { return new TFormChanges(state.editor, mainWindow.get()); });
        made.manual =
            WindowOnDemand<QWidget>([this] { return new ManualWindow(mainWindow.get()); });
        made.keepRecentFiles = [this](const std::vector<std::string>& files) {
            recentFiles = files;
        };
        return made;
    }

    // The session takes the device on a new traced link, as a search that found it on `port`.
    void connectDevice(const std::string& port = "") {
        auto tracing =
            std::make_unique<TracingLink>(std::make_unique<VirtualDeviceLink>(device), trace);
        if (!tracing->Open("virtual").ok()) {
            throw std::runtime_error("the virtual device does not open");
        }
        link = tracing.get();
        session.accept(std::move(tracing), {.portName = port});
    }

    TempFolder dataHome;
    ScopedEnv dataHomeEnv{DATA_HOME_VARIABLE, dataHome.path().string()};
    MainWindowEffects effects;
    ProgramState state{effects, backupsFolder()};
    DeviceSession& session = state.session;
    const ButtonConfig& config = state.editor.config();
    Trace trace;
    TracingLink* link = nullptr;
    std::shared_ptr<VirtualDevice> device = std::make_shared<VirtualDevice>();
    std::vector<int> waits;
    QWidget* pinsWindow = nullptr;
    QWidget* terminalWindow = nullptr;
    QWidget* keyProbingWindow = nullptr;
    TFormSerialExplorer* listingWindow = nullptr;
    int reconnects = 0;
    std::vector<std::string> recentFiles;
    std::unique_ptr<Tmainfrm> mainWindow;
};
