#include "ctl_app.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <istream>
#include <ostream>

#include "backup_commands.h"
#include "config_source.h"
#include "ctl_all.h"
#include "ctl_failure.h"
#include "ctl_options.h"
#include "ctl_output.h"
#include "ctl_run.h"
#include "follow_command.h"
#include "logging/logger_switches.h"
#include "logging/program_version.h"

namespace {

constexpr const char* FOOTER =
    "Exit codes: 0 success, 1 a device or file error (one line says what failed), 2 a wrong\n"
    "command line. diff: 0 equal, 1 different, 2 an error.\n"
    "--all handles every device at once, one worker per port: ports --probe, read -o FOLDER\n"
    "(one file per device, named after its port), write, flash, factory, show and diff device B.\n"
    "Each output line begins with the port; a table (port, firmware, result, time) ends it, and\n"
    "the exit code is 1 when any device failed.\n"
    "Without --port the search asks first on the port a device last answered on, kept in\n"
    "tapperconfig/last_port below the user's settings folder ($XDG_CONFIG_HOME or ~/.config;\n"
    "%APPDATA% on Windows).";

void addFollowSubcommand(CLI::App& follow, Options& o) {
    follow
        .add_option("--rule", o.followRules,
                    "APP=N or APP:TITLE-PATTERN=N: while APP (the instance or class of WM_CLASS, "
                    "or the executable's name on Windows, ignoring case) is in front, and its "
                    "title fits the pattern (* any text, ? one character), list N; the first "
                    "rule that matches wins; given, they replace the rules file's")
        ->allow_extra_args(false);
    follow.add_option("--default", o.followDefault,
                      "The list when no rule matches (default: the rules file's, else 0)");
    follow.add_flag("--rules", o.followShowRules, "Print the rules and end");
}

void addCommonSwitches(CLI::App& app, Options& o) {
    app.add_option("--port", o.ports,
                   "Use only this serial port (default: search all); with --all, may be given "
                   "several times or as a comma-separated list")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_flag("--all", o.all, "Every device at once, each on its own port (see below)");
    app.add_flag("--demo", o.demo, "Use the built-in virtual device");
    app.add_flag("--json", o.json, "Machine-readable output of show, tables, ports and --all");
    app.add_flag("-y,--yes", o.yes, "Answer every question with yes");
    app.add_flag("--skip-version-check", o.skipVersionCheck, "Accept firmware older than 2.2.0");
    addNoBackupSwitch(app, o.backup);
    app.add_option("--log", o.log.level,
                   "Log level: NONE, REPORT, ERROR, WARNING, INFO, DEBUG, "
                   "DEBUG2 (default ERROR on standard error)")
        ->check([](const std::string& name) {
            return logLevelFromName(name) ? std::string() : "no log level is named " + name;
        });
    app.add_option("--logfile", o.log.logFile, "Also log to this file (default: no log file)");
    app.add_flag("--console", o.log.console, "Also log everything to standard output");
    app.add_flag("--nologfile", o.log.noLogFile, "Write no log file, even with --logfile");
    app.add_flag("--constantflush", o.log.constantFlush, "Flush the log file after every line");
}

// How a subcommand takes --all.
enum class AllDevices {
    Refused,
    Itself,      // already covers every port (ports --probe asks them all at once)
    EachDevice,  // runs on each device, one worker per port
};

// What a subcommand's arguments may be under --all.
enum class AllArguments {
    Any,
    DeviceOrNone,   // show: the devices, so FILE is left out (or "device")
    DeviceAndFile,  // diff: each device against one file
};

struct Subcommand {
    CLI::App* app = nullptr;
    EveryDeviceCommand command;
    AllDevices all = AllDevices::Refused;
    AllArguments allArguments = AllArguments::Any;
};

std::vector<Subcommand> addSubcommands(CLI::App& app, Options& o) {
    std::vector<Subcommand> subs;
    const auto add = [&](const char* name, const char* help, Subcommand sub) {
        sub.app = app.add_subcommand(name, help);
        subs.push_back(sub);
        return sub.app;
    };
    add("ports", "List the serial ports in search order",
        {.command = {&Run::ports}, .all = AllDevices::Itself})
        ->add_flag("--probe", o.probe, "Ask every port at once for a device and its version");
    auto* udev = add("udev-rule",
                     "Print the udev rule that lets the logged-in user open the device's port and "
                     "keeps ModemManager away (Linux)",
                     {.command = {&Run::udevRule}});
    udev->add_flag("--install", o.install,
                   "Write it to /etc/udev/rules.d and reload udev (as root: sudo)");
    udev->add_option("--id", o.usbId,
                     "The USB id VVVV:PPPP to write it for, instead of the connected device's");
    add("read", "Read the device's configuration into a file",
        {.command = {.action = &Run::read, .filePerDevice = true}, .all = AllDevices::EachDevice})
        ->add_option("-o,--output", o.output,
                     "Configuration file (or .json) to write; with --all, a folder")
        ->required();
    auto* write = add("write", "Write a file into the device's working memory and verify it",
                      {.command = {&Run::write}, .all = AllDevices::EachDevice});
    write->add_option("FILE", o.file, "Configuration file or .json")->required();
    write->add_flag("--flash", o.flash, "Also save it to flash after a good comparison");
    add("flash", "Save the device's working memory to flash",
        {.command = {&Run::flash}, .all = AllDevices::EachDevice});
    add("factory", "Reset the device to factory settings",
        {.command = {.action = &Run::factory, .confirmsFactoryReset = true},
         .all = AllDevices::EachDevice});
    add("show", "Show a configuration (of the device without FILE)",
        {.command = {&Run::show},
         .all = AllDevices::EachDevice,
         .allArguments = AllArguments::DeviceOrNone})
        ->add_option("FILE", o.file, "Configuration file, .json or \"device\"");
    add("listing", "Print the configuration as serial commands", {.command = {&Run::listing}})
        ->add_option("FILE", o.file, "Configuration file, .json or \"device\"");
    add("send",
        "Send text commands as the program's serial terminal does (strings through the device's "
        "keyboard layout) and print the answers",
        {.command = {&Run::send}})
        ->add_option("TEXT", o.texts,
                     "Text commands, each sent as one line (CR LF after it) and answered, e.g. "
                     "\"cli=2;\"; \\xNN is the byte NN, \\\\ a backslash")
        ->required();
    add("tables", "Print a key-code table, or the names of the tables", {.command = {&Run::tables}})
        ->add_option("NAME", o.file, "Table name or number");
    auto* exp = add("export", "Write a configuration as JSON", {.command = {&Run::exportJson}});
    exp->add_option("FILE", o.file, "Configuration file or \"device\"")->required();
    exp->add_option("-o,--output", o.output, "JSON file to write")->required();
    auto* imp =
        add("import", "Turn JSON into a configuration file", {.command = {&Run::importJson}});
    imp->add_option("IN", o.file, "JSON file")->required();
    imp->add_option("-o,--output", o.output, "Configuration file to write")->required();
    addBackupsSubcommands(*add("backups",
                               "List the backups taken before the device's configuration was "
                               "replaced",
                               {.command = {&Run::backups}}),
                          o.backup);
    auto* diff = add("diff",
                     "Show the differences between two configurations; exit code 0 equal, "
                     "1 different, 2 an error",
                     {.command = {.action = &Run::diff, .failureCode = EXIT_USAGE},
                      .all = AllDevices::EachDevice,
                      .allArguments = AllArguments::DeviceAndFile});
    diff->add_option("A", o.file, "Configuration file, .json or \"device\"")->required();
    diff->add_option("B", o.second, "Configuration file, .json or \"device\"")->required();
    addFollowSubcommand(*add("follow",
                             "Switch the device's command list (\"cli=N;\") to follow the "
                             "application in front, until Ctrl+C",
                             {}),
                        o);
    return subs;
}

int parse(CLI::App& app, const std::vector<std::string>& args, CtlIo& io) {
    std::vector<std::string> argStore{"tapperctl"};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& arg : argStore) {
        argv.push_back(arg.data());
    }
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        return app.exit(e, io.out, io.err) == 0 ? EXIT_OK : EXIT_USAGE;
    }
    return -1;
}

