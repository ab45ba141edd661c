/*
 * Builds the tapperctl command line with CLI11 and dispatches it. runTapperctl binds the common
 * switches and every subcommand to one Options, parses the arguments and starts the logger. It
 * then runs the first subcommand that was parsed. runSubcommand sends follow, --all and
 * single-device runs down their own paths and turns exceptions into exit codes. Options is filled
 * only during parsing, so it is read after parse returns.
 */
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
#include "ctl_subcommand.h"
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

void addCommonSwitches(CLI::App& app, Options& o) {
    // The delimiter splits "a,b" into two ports; allow_extra_args(false) stops a following bare
    // word from being taken as another port.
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

// In the order --help lists them.
Subcommands addSubcommands(CLI::App& app, Options& o) {
    Subcommands subs(app);
    // Each function registers its subcommands into subs in turn, so this order is also the order
    // --help shows.
    for (const auto add :
         {registerPortCommands, registerDeviceMemory, registerShowCommands, registerSend,
          registerTables, registerJsonCommands, registerBackups, registerDiff, registerFollow}) {
        add(subs, o);
    }
    return subs;
}

int parse(CLI::App& app, const std::vector<std::string>& args, CtlIo& io) {
    // CLI11 expects the program's name as argv[0]; argv points into argStore's strings, which stay
    // alive through the parse.
    std::vector<std::string> argStore{"tapperctl"};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& arg : argStore) {
        argv.push_back(arg.data());
    }
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        // app.exit prints help, the version or the error; its 0 for help and --version becomes
        // EXIT_OK, and anything else becomes EXIT_USAGE.
        return app.exit(e, io.out, io.err) == 0 ? EXIT_OK : EXIT_USAGE;
    }
    // -1 tells the caller that parsing succeeded; every exit code is 0 or more.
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
    // show --all accepts either no file or the word for the device, nothing else.
    if (sub.allArguments == AllArguments::DeviceOrNone && !o.file.empty() && !isDevice(o.file)) {
        throw CtlUsageError("show --all shows the devices; leave out FILE");
    }
    // Exactly one side must be the device. Example: "diff device a.json" passes, while "diff
    // a.json b.json" and "diff device device" are refused.
    if (sub.allArguments == AllArguments::DeviceAndFile && isDevice(o.file) == isDevice(o.second)) {
        throw CtlUsageError("diff --all compares every device with one file: diff device FILE");
    }
    // The folder and its parents are made before any worker writes; a path that exists but is no
    // folder fails the is_directory test.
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
        // A null action marks follow, which runs outside Run and refuses --all.
        if (sub.command.action == nullptr) {
            if (o.all) {
                throw CtlUsageError("follow follows one device, not --all");
            }
            return runFollow(o, io, env);
        }
        if (o.all) {
            checkAll(sub, o);
            // Subcommands that accept --all but are not run per device fall through to the single
            // run below, with o.all still set.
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
    // Exactly one subcommand is required; fallthrough lets the common switches also be given after
    // the subcommand's name.
    app.require_subcommand(1);
    app.fallthrough();
    app.footer(FOOTER);
    addCommonSwitches(app, o);
    const Subcommands subs = addSubcommands(app, o);
    // Help, --version and parse errors return here, before the logger starts.
    if (const int code = parse(app, args, io); code >= 0) {
        return code;
    }
    env.startLogger(o.log);
    // Only the first parsed subcommand runs; EXIT_USAGE remains only if none reports itself
    // parsed.
    for (const Subcommand& sub : subs.list()) {
        if (sub.app->parsed()) {
            return runSubcommand(sub, o, io, env);
        }
    }
    return EXIT_USAGE;
}
