#pragma once

#include <chrono>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "config_json.h"
#include "ctl_app.h"
#include "device/search_texts.h"

// What a command gives for standard output: its text, its JSON form where it has one, and its
// exit code. Commands return it; only the functions below print it.
struct CommandOutput {
    std::string text = {};
    std::optional<Json> json = std::nullopt;
    int exitCode = EXIT_OK;
};

enum class DeviceResult { Ok, Differs, Failed, NoDevice };

// What became of one port under --all.
struct DeviceOutcome {
    std::string port;
    std::string firmware;  // the version the device reported; empty without one
    DeviceResult result = DeviceResult::NoDevice;
    std::string message;  // why it failed
    std::optional<PortOpenFailure> openFailure;
    std::chrono::milliseconds time{0};
    CommandOutput output;  // what the command gave for this device

    // Ports without a device are left out of the summary.
    bool answered() const { return result != DeviceResult::NoDevice; }
};

// The JSON form with --json where the command has one, else the text.
void printOutput(const CommandOutput& output, bool json, std::ostream& out);

// --all: each device's text, every line after its port, then the summary table; with --json
// the summary as JSON, each device's output in it.
void printOutcomes(const std::vector<DeviceOutcome>& outcomes, bool json, std::ostream& out);

// The table at the end of --all: port, firmware, result and time of every device.
std::string summaryText(const std::vector<DeviceOutcome>& outcomes);
Json summaryJson(const std::vector<DeviceOutcome>& outcomes);