bool isDevice(const std::string& source) {
    return source == DEVICE_SOURCE;
}

// What --all cannot mean; the folder a command writes a file per device into is made here.
void checkAll(const Subcommand& sub, Options& o) {
    const std::string name = sub.app->get_name();
    if (sub.all == AllDevices::Refused) {
        throw CtlUsageError(
            "--all works with ports, read, write, flash, factory, show and diff, "
            "not with " +
            name);
    }
    if (sub.allArguments == AllArguments::DeviceOrNone && !o.file.empty() && !isDevice(o.file)) {
        throw CtlUsageError("show --all shows the devices; leave out FILE");
    }
    if (sub.allArguments == AllArguments::DeviceAndFile && isDevice(o.file) == isDevice(o.second)) {
        throw CtlUsageError("diff --all compares every device with one file: diff device FILE");
    }
    if (sub.command.filePerDevice) {
        std::error_code ec;
        std::filesystem::create_directories(o.output, ec);
        if (!std::filesystem::is_directory(o.output, ec)) {
            throw CtlUsageError("read --all -o needs a folder, and " + o.output + " is none");
        }
    }
}

int runSubcommand(const Subcommand& sub, Options& o, CtlIo& io, const CtlEnvironment& env) {
    try {
        if (sub.command.action == nullptr) {
            if (o.all) {
                throw CtlUsageError("follow follows one device, not --all");
            }
            return runFollow(o, io, env);
        }
        if (o.all) {
            checkAll(sub, o);
            if (sub.all == AllDevices::EachDevice) {
                return runOnEveryDevice(sub.command, o, io, env);
            }
        }
        Run run(o, io.console(), env);
        const CommandOutput output = (run.*sub.command.action)();
        printOutput(output, o.json, io.out);
        return output.exitCode;
    } catch (const CtlUsageError& e) {
        io.err << "tapperctl: " << e.what() << '\n';
        return EXIT_USAGE;
    } catch (const std::exception& e) {
        io.err << "tapperctl: " << e.what() << '\n';
        return sub.command.failureCode;
    }
}

}  // namespace

int runTapperctl(const std::vector<std::string>& args, CtlIo& io, const CtlEnvironment& env) {
    Options o;
    CLI::App app{"Reads, writes and inspects Tapperdoon and Clunkel configurations.", "tapperctl"};
    app.set_version_flag("--version", "tapperctl " + std::string(PROGRAM_VERSION));
    app.require_subcommand(1);
    app.fallthrough();
    app.footer(FOOTER);
    addCommonSwitches(app, o);
    const std::vector<Subcommand> subs = addSubcommands(app, o);
    if (const int code = parse(app, args, io); code >= 0) {
        return code;
    }
    env.startLogger(o.log);
    for (const Subcommand& sub : subs) {
        if (sub.app->parsed()) {
            return runSubcommand(sub, o, io, env);
        }
    }
    return EXIT_USAGE;
}
