#pragma once

#include <QThread>
#include <memory>
#include <vector>

#include "device/link_workers.h"

// LinkWorkers on QThreads, not std::threads: a serial port wants an event dispatcher in its
// thread, which only a QThread brings. A QtSerialLink is handed from thread to thread with its
// port; other links are taken as they are.
class QtLinkWorkers : public LinkWorkers {
  public:
    QtLinkWorkers() = default;
    QtLinkWorkers(const QtLinkWorkers&) = delete;
    QtLinkWorkers& operator=(const QtLinkWorkers&) = delete;
    // Waits for the links still closing.
    ~QtLinkWorkers() override;

    std::vector<std::unique_ptr<SerialLink>> makeTogether(
        const std::vector<LinkTask>& tasks) override;
    void closeAside(std::vector<std::unique_ptr<SerialLink>> links) override;

  private:
    void awaitClosing();

    std::vector<std::unique_ptr<QThread>> closing_;
};
