#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "device/serial_link.h"

// Where a search does the slow part of its links' work, opening and closing: on Linux that is
// mostly the system's, a lock file written, synced and removed again for every port.
class LinkWorkers {
  public:
    using LinkTask = std::function<std::unique_ptr<SerialLink>()>;

    virtual ~LinkWorkers() = default;

    // Runs the tasks side by side and returns once all have ended, with the link each made (or
    // none), each now the calling thread's to use.
    virtual std::vector<std::unique_ptr<SerialLink>> makeTogether(
        const std::vector<LinkTask>& tasks) = 0;
    // Closes the links and lets them go elsewhere; returns at once.
    virtual void closeAside(std::vector<std::unique_ptr<SerialLink>> links) = 0;
};
