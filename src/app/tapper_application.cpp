#include "app/tapper_application.h"

#include <exception>
#include <string>

#include "logging/exception_routing.h"

TapperApplication::TapperApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TapperApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (!appExceptionHandlerInstalled()) {
            throw;
        }
        const std::string sender =
            receiver != nullptr ? receiver->objectName().toStdString() : std::string();
        onAppException(sender, std::current_exception());
        return false;
    }
}
