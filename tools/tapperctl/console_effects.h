#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "device/device_effects.h"

// The device operations' surroundings on a console: status lines on the error stream (the
// output stream stays for results), questions answered by --yes or on the terminal, and the
// protocol's waits through `wait`.
class ConsoleEffects : public DeviceEffects {
  public:
    struct Answers {
        bool yes = false;          // --yes: every question is answered Yes
        bool interactive = false;  // questions may be asked on `in`
    };

    ConsoleEffects(std::ostream& err, std::istream& in, Answers answers,
                   std::function<void(std::chrono::milliseconds)> wait)
        : err_(err), in_(in), answers_(answers), wait_(std::move(wait)) {}

    void showStatus(std::string_view text) override;
    // Kept, not shown: a search tries many ports, and its last text explains a failure.
    void showConnectStatus(std::string_view text) override { connectStatus_ = text; }
    void showInformation(std::string_view title, std::string_view text) override;
    QuestionAnswer ask(const Question& question) override;
    bool terminalPolling() const override { return polling_; }
    void setTerminalPolling(bool enabled) override { polling_ = enabled; }
    void processEvents() override {}
    void wait(std::chrono::milliseconds time) override { wait_(time); }

    const std::string& connectStatus() const { return connectStatus_; }

  private:
    std::ostream& err_;
    std::istream& in_;
    Answers answers_;
    std::function<void(std::chrono::milliseconds)> wait_;
    std::string connectStatus_;
    std::string lastStatus_;
    bool polling_ = false;
};
