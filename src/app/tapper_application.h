#pragma once

#include <QApplication>

// The application object: an exception that leaves an event handler is handed to the logger
// once the handler for it is installed, and the event loop goes on with the next event.
class TapperApplication : public QApplication {
    Q_OBJECT
  public:
    TapperApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The windows' icon, the installed desktop entry's. Finding it in the icon theme takes a while,
// so the connect window shows before it is looked up.
void setProgramIcon();
