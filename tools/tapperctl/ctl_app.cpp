#include "ctl_app.h"

#include <CLI/CLI.hpp>
#include <istream>
#include <memory>
#include <ostream>

#include "code_tables_out.h"
#include "config_show.h"
#include "config_source.h"
#include "ctl_failure.h"
#include "device_ops.h"
#include "editor/config_diff.h"
#include "keycodes/serial_listing.h"
#include "logging/logger_switches.h"

namespace {

struct Options {
    ConnectOptions connect;
    bool json = false;
    bool yes = false;
    bool skipVersionCheck = false;
    CtlLogOptions log;
    bool probe = false;
    bool flash = false;
    std::string file;
    std::string second;
    std::string output;
};

// One run: the switches, the streams and the device, found on first use.
class Run {
  public:
    Run(const Options& options, CtlIo& io, const CtlEnvironment& env)
        : options_(options),
          io_(io),
          env_(env),
          effects_(io.err, io.in, {options.yes, io.interactive}, env.wait) {}

    void ports();
    void read();
    void write();
    void flash() { flashDevice(device(), effects_); }
    void factory() { factoryResetDevice(device(), effects_); }
    void show();
    void listing();
    void tables();
    void exportJson();
    void importJson();
    void diff();

  private:
    DeviceSession& device() {
        if (!session_) {
            session_ = connectDevice(env_.searchPlan(options_.connect), effects_,
                                     options_.skipVersionCheck);
        }
        return *session_;
    }
    ButtonConfig configOf(const std::string& source) {
        return source.empty() || source == DEVICE_SOURCE ? readDevice(device(), effects_)
                                                         : loadConfig(source);
    }
    void printJson(const Json& json) { io_.out << readableJson(json); }

