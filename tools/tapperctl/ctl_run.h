#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "config/button_config.h"
#include "config_json.h"
#include "console_effects.h"
#include "ctl_app.h"
#include "ctl_options.h"
#include "device/device_session.h"

// The ports and the links the switches ask for: --demo, the --port names, or every port.
SearchPlan searchPlanOf(const Options& options, const CtlEnvironment& env);

// One command on files or on one device: the one found on first use, or the one handed in.
// Each command returns its exit code and throws CtlFailure when it fails.
class Run {
  public:
    Run(const Options& options, CtlIo& io, const CtlEnvironment& env,
        std::unique_ptr<DeviceSession> session = nullptr, std::string statusPrefix = "tapperctl: ");

    int ports();
    int read();
    int write();
    int flash();
    int factory();
    int show();
    int listing();
    int tables();
    int exportJson();
    int importJson();
    // 0 when the configurations are equal, 1 when they differ.
    int diff();
    // The list of backups, one of them, or writing one back (see backup_commands.h).
    int backups();

  private:
    // Backs the device up before `operation`, then writes `file` as `write` does.
    int writeFile(const std::filesystem::path& file, bool flash, std::string_view operation);
    void backupBefore(std::string_view operation);
    DeviceSession& device();
    ButtonConfig configOf(const std::string& source);
    void printJson(const Json& json);

    const Options& options_;
    CtlIo& io_;
    const CtlEnvironment& env_;
    ConsoleEffects effects_;
    std::unique_ptr<DeviceSession> session_;
};

using RunCommand = int (Run::*)();
