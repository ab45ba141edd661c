#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "config/button_config.h"
#include "console_effects.h"
#include "ctl_app.h"
#include "ctl_options.h"
#include "ctl_output.h"
#include "device/device_session.h"

// The ports and the links the switches ask for: --demo, the --port names, or every port.
SearchPlan searchPlanOf(const Options& options, const CtlEnvironment& env);

// One command on files or on one device: the one found on first use, or the one handed in.
// Each command returns what it has to show, and throws CtlFailure when it fails; its status
// lines and questions go to the console.
class Run {
  public:
    Run(const Options& options, CtlConsole console, const CtlEnvironment& env,
        std::unique_ptr<DeviceSession> session = nullptr, std::string statusPrefix = "tapperctl: ");

    CommandOutput ports();
    CommandOutput udevRule();
    CommandOutput read();
    CommandOutput write();
    CommandOutput flash();
    CommandOutput factory();
    CommandOutput show();
    CommandOutput listing();
    // The texts through the device's keyboard layout, as the program's terminal sends them.
    CommandOutput send();
    CommandOutput tables();
    CommandOutput exportJson();
    CommandOutput importJson();
    // Exit code 0 when the configurations are equal, 1 when they differ.
    CommandOutput diff();
    // The list of backups, one of them, or writing one back (see backup_commands.h).
    CommandOutput backups();

  private:
    // Backs the device up before `operation`, then writes `file` as `write` does.
    void writeFile(const std::filesystem::path& file, bool flash, std::string_view operation);
    void backupBefore(std::string_view operation);
    DeviceSession& device();
    ButtonConfig configOf(const std::string& source);

    const Options& options_;
    const CtlEnvironment& env_;
    ConsoleEffects effects_;
    std::unique_ptr<DeviceSession> session_;
};

using RunCommand = CommandOutput (Run::*)();
