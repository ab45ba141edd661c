#pragma once

#include <memory>
#include <string>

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

  private:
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
