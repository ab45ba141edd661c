#pragma once

#include <QObject>
#include <QTimer>

#include <string>
#include <vector>

struct AppWindows;

// "-checkstart": the program checks its own start and ends. It ends with 0 once the main window
// shows the configuration read from the device, and with 1 and the reason as soon as that cannot
// happen (no device accepted, the read failed) or when the deadline passes. Meant for CI and for
// checking an installation.
class StartCheck : public QObject {
  public:
    static constexpr int DEADLINE_SECONDS = 60;

    // Whether `args` (after the program's path) ask for it.
    static bool requested(const std::vector<std::string>& args);
    explicit StartCheck(AppWindows& windows);

  private:
    void pass(const std::string& text);
    void fail(const std::string& reason);

    QTimer deadline_;
    bool ended_ = false;
};
