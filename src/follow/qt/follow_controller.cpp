/*
 * Ties the rules, the window-in-front source and the device together. Reports from the source are
 * posted to this object's thread and land in onWindow. onWindow records the window, asks
 * switchTarget for a list and hands it to the ListSwitcher. decide then sends the command, or arms
 * the single-shot timer and asks the switcher again when it fires. The Follow check, the rules and
 * their file stay in step through setFollowing and setRules, which also re-apply the rules to the
 * last window reported.
 */
#include "follow/qt/follow_controller.h"

#include <QMetaObject>

#include "follow/follow_rules_file.h"
#include "logging/logger.h"
#include "logging/qt/qt_text.h"

FollowController::FollowController(DeviceSession& session, DeviceProtocol& protocol,
                                   StatusSink showStatus, std::filesystem::path rulesFile,
                                   ActiveWindowSupport support, QObject* parent)
    : QObject(parent),
      session_(session),
      protocol_(protocol),
      showStatus_(std::move(showStatus)),
      rulesFile_(std::move(rulesFile)),
      source_(std::move(support.source)),
      unavailable_(support.unavailable) {
    // On a bad file the rules start empty with following off and the fault is kept for lastFault;
    // the file stays untouched until the next save.
    const FollowRulesLoad load = loadFollowRules(rulesFile_);
    rules_ = load.rules;
    if (!load.ok()) {
        fault_ = toQString(load.fault);
        logger().logFmt(LogLevel::ERROR, "Follow: %s", load.fault);
    }
    later_.setSingleShot(true);
    connect(&later_, &QTimer::timeout, this,
            [this] { decide(switcher_.due(session_.currentList(), ListSwitcher::Clock::now())); });
    followAction_ = new QAction(tr("Follo&w the application in front"), this);
    followAction_->setObjectName(QStringLiteral("ActionFollow"));
    followAction_->setCheckable(true);
    followAction_->setEnabled(available());
    // The check is set before toggled is connected, so starting up neither calls setFollowing nor
    // rewrites the file.
    followAction_->setChecked(available() && rules_.following);
    connect(followAction_, &QAction::toggled, this, &FollowController::setFollowing);
    if (followAction_->isChecked()) {
        watchWindowInFront();
    }
}

void FollowController::watchWindowInFront() {
    // watching_ keeps the source from being started twice; turning following off leaves it
    // running.
    if (!source_ || watching_) {
        return;
    }
    watching_ = true;
    // Reported on the source's thread; handled on this one.
    source_->start([this](const ActiveWindow& window) {
        // The window is captured by value, so the queued call carries its own copy.
        QMetaObject::invokeMethod(
            this, [this, window] { onWindow(window); }, Qt::QueuedConnection);
    });
}

FollowController::~FollowController() {
    // Stopped while the controller is still whole, since the source's callback posts calls to this
    // object.
    if (source_) {
        source_->stop();
    }
}

QString FollowController::unavailableText() const {
    switch (unavailable_) {
        case FollowUnavailable::Available:
            return {};
        case FollowUnavailable::Wayland:
            return tr(
                "This desktop runs on Wayland, which tells no other program which window "
                "is in front, so following stays off. It works in an X11 session and on "
                "Windows.");
        case FollowUnavailable::NoDisplay:
        case FollowUnavailable::DisplayFailed:
            return tr(
                "There is no X display to ask which window is in front, so following "
                "stays off.");
        case FollowUnavailable::OtherSystem:
            return tr(
                "This system does not tell which window is in front, so following stays "
                "off.");
    }
    return {};
}

bool FollowController::setRules(const FollowRules& rules) {
    // Where following is unavailable the check stays off, and the remembered one is kept.
    const bool following = available() ? followAction_->isChecked() : rules_.following;
    rules_ = rules;
    rules_.following = following;
    const std::string fault = saveFollowRules(rulesFile_, rules_);
    fault_ = toQString(fault);
    if (!fault.empty()) {
        logger().logFmt(LogLevel::ERROR, "Follow: %s", fault);
    }
    // Emitted after a failed save too, so views can show lastFault.
    Q_EMIT rulesChanged();
    // Re-applying the rules to the last window lets an edited rule switch the device without
    // waiting for the window to change.
    if (front_) {
        onWindow(*front_);
    }
    return fault.empty();
}

void FollowController::setFollowing(bool on) {
    // Watching starts first when turning on, so the next report can switch the list.
    if (on) {
        watchWindowInFront();
    }
    FollowRules rules = rules_;
    rules.following = on;
    setRules(rules);
}

void FollowController::onWindow(const ActiveWindow& window) {
    // The window is recorded and announced even with following off, so the Follow window can show
    // it.
    front_ = window;
    Q_EMIT windowInFrontChanged();
    const std::optional<FollowTarget> target = switchTarget(rules_, window);
    if (!followAction_->isChecked() || !target) {
        return;
    }
    // Remembered so the status after a delayed send names the window the wish came from.
    switchedFor_ = window;
    decide(switcher_.want(target->list, session_.currentList(), ListSwitcher::Clock::now()));
}

void FollowController::decide(ListSwitcher::Step step) {
    if (step.kind == ListSwitcher::Step::Kind::Later) {
        // Rounded up so the timer never fires before the gap is over; a time already past starts
        // it at 0. Restarting the single-shot timer replaces any wait still pending.
        const auto wait =
            std::chrono::ceil<std::chrono::milliseconds>(step.at - ListSwitcher::Clock::now());
        later_.start(std::max<int>(0, static_cast<int>(wait.count())));
        return;
    }
    if (step.kind != ListSwitcher::Step::Kind::Send || !session_.connected() ||
        !followAction_->isChecked()) {
        return;
    }
    // Lists run from 0 to 15, so the cast to uint8_t keeps the value.
    const ProtocolOutcome sent = protocol_.SendCLI_CMD(static_cast<std::uint8_t>(step.list));
    if (!sent.ok()) {
        if (showsStatus(sent)) {
            showStatus_(toQString(sent.status));
        }
        return;
    }
    // The gap counts from a send that succeeded; a failed send leaves it as it was.
    switcher_.sent(ListSwitcher::Clock::now());
    if (switchedFor_) {
        // The target is worked out again from the current rules, since they may have changed
        // during a wait.
        showSwitch(followTarget(rules_, *switchedFor_), *switchedFor_);
    } else {
        showStatus_(toQString(sent.status));
    }
}

void FollowController::showSwitch(const FollowTarget& target, const ActiveWindow& window) {
    if (target.rule) {
        showStatus_(tr("List %1 \u2014 following %2")
                        .arg(target.list)
                        .arg(toQString(rules_.rules[*target.rule].app)));
    } else {
        showStatus_(tr("List %1 \u2014 default list (%2 has no rule)")
                        .arg(target.list)
                        .arg(toQString(window.appName())));
    }
}
