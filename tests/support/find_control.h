#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

// A control of `window`, found by the object name users and the log know it by.
template <typename T>
T* findControl(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}
