#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device_doubles.h"
#include "editor/program_state.h"
#include "editor/qt/main_window.h"
#include "editor/qt/main_window_effects.h"
#include "scoped_env.h"
#include "temp_folder.h"

// A main window on a virtual device whose traffic is traced, wired as the program wires it; the
// protocol's waits are recorded, not slept. Its data folder, where backups go, is its own.
class MainWindowFixture : public ::testing::Test {
  protected:
    MainWindowFixture() {
        auto tracing =
            std::make_unique<TracingLink>(std::make_unique<VirtualDeviceLink>(device), trace);
        link = tracing.get();
        session.link = std::move(tracing);
        EXPECT_TRUE(session.link->Open("virtual").ok());
        session.connected = true;
        mainWindow = std::make_unique<Tmainfrm>(state, effects, "/nonexistent/");
        effects.setWaiter([this](std::chrono::milliseconds time) {
            waits.push_back(static_cast<int>(time.count()));
        });
    }

    // Sets the editor's content up as a read from the device would: no step, nothing unflashed.
    template <typename Change>
    void setUp(Change&& change) {
        state.editor.restart(std::forward<Change>(change));
    }
    // Changes the editor's content as one step, as a window does.
    template <typename Change>
    void edit(const std::string& name, Change&& change) {
        state.editor.edit(name, ConfigUpdate::Whole, std::forward<Change>(change));
    }

    TempFolder dataHome;
    ScopedEnv dataHomeEnv{"XDG_DATA_HOME", dataHome.path().string()};
    MainWindowEffects effects;
    ProgramState state{effects, backupsFolder()};
    DeviceSession& session = state.session;
    const ButtonConfig& config = state.editor.config();
    Trace trace;
    TracingLink* link = nullptr;
    std::shared_ptr<VirtualDevice> device = std::make_shared<VirtualDevice>();
    std::vector<int> waits;
    std::unique_ptr<Tmainfrm> mainWindow;

    // A control of the main window, found by its object name.
    template <typename T>
    T* control(const char* name) const {
        T* found = mainWindow->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }
    bool unflashed() const { return state.editor.unflashedChanges(); }
};
