/*
 * Creates the application object with the desktop id. It also catches exceptions thrown while an
 * event is delivered: once the exception handler is installed they go to it instead of ending the
 * program.
 */
#include "app/tapper_application.h"

#include <QIcon>
#include <exception>
#include <string>

#include "logging/exception_routing.h"
#include "logging/program_version.h"

namespace {
QString appId() {
    return QString::fromUtf8(APP_ID.data(), static_cast<qsizetype>(APP_ID.size()));
}
}  // namespace

// The desktop matches the windows to the installed desktop entry and its icon by this id.
TapperApplication::TapperApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setDesktopFileName(appId());
}

void setProgramIcon() {
    QApplication::setWindowIcon(QIcon::fromTheme(appId()));
}

bool TapperApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Without the handler the exception is rethrown unchanged, as if notify had not caught it.
        if (!appExceptionHandlerInstalled()) {
            throw;
        }
        const std::string sender =
            receiver != nullptr ? receiver->objectName().toStdString() : std::string();
        onAppException(sender, std::current_exception());
        // Returning false reports the event as not handled, and the loop goes on.
        return false;
    }
}