    const Options& options_;
    CtlIo& io_;
    const CtlEnvironment& env_;
    ConsoleEffects effects_;
    std::unique_ptr<DeviceSession> session_;
};

std::string probeText(const PortProbe& p) {
    if (!p.opened) {
        return "cannot open: " + p.openError;
    }
    if (!p.found) {
        return "no Tapperdoon or Clunkel";
    }
    return "found, version text \"" + p.versionText + "\", " +
           (p.accepted ? "accepted" : "firmware too old (needs 2.2.0)");
}

Json probeJson(const PortProbe& p) {
    return Json{{"port", p.port},   {"opened", p.opened},           {"openError", p.openError},
                {"found", p.found}, {"versionText", p.versionText}, {"accepted", p.accepted}};
}

void Run::ports() {
    const SearchPlan plan = env_.searchPlan(options_.connect);
    Json json = Json::array();
    std::string text;
    for (const std::string& port : plan.listPorts()) {
        if (options_.probe) {
            const PortProbe p = probePort(port, plan.makeLink, effects_, options_.skipVersionCheck);
            json.push_back(probeJson(p));
            text += port + "  " + probeText(p) + "\n";
        } else {
            json.push_back(Json{{"port", port}});
            text += port + "\n";
        }
    }
    if (options_.json) {
        printJson(json);
    } else {
        io_.out << text;
    }
}

void Run::read() {
    saveConfig(options_.output, readDevice(device(), effects_));
}

void Run::write() {
    const ButtonConfig cfg = loadConfig(options_.file);
    writeDevice(device(), effects_, cfg, options_.flash);
}

void Run::show() {
    const ButtonConfig cfg = configOf(options_.file);
    if (options_.json) {
        printJson(showJson(cfg));
    } else {
        io_.out << showText(cfg);
    }
}

void Run::listing() {
    io_.out << serialCommandListing(configOf(options_.file));
}

void Run::tables() {
    if (options_.file.empty()) {
        if (options_.json) {
            printJson(codeTableNamesJson());
        } else {
            io_.out << codeTableNamesText();
        }
        return;
    }
    const auto item = codeTableItem(options_.file);
    if (!item) {
        throw CtlUsageError("there is no code table \"" + options_.file +
                            "\"; \"tapperctl tables\" lists their names");
    }
    if (options_.json) {
        printJson(codeTableJson(*item));
    } else {
        io_.out << codeTableText(*item);
    }
}

void Run::exportJson() {
    saveJsonFile(options_.output, configOf(options_.file));
}

void Run::importJson() {
    saveConfigFile(options_.output, loadJsonFile(options_.file));
}

void Run::diff() {
    const ButtonConfig a = configOf(options_.file);
    const ButtonConfig b = configOf(options_.second);
    for (const ConfigChange& change : configChanges(a, b)) {
        io_.out << changeLine(change) << '\n';
    }
}

void addCommonSwitches(CLI::App& app, Options& o) {
    app.add_option("--port", o.connect.port, "Use only this serial port (default: search all)");
    app.add_flag("--demo", o.connect.demo, "Use the built-in virtual device");
    app.add_flag("--json", o.json, "Machine-readable output of show, tables and ports");
    app.add_flag("-y,--yes", o.yes, "Answer every question with yes");
    app.add_flag("--skip-version-check", o.skipVersionCheck, "Accept firmware older than 2.2.0");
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

using Action = void (Run::*)();

struct Subcommand {
    CLI::App* app;
    Action action;
};

std::vector<Subcommand> addSubcommands(CLI::App& app, Options& o) {
    std::vector<Subcommand> subs;
    const auto add = [&](const char* name, const char* help, Action action) {
        subs.push_back({app.add_subcommand(name, help), action});
        return subs.back().app;
    };
    add("ports", "List the serial ports in search order", &Run::ports)
        ->add_flag("--probe", o.probe, "Ask each port for a device and its version");
    add("read", "Read the device's configuration into a file", &Run::read)
        ->add_option("-o,--output", o.output, "Configuration file (or .json) to write")
        ->required();
    auto* write =
        add("write", "Write a file into the device's working memory and verify it", &Run::write);
    write->add_option("FILE", o.file, "Configuration file or .json")->required();
    write->add_flag("--flash", o.flash, "Also save it to flash after a good comparison");
    add("flash", "Save the device's working memory to flash", &Run::flash);
    add("factory", "Reset the device to factory settings", &Run::factory);
    add("show", "Show a configuration (of the device without FILE)", &Run::show)
        ->add_option("FILE", o.file, "Configuration file, .json or \"device\"");
    add("listing", "Print the configuration as serial commands", &Run::listing)
        ->add_option("FILE", o.file, "Configuration file, .json or \"device\"");
    add("tables", "Print a key-code table, or the names of the tables", &Run::tables)
        ->add_option("NAME", o.file, "Table name or number");
    auto* exp = add("export", "Write a configuration as JSON", &Run::exportJson);
    exp->add_option("FILE", o.file, "Configuration file or \"device\"")->required();
    exp->add_option("-o,--output", o.output, "JSON file to write")->required();
    auto* imp = add("import", "Turn JSON into a configuration file", &Run::importJson);
    imp->add_option("IN", o.file, "JSON file")->required();
    imp->add_option("-o,--output", o.output, "Configuration file to write")->required();
    auto* diff = add("diff", "Show the differences between two configurations", &Run::diff);
    diff->add_option("A", o.file, "Configuration file, .json or \"device\"")->required();
    diff->add_option("B", o.second, "Configuration file, .json or \"device\"")->required();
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

}  // namespace

int runTapperctl(const std::vector<std::string>& args, CtlIo& io, const CtlEnvironment& env) {
    Options o;
    CLI::App app{"Reads, writes and inspects Tapperdoon and Clunkel configurations.", "tapperctl"};
    app.require_subcommand(1);
    app.fallthrough();
    addCommonSwitches(app, o);
    const std::vector<Subcommand> subs = addSubcommands(app, o);
    if (const int code = parse(app, args, io); code >= 0) {
        return code;
    }
    env.startLogger(o.log);
    try {
        Run run(o, io, env);
        for (const Subcommand& sub : subs) {
            if (sub.app->parsed()) {
                (run.*sub.action)();
            }
        }
        return EXIT_OK;
    } catch (const CtlUsageError& e) {
        io.err << "tapperctl: " << e.what() << '\n';
        return EXIT_USAGE;
    } catch (const std::exception& e) {
        io.err << "tapperctl: " << e.what() << '\n';
        return EXIT_FAILED;
    }
}
