#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// tapper-vdev running in a child process; the path of its pseudo-terminal is known once the
// constructor returns (or empty when it did not start within the deadline).
class VdevProcess {
  public:
    explicit VdevProcess(const std::vector<std::string>& switches = {});
    ~VdevProcess();
    VdevProcess(const VdevProcess&) = delete;
    VdevProcess& operator=(const VdevProcess&) = delete;

    const std::string& path() const { return path_; }
    // Ends it at once, as a pulled plug would.
    void kill();

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string path_;
};
