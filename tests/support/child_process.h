#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// A program running beside the test, its standard output and error read through pipes.
class ChildProcess {
  public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Reads what the program writes until `done` holds (for its output, or anything else) or the
    // deadline passes.
    bool waitForOutput(
        const std::function<bool(const std::string& out, const std::string& err)>& done,
        std::chrono::milliseconds deadline);
    // Sends `signal` and waits for the end; the exit code, or -1 when it did not end by itself.
    int endWith(int signal, std::chrono::milliseconds deadline);
    // Waits for the end without a signal.
    int finish(std::chrono::milliseconds deadline) { return endWith(0, deadline); }
    const std::string& out() const { return out_; }
    const std::string& err() const { return err_; }

  private:
    bool readSome(std::chrono::milliseconds timeout);

    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
};

// Whether `name` is a program on PATH.
bool onPath(const std::string& name);
