/*
 * Imports a configuration file into the model section by section, asking the user before each one.
 * A FileImport run walks the file by the file's own counts and imports only as much as both the
 * file and the model hold. It finds each section's end mark by searching forward.
 * tryImportConfigFile makes two runs: first a silent check on a scratch copy, so a damaged file
 * fails before any question is asked. Then it runs for real on a working copy, which replaces the
 * model only if every marker was found.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "config/config_bytes.h"
#include "config/config_file.h"
#include "config/config_string.h"
#include "logging/logger.h"
#include "logging/printf_text.h"
#include "logging/ui_text.h"

namespace {

constexpr std::string_view QUESTION_TITLE = TAPPER_TR("Config", "Question");

std::uint8_t capped(int count, int max) {
    return static_cast<std::uint8_t>(std::min(count, max));
}

// One import run over the file's bytes into a working copy of the model. A check run reads the
// whole file as an import of everything would, asking nothing and logging only what fails.
struct FileImport {
    FileImport(ConfigBytes bytes, ButtonConfig& model, FileFlowEffects& prompts, bool check)
        : s(std::move(bytes)), cfg(model), effects(prompts), checkOnly(check) {}

    ConfigBytes s;
    ButtonConfig& cfg;
    FileFlowEffects& effects;
    bool checkOnly;
    // Positions count from 1 as in ConfigBytes: byte 1 is the header mark and bytes 2 to 4 are the
    // three counts, so commands start at 5.
    int pos = 5;
    ConfigFileCounts counts{};
    // Why the import stopped, for the user.
    std::string failure;

    template <typename... Args>
    bool ask(const char* format, const Args&... args) {
        if (checkOnly) {
            return true;
        }
        const std::string text = printfText(format, args...);
        return effects.ask({.title = QUESTION_TITLE, .text = text}) == QuestionAnswer::Yes;
    }

    template <typename... Args>
    void note(const char* format, const Args&... args) const {
        if (!checkOnly) {
            logger().logFmt(LogLevel::INFO, format, args...);
        }
    }

    bool all() { return commandLists() && pins() && strings() && variables(); }

    // Errors are logged in both runs, unlike note, which stays silent during the check.
    bool fail(const char* logLine, const char* reason) {
        logger().log(LogLevel::ERROR, logLine);
        failure = reason;
        return false;
    }

    bool skipPastMarker(unsigned char marker, const char* missingText, const char* reason) {
        const auto found = s.find(marker, pos);
        if (!found) {
            return fail(missingText, reason);
        }
        pos = *found + 1;
        return true;
    }

    bool commandLists() {
        const int lf = s.at(2);
        const int af = s.at(3);
        const int df = s.at(4);
        note("actList_cnt_file=%d", lf);
        note("action_cnt_file=%d", af);
        note("data_cnt_file=%d", df);
        counts.lists = capped(lf, ACTLIST_COUNT_MAX);
        counts.commands = capped(af, ACTION_COUNT_MAX);
        counts.dataWords = capped(df, DATA_COUNT_MAX);
        const bool import =
            ask("This file contains %d command lists- do you want to import them?", lf);
        // Strides use the file's own counts, so a model with fewer lists, commands or words still
        // lands on the right bytes. With af=4 and df=2 each command is 5 bytes, and list 1,
        // command 2 starts at pos + (1*4+2)*5 = pos + 30.
        const int commandSize = 1 + 2 * df;
        if (import) {
            const int lists = std::min({lf, int{cfg.ACTLIST_COUNT}, ACTLIST_COUNT_MAX});
            const int actions = std::min({af, int{cfg.ACTION_COUNT}, ACTION_COUNT_MAX});
            for (int i = 0; i < lists; ++i) {
                for (int j = 0; j < actions; ++j) {
                    readCommand(pos + (i * af + j) * commandSize, df, cfg.lists[i][j]);
                }
            }
        }
        // The whole section is stepped over whether or not the user imported it, so later sections
        // are found either way.
        pos += lf * af * commandSize;
        return skipPastMarker(LISTS_END_ID, "No magic id $A3 (end of command lists) found",
                              "the end mark of its command lists ($A3) is missing");
    }

    // Data words are little-endian. Words past DATA_COUNT_MAX are not stored, words beyond df keep
    // their earlier values, and bytes past the end read as 0.
    void readCommand(int at, int df, Action& action) const {
        action.type = s.at(at);
        for (int d = 0; d < std::min(df, DATA_COUNT_MAX); ++d) {
            action.data[d] =
                static_cast<std::uint16_t>(s.at(at + 1 + 2 * d) + 256 * s.at(at + 2 + 2 * d));
        }
    }

    bool pins() {
        const int pf = s.at(pos);
        note("btnPinsCnt_file=%d", pf);
        counts.pins = capped(pf, btnPinsCnt_max);
        ++pos;
        if (ask("This file contains %d pin configurations- do you want to import them?", pf)) {
            const int count = std::min({pf, int{cfg.btnPinsCnt}, btnPinsCnt_max});
            for (int k = 0; k < count; ++k) {
                cfg.pins[k] = pinAt(s, pos + k * static_cast<int>(BTN_PIN_SIZE));
            }
        }
        pos += pf * static_cast<int>(BTN_PIN_SIZE);
        return skipPastMarker(PINS_END_ID, "No magic id $B2 (end of pins) found",
                              "the end mark of its pin configurations ($B2) is missing");
    }

    bool strings() {
        const int sf = s.at(pos);
        ++pos;
        note("strLst_Count_file=%d", sf);
        counts.strings = capped(sf, strLst_Count_max);
        const bool import = ask("This file contains %d strings- do you want to import them?", sf);
        for (int k = 0; k < sf; ++k) {
            const int index = s.at(pos);
            const int n = s.at(pos + 1);
            pos += 2;
            // A string is imported only while its order is within the model's string count and its
            // index is below the maximum; other entries are still stepped over.
            if (import && k < cfg.strLst_Count && index < strLst_Count_max) {
                cfg.strings[index].assign(s.from(pos, n));
            }
            // counts.strings must cover the highest index written, not just the number of entries:
            // a single entry with index 7 makes it at least 8.
            counts.strings = std::max(counts.strings, capped(index + 1, strLst_Count_max));
            pos += n;
        }
        return skipPastMarker(STRINGS_END_ID, "No magic id $DF (end of strings) found",
                              "the end mark of its strings ($DF) is missing");
    }

    bool variables() {
        const std::uint8_t layout = s.at(pos);
        ++pos;
        if (ask("This file wants to set additional variables (keyboard layout/"
                "buttonStatePollingInterval)- allow?")) {
            cfg.keyboardLayout = layout;
            cfg.buttonStatePollingInterval =
                static_cast<std::uint16_t>(s.at(pos) + 256 * s.at(pos + 1));
        }
        pos += 2;
        // The end mark may lie anywhere after the interval; only its absence fails the import.
        if (!s.find(END_SIGNATURE_ID, pos)) {
            return fail("No magic id $EF (end of file) found", "its end mark ($EF) is missing");
        }
        return true;
    }
};

}  // namespace

LoadFailure tryImportConfigFile(std::string_view s, ButtonConfig& cfg, FileFlowEffects& effects,
                                ConfigFileCounts* counts) {
    // Empty input, or a first byte other than the header mark, fails at once before either run.
    if (s.empty() || static_cast<unsigned char>(s.front()) != magic_header_id) {
        logger().log(LogLevel::ERROR, "Wrong magic id $EE (start)");
        return "it does not begin with the mark of a configuration file ($EE)";
    }
    // The questions are only for a file that can be imported.
    ButtonConfig scratch = cfg;
    // The check run writes only into scratch, so whatever it imports is thrown away.
    FileImport check(ConfigBytes(s), scratch, effects, true);
    if (!check.all()) {
        return check.failure;
    }
    // The real run starts again from cfg, not from scratch, and the user's answers decide what
    // changes.
    ButtonConfig work = cfg;
    FileImport run(ConfigBytes(s), work, effects, false);
    if (!run.all()) {
        return run.failure;
    }
    // This line is reached only when every section's end mark was found; any earlier failure
    // leaves cfg untouched.
    cfg = std::move(work);
    if (counts != nullptr) {
        *counts = run.counts;
    }
    return std::nullopt;
}

bool importConfigFile(std::string_view s, ButtonConfig& cfg, FileFlowEffects& effects,
                      ConfigFileCounts* counts) {
    return !tryImportConfigFile(s, cfg, effects, counts);
}
