#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <optional>

class QWidget;

// A double click on a button that puts its window away must not reach the window that takes
// its place: the second click would land on whatever control now lies under the mouse there
// (the main window's "Save to btn mem/test" under the connect window's Connect, say). Mouse
// clicks outside `replaced` that come within the double-click time of its last click are dropped.
class StrayClickFilter : public QObject {
  public:
    explicit StrayClickFilter(QWidget& replaced);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whether a click at `time` (the window system's milliseconds) belongs to the last click on
    // the replaced window.
    bool stray(std::uint64_t time) const;

    QPointer<QWidget> replaced_;
    std::optional<std::uint64_t> lastClick_;
};
