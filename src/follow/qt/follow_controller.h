#pragma once

#include <QAction>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "device/device_protocol.h"
#include "device/device_session.h"
#include "follow/active_window_source.h"
#include "follow/follow_rules.h"
#include "follow/list_switcher.h"

// Following the application in front inside the program: keeps the rules (and their file),
// watches the window in front, and while the Follow check is on sends "cli=N;" through the
// protocol as the rules say. The editor's list is not touched; the status tells the device's
// list and why. Not a window: the windows that show it come and go, it stays.
class FollowController : public QObject {
    Q_OBJECT
  public:
    using StatusSink = std::function<void(const QString&)>;

    // `source` null: following is unavailable for `unavailable`.
    FollowController(DeviceSession& session, DeviceProtocol& protocol, StatusSink showStatus,
                     std::filesystem::path rulesFile, ActiveWindowSupport support,
                     QObject* parent = nullptr);
    ~FollowController() override;

    // The Follow check, for the Follow application window and the Device menu; remembered in the
    // rules file. Disabled where following is unavailable.
    QAction* followAction() const { return followAction_; }

    const FollowRules& rules() const { return rules_; }
    // Takes new rules and writes them to the file; false (with lastFault) when it failed.
    bool setRules(const FollowRules& rules);
    // Why the rules file could not be read or written; empty when it could.
    const QString& lastFault() const { return fault_; }

    bool available() const { return source_ != nullptr; }
    // Why following is unavailable, in the user's words; empty when it is available.
    QString unavailableText() const;
    // The window in front as last reported; nothing before the first report.
    const std::optional<ActiveWindow>& windowInFront() const { return front_; }
    // Until following is on or a window shows the window in front, nothing is watched: the
    // desktop then reports each change of it to a thread of ours for nothing.
    void watchWindowInFront();

  Q_SIGNALS:
    // The window in front changed (or its title did).
    void windowInFrontChanged();
    // The rules changed or the file could not be written.
    void rulesChanged();

  private:
    void onWindow(const ActiveWindow& window);
    void setFollowing(bool on);
    void decide(ListSwitcher::Step step);
    void showSwitch(const FollowTarget& target, const ActiveWindow& window);

    DeviceSession& session_;
    DeviceProtocol& protocol_;
    StatusSink showStatus_;
    std::filesystem::path rulesFile_;
    FollowRules rules_;
    QString fault_;
    std::unique_ptr<ActiveWindowSource> source_;
    FollowUnavailable unavailable_ = FollowUnavailable::Available;
    ListSwitcher switcher_;
    std::optional<ActiveWindow> front_;
    std::optional<ActiveWindow> switchedFor_;
    bool watching_ = false;
    QTimer later_;
    QAction* followAction_ = nullptr;
};
