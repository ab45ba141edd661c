#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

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

    // Every status line begins with `linePrefix`.
    ConsoleEffects(std::ostream& err, std::istream& in, Answers answers,
                   std::function<void(std::chrono::milliseconds)> wait,
                   std::string linePrefix = "tapperctl: ")
        : err_(err),
          in_(in),
          answers_(answers),
          wait_(std::move(wait)),
          linePrefix_(std::move(linePrefix)) {}

    void showStatus(std::string_view text) override;
    // Not shown: a search tries many ports, and the command line words its own outcome.
    void showConnectStatus(std::string_view) override {}
    void showInformation(std::string_view title, std::string_view text) override;
    void showWarning(std::string_view text) override;
    QuestionAnswer ask(const Question& question) override;
    void processEvents() override {}
    void wait(std::chrono::milliseconds time) override { wait_(time); }

    // Status texts wait from holdStatus() on; releaseStatus shows them, or drops them when the
    // outcome made them untrue (a device refused after "successfully connected").
    void holdStatus() { held_.emplace(); }
    void releaseStatus(bool show);

  private:
    std::ostream& err_;
    std::istream& in_;
    Answers answers_;
    std::function<void(std::chrono::milliseconds)> wait_;
    std::string linePrefix_;
    std::optional<std::vector<std::string>> held_;
    std::string lastStatus_;
};
