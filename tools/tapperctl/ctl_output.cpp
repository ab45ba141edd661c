/*
 * Formats command results for standard output: one command's text or JSON form, or under --all
 * each device's text with its port before every line, then a summary. The summary is a table, or
 * with --json one object holding every answered device and its output. resultName gives the words
 * both summary forms use for a DeviceResult. summaryText and summaryJson both skip ports where no
 * device answered.
 */
#include "ctl_output.h"

#include <array>
#include <ostream>
#include <sstream>

#include <fmt/format.h>

#include "json_text.h"

namespace {

struct ResultName {
    DeviceResult result;
    std::string_view name;
};

constexpr std::array<ResultName, 4> resultNames{{
    {DeviceResult::Ok, "ok"},
    {DeviceResult::Differs, "differs"},
    {DeviceResult::Failed, "failed"},
    {DeviceResult::NoDevice, "no device"},
}};

// Linear lookup in resultNames; a result not in the table yields an empty string.
std::string resultName(DeviceResult result) {
    for (const ResultName& entry : resultNames) {
        if (entry.result == result) {
            return std::string(entry.name);
        }
    }
    return {};
}

std::string prefixedLines(const std::string& prefix, const std::string& text) {
    std::string lines;
    std::istringstream in(text);
    // getline drops each newline and a new one is added after every line, so "a\nb" with prefix
    // "COM3: " gives "COM3: a\nCOM3: b\n"; empty text gives nothing.
    for (std::string line; std::getline(in, line);) {
        lines += prefix + line + '\n';
    }
    return lines;
}

}  // namespace

void printOutput(const CommandOutput& output, bool json, std::ostream& out) {
    // A command without a JSON form prints its text even under --json.
    if (json && output.json) {
        out << readableJson(*output.json);
    } else {
        out << output.text;
    }
}

void printOutcomes(const std::vector<DeviceOutcome>& outcomes, bool json, std::ostream& out) {
    if (json) {
        out << readableJson(summaryJson(outcomes));
        return;
    }
    for (const DeviceOutcome& outcome : outcomes) {
        out << prefixedLines(outcome.port + ": ", outcome.output.text);
    }
    out << summaryText(outcomes);
}

std::string summaryText(const std::vector<DeviceOutcome>& outcomes) {
    // The port column is at least 4 wide so the "port" header fits. For example, ports ttyUSB0 and
    // COM3 give a width of 7.
    std::size_t width = 4;
    for (const DeviceOutcome& outcome : outcomes) {
        width = std::max(width, outcome.port.size());
    }
    std::string text =
        fmt::format("\n{:<{}}  {:<9} {:<8} {:>8}\n", "port", width, "firmware", "result", "time");
    for (const DeviceOutcome& o : outcomes) {
        if (!o.answered()) {
            continue;
        }
        // time holds milliseconds, so 1234 ms prints as "   1.2 s"; a device that reported no
        // version shows "-" as its firmware.
        text += fmt::format("{:<{}}  {:<9} {:<8} {:>6.1f} s\n", o.port, width,
                            o.firmware.empty() ? "-" : o.firmware, resultName(o.result),
                            static_cast<double>(o.time.count()) / 1000.0);
    }
    return text;
}

Json summaryJson(const std::vector<DeviceOutcome>& outcomes) {
    Json devices = Json::array();
    for (const DeviceOutcome& o : outcomes) {
        if (!o.answered()) {
            continue;
        }
        // A command's JSON output is embedded as it is; otherwise its text goes in as a JSON
        // string.
        devices.push_back(
            Json{{"port", jsonText(o.port)},
                 {"firmware", jsonText(o.firmware)},
                 {"result", resultName(o.result)},
                 {"message", jsonText(o.message)},
                 {"milliseconds", o.time.count()},
                 {"output", o.output.json ? *o.output.json : Json(jsonText(o.output.text))}});
    }
    return Json{{"devices", devices}};
}
