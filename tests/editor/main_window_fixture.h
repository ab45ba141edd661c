#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main_window_world.h"

// The main window's world as a test fixture, with steps and lookups the window tests share.
class MainWindowFixture : public ::testing::Test, protected MainWindowWorld {
  protected:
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

    // A control of the main window, found by its object name.
    template <typename T>
    T* control(const char* name) const {
        T* found = mainWindow->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }
    bool unflashed() const { return state.editor.unflashedChanges(); }
    // From now on every send over the link fails with `error`, as after a pulled plug.
    void everySendFails(LinkError error) {
        for (int send = 0; send < 1000; ++send) {
            link->failedSends[send] = error;
        }
    }
};
