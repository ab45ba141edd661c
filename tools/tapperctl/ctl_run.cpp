/*
 * Implements the Run commands. Each command reads its arguments from Options, gets a device lazily
 * through device() on first use, and returns a CommandOutput or throws. Commands that replace the
 * device's configuration (write, flash, factory and restoring a backup) call backupBefore with an
 * operation label first. configOf lets an argument name either a file or the device. searchPlanOf
 * turns --demo and --port into the search plan that device() connects with.
 */
#include "ctl_run.h"

#include <functional>
#include <vector>

#include "backup_commands.h"
#include "code_tables_out.h"
#include "config_show.h"
#include "config_source.h"
#include "ctl_failure.h"
#include "device/device_backup.h"
#include "device_ops.h"
#include "editor/config_diff.h"
#include "editor/layout_terminal_encoding.h"
#include "json_text.h"
#include "keycodes/serial_listing.h"
#include "ports_command.h"
#include "text_commands.h"
#include "udev_rule_command.h"

namespace {

// The text and the JSON form of one thing.
CommandOutput bothForms(std::string text, Json json) {
    return {std::move(text), std::move(json)};
}

}  // namespace

// One --port becomes the plan's named port, and several replace the plan's port listing with
// exactly those names in the given order. For example, --port a,b gives an empty name and the list
// a, b.
SearchPlan searchPlanOf(const Options& options, const CtlEnvironment& env) {
    const bool onePort = options.ports.size() == 1;
    SearchPlan plan = env.searchPlan({options.demo, onePort ? options.ports.front() : ""});
    // In demo mode, several ports leave the environment's demo plan as it is.
    if (!options.demo && options.ports.size() > 1) {
        plan.listPorts = [ports = options.ports] { return ports; };
    }
    // Named ports are the user's choice, not a search whose order a remembered port may change.
    if (!options.ports.empty()) {
        // Dropping portMemory keeps a remembered port from changing the order of the named ports.
        plan.portMemory.reset();
    }
    return plan;
}

// options and env are held by reference, so they must outlive the Run. A session handed in is used
// as it is, and device() then never searches.
Run::Run(const Options& options, CtlConsole console, const CtlEnvironment& env,
         std::unique_ptr<DeviceSession> session, std::string statusPrefix)
    : options_(options),
      env_(env),
      effects_(console.err, console.in, {options.yes, console.interactive}, env.wait,
               std::move(statusPrefix)),
      session_(std::move(session)) {}

// Searches at most once per Run, and later calls reuse the session. If connectDevice throws,
// session_ stays empty and the next call searches again.
DeviceSession& Run::device() {
    if (!session_) {
        session_ = connectDevice(searchPlanOf(options_, env_), effects_, options_.skipVersionCheck);
    }
    return *session_;
}

// An empty source or DEVICE_SOURCE reads the device, so show without FILE shows the device;
// anything else is loaded as a file.
ButtonConfig Run::configOf(const std::string& source) {
    return source.empty() || source == DEVICE_SOURCE ? readDevice(device(), effects_)
                                                     : loadConfig(source);
}

CommandOutput Run::ports() {
    return portsCommand(options_, env_);
}

CommandOutput Run::udevRule() {
    const auto deviceId = [this] {
        return usbIdOfDevice(device(), searchPlanOf(options_, env_).portInfo());
    };
    return udevRuleCommand(options_, deviceId, systemUdev());
}

CommandOutput Run::read() {
    // Called before readDevice, so whatever it rejects is rejected before any device is searched
    // or read.
    refuseDirectoryToWrite(options_.output);
    saveConfig(options_.output, readDevice(device(), effects_));
    return {};
}

CommandOutput Run::write() {
    // The backup label records whether this write will also flash.
    writeFile(options_.file, options_.flash, options_.flash ? BEFORE_FLASH : BEFORE_WRITE);
    return {};
}

void Run::writeFile(const std::filesystem::path& file, bool flash, std::string_view operation) {
    // The file is loaded first, so a bad file throws before a backup is taken or the device is
    // touched; then the backup comes before the write.
    const ButtonConfig cfg = loadConfig(file);
    backupBefore(operation);
    writeDevice(device(), effects_, cfg, flash);
}

void Run::backupBefore(std::string_view operation) {
    backupDevice(device(), effects_, operation, options_.backup);
}

CommandOutput Run::flash() {
    // Backs up before flashDevice, as every command that changes the device does.
    backupBefore(BEFORE_FLASH);
    flashDevice(device(), effects_);
    return {};
}

CommandOutput Run::factory() {
    // The backup runs as factoryResetDevice's beforeReset, so it happens only after the reset is
    // confirmed; a refusal takes no backup.
    factoryResetDevice(device(), effects_, [this] { backupBefore(BEFORE_FACTORY); });
    return {};
}

CommandOutput Run::backups() {
    return runBackupsCommand(options_.backup,
                             [this](const std::filesystem::path& file, bool flash) {
                                 writeFile(file, flash, BEFORE_RESTORE);
                             });
}

CommandOutput Run::show() {
    const ButtonConfig cfg = configOf(options_.file);
    return bothForms(showText(cfg), showJson(cfg));
}

CommandOutput Run::listing() {
    return {serialCommandListing(configOf(options_.file))};
}

CommandOutput Run::send() {
    // The device types its strings through the layout it holds, so the texts go through that one.
    const std::uint8_t layout = readDevice(device(), effects_).keyboardLayout;
    const LayoutTerminalEncoding encoding([layout] { return layout; });
    return {sendTextCommands(device(), options_.texts, encoding)};
}

CommandOutput Run::tables() {
    // Without NAME, the table names are listed; with a NAME that codeTableItem does not know, it
    // is a usage error.
    if (options_.file.empty()) {
        return bothForms(codeTableNamesText(), codeTableNamesJson());
    }
    const auto item = codeTableItem(options_.file);
    if (!item) {
        throw CtlUsageError("there is no code table \"" + options_.file +
                            "\"; \"tapperctl tables\" lists their names");
    }
    return bothForms(codeTableText(*item), codeTableJson(*item));
}

CommandOutput Run::exportJson() {
    refuseDirectoryToWrite(options_.output);
    saveJsonFile(options_.output, configOf(options_.file));
    return {};
}

CommandOutput Run::importJson() {
    saveConfigFile(options_.output, loadJsonFile(options_.file));
    return {};
}

CommandOutput Run::diff() {
    // Both sides go through configOf, so either may be the device; if both are, the device is read
    // twice over the same session.
    const ButtonConfig a = configOf(options_.file);
    const ButtonConfig b = configOf(options_.second);
    const std::vector<ConfigChange> changes = configChanges(a, b);
    CommandOutput output;
    for (const ConfigChange& change : changes) {
        output.text += changeLine(change) + '\n';
    }
    // A failed read throws before this, so exitCode only tells equal (EXIT_OK) from different
    // (EXIT_FAILED).
    output.exitCode = changes.empty() ? EXIT_OK : EXIT_FAILED;
    return output;
}
