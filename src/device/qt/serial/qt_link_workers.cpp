#include "device/qt/serial/qt_link_workers.h"

#include "device/qt/serial/qt_serial_link.h"

namespace {
// Called on the thread the link's port belongs to.
void handTo(SerialLink* link, QThread* thread) {
    if (auto* serial = dynamic_cast<QtSerialLink*>(link); serial != nullptr) {
        serial->moveToThread(thread);
    }
}
}  // namespace

QtLinkWorkers::~QtLinkWorkers() {
    awaitClosing();
}

std::vector<std::unique_ptr<SerialLink>> QtLinkWorkers::makeTogether(
    const std::vector<LinkTask>& tasks) {
    // A port still closing from the last search would look held by another program.
    awaitClosing();
    QThread* const caller = QThread::currentThread();
    std::vector<std::unique_ptr<SerialLink>> links(tasks.size());
    std::vector<std::unique_ptr<QThread>> threads;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        threads.emplace_back(QThread::create([&tasks, &links, caller, i] {
            links[i] = tasks[i]();
            handTo(links[i].get(), caller);
        }));
        threads.back()->start();
    }
    for (const auto& thread : threads) {
        thread->wait();
    }
    return links;
}

void QtLinkWorkers::closeAside(std::vector<std::unique_ptr<SerialLink>> links) {
    std::erase_if(closing_, [](const auto& thread) { return thread->isFinished(); });
    auto held = std::make_shared<std::vector<std::unique_ptr<SerialLink>>>(std::move(links));
    closing_.emplace_back(QThread::create([held] {
        for (const auto& link : *held) {
            link->Close();
        }
        // Let go on this thread too, where the ports now belong.
        held->clear();
    }));
    for (const auto& link : *held) {
        handTo(link.get(), closing_.back().get());
    }
    closing_.back()->start();
}

void QtLinkWorkers::awaitClosing() {
    for (const auto& thread : closing_) {
        thread->wait();
    }
    closing_.clear();
}
