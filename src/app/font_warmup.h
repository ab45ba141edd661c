#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the application starts up:
// otherwise the first text the main window measures waits for it (on Linux some fifty files).
// Where there is no such configuration it does nothing.
class FontWarmup {
  public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

  private:
    std::thread thread_;
};
