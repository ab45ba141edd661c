#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>

// Records what Qt warns of while it lives, such as an item view's "commitData called with an
// editor that does not belong to this view" when a model reset destroys an editor in use. The
// offscreen platform's notices of what it cannot do are no fault of the program's.
class QtWarnings {
  public:
    QtWarnings() { previous_ = qInstallMessageHandler(&QtWarnings::handle); }
    ~QtWarnings() {
        qInstallMessageHandler(previous_);
        texts_.clear();
    }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    // One warning a line; empty when there was none.
    static std::string text() { return texts_.join(QLatin1Char('\n')).toStdString(); }

  private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg &&
            !text.startsWith(QStringLiteral("This plugin does not support"))) {
            texts_.append(text);
        }
    }
    static inline QStringList texts_;
    QtMessageHandler previous_ = nullptr;
};
