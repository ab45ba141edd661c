/*
 * Runs follow: it builds the rules from the rules file or the --rule texts, prints them as a table
 * with --rules, and otherwise keeps switching the device's command list as the window in front
 * changes. runFollow connects an active-window source to a FollowLoop, which is given a function
 * that connects through connectDevice, and an InterruptWatch stops the loop on Ctrl+C. run blocks
 * until then. Protocol status lines go to a stream nobody reads, while search messages go to
 * standard error.
 */
#include "follow_command.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <variant>

#include "config/path_text.h"
#include "console_effects.h"
#include "ctl_failure.h"
#include "ctl_run.h"
#include "device_ops.h"
#include "follow/active_window_source.h"
#include "follow/follow_rules_file.h"
#include "follow/rule_text.h"
#include "follow_loop.h"
#include "interrupt_watch.h"
#include "json_text.h"

namespace {
// An empty title pattern shows as this in the table, the pattern for any text.
constexpr const char* ANY_TITLE = "*";
constexpr const char* DEFAULT_ROW = "(default)";

// Pads on the right up to width and never cuts: "abc" at width 6 gives "abc   ", and text already
// that long comes back unchanged.
std::string padded(const std::string& text, std::size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}
}  // namespace

FollowRules followRulesOf(const Options& options) {
    FollowRules rules;
    // The rules file is read only when no --rule is given. Given rules replace it completely,
    // including its default list, which then comes from a default FollowRules.
    if (options.followRules.empty()) {
        const FollowRulesLoad load = loadFollowRules(followRulesFile());
        // A rules file that fails to load stops follow with the load's fault text.
        if (!load.ok()) {
            throw CtlFailure(load.fault);
        }
        rules = load.rules;
    }
    for (const std::string& text : options.followRules) {
        const auto parsed = parseRuleText(text);
        // parseRuleText yields either a rule or a fault text, and the first bad --rule ends the
        // command as a usage error.
        if (const auto* fault = std::get_if<std::string>(&parsed)) {
            throw CtlUsageError(*fault);
        }
        rules.rules.push_back(std::get<FollowRule>(parsed));
    }
    // --default overrides the file's list or the built-in one, and must lie between
    // FOLLOW_LIST_MIN and FOLLOW_LIST_MAX.
    if (options.followDefault) {
        if (!isFollowList(*options.followDefault)) {
            throw CtlUsageError(fmt::format("--default takes a list from {} to {}", FOLLOW_LIST_MIN,
                                            FOLLOW_LIST_MAX));
        }
        rules.defaultList = *options.followDefault;
    }
    return rules;
}

CommandOutput followRulesTable(const FollowRules& rules, const std::string& source) {
    // Columns start as wide as their headers and widen to the longest app or pattern, plus two
    // spaces; for example, app "firefox" keeps the width 11 from "APPLICATION".
    std::size_t appWidth = std::string("APPLICATION").size();
    std::size_t titleWidth = std::string("TITLE").size();
    for (const FollowRule& rule : rules.rules) {
        appWidth = std::max(appWidth, rule.app.size());
        titleWidth = std::max(titleWidth, rule.titlePattern.size());
    }
    const auto row = [&](const std::string& app, const std::string& title,
                         const std::string& list) {
        return padded(app, appWidth + 2) + padded(title, titleWidth + 2) + list + '\n';
    };
    std::string text = row("APPLICATION", "TITLE", "LIST");
    Json json = {{"source", jsonText(source)},
                 {"follow", rules.following},
                 {"defaultList", rules.defaultList},
                 {"rules", Json::array()}};
    for (const FollowRule& rule : rules.rules) {
        // The text shows an empty pattern as "*", while the JSON keeps it empty.
        text += row(rule.app, rule.titlePattern.empty() ? ANY_TITLE : rule.titlePattern,
                    std::to_string(rule.list));
        json["rules"].push_back(Json{{"app", jsonText(rule.app)},
                                     {"title", jsonText(rule.titlePattern)},
                                     {"list", rule.list}});
    }
    // The default list ends the table as its own row, after every rule, since it applies only when
    // none matches.
    text += row(DEFAULT_ROW, "", std::to_string(rules.defaultList));
    text += "The first rule that matches wins. Rules from " + source + '\n';
    return {std::move(text), std::move(json)};
}

int runFollow(const Options& options, CtlIo& io, const CtlEnvironment& env) {
    const FollowRules rules = followRulesOf(options);
    if (options.followShowRules) {
        // Names the rules file's path, or the command line when --rule replaced the file.
        const std::string source =
            options.followRules.empty() ? utf8Of(followRulesFile()) : "the command line";
        printOutput(followRulesTable(rules, source), options.json, io.out);
        return EXIT_OK;
    }
    ActiveWindowSupport support = makeActiveWindowSource();
    // Without an active-window source, follow stops before any device is searched.
    if (!support.source) {
        throw CtlFailure("cannot follow the window in front: " +
                         unavailableText(support.unavailable));
    }
    // The protocol's own status lines would repeat each switch; follow prints its own.
    std::ostringstream quiet;
    ConsoleEffects protocolEffects(quiet, io.in, {}, env.wait);
    // Search messages stay on standard error, so connection problems are still shown.
    ConsoleEffects searchEffects(io.err, io.in, {}, env.wait);
    const SearchPlan plan = searchPlanOf(options, env);
    // The loop receives a function that searches with the same plan each time it is called, rather
    // than a session, so when to connect is left to the loop.
    FollowLoop loop(
        rules, [&] { return connectDevice(plan, searchEffects, options.skipVersionCheck); },
        protocolEffects, io.out, io.err);
    // Created before the source starts and run begins; Ctrl+C calls loop.stop, which lets run
    // return.
    const InterruptWatch interrupt([&loop] { loop.stop(); });
    // Window changes reach the loop through this callback; the source is stopped after run
    // returns, before the loop the callback refers to goes away.
    support.source->start([&loop](const ActiveWindow& window) { loop.windowChanged(window); });
    loop.run();
    support.source->stop();
    io.err << "tapperctl: following ended\n";
    return EXIT_OK;
}
