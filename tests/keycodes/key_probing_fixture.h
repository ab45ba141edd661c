#pragma once

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "find_control.h"
#include "keycodes/qt/key_probing_window.h"
#include "message_boxes.h"

// The key probing window on a host, shown and active as the user has it; its recording's clock
// is `now`, and its boxes are answered.
template <typename Host>
class KeyProbingFixture : public ::testing::Test {
  protected:
    KeyProbingFixture() {
        form = std::make_unique<TFormKeyTbls>(host);
        form->setRecordingClock([this] { return now; });
        form->show();
        activate(true);
    }

    void activate(bool active) {
        QEvent event(active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(form.get(), &event);
    }

    template <typename T>
    T* control(const char* name) const {
        return findControl<T>(*form, name);
    }

    std::int64_t now = 0;
    Host host;
    MessageBoxAnswerer boxes;
    std::unique_ptr<TFormKeyTbls> form;
};
