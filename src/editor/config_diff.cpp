/*
 * Lists the differences between two configurations in the editor's words. Differ walks both sides
 * in a fixed order: counts, every command across the larger list and command counts, every pin
 * field, strings, then layout and polling interval. note appends a change only when the two texts
 * differ, where nothing stands for an entry beyond that side's counts and is shown as "(not in
 * use)". configChanges collects the list, and changeLine and changesSummary turn it into one line.
 */
#include "editor/config_diff.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "config/command_text.h"
#include "config/pin_field_table.h"
#include "keycodes/code_table_titles.h"
#include "keycodes/interpretation.h"
#include "keycodes/string_text.h"
#include "logging/ui_text.h"

namespace {

constexpr const char* NOT_IN_USE = TAPPER_TR("Editor", "(not in use)");

// Pairs a label with a pointer to the count member, so counts() reads each side through .*.
struct CountName {
    const char* name;
    std::uint8_t ButtonConfig::*member;
};

constexpr CountName countNames[] = {
    {TAPPER_TR("Editor", "command lists"), &ButtonConfig::ACTLIST_COUNT},
    {TAPPER_TR("Editor", "commands per list"), &ButtonConfig::ACTION_COUNT},
    {TAPPER_TR("Editor", "data words"), &ButtonConfig::DATA_COUNT},
    {TAPPER_TR("Editor", "pins"), &ButtonConfig::btnPinsCnt},
    {TAPPER_TR("Editor", "strings"), &ButtonConfig::strLst_Count},
};

class Differ {
  public:
    Differ(const ButtonConfig& a, const ButtonConfig& b) : a_(a), b_(b) {}

    void note(const std::string& what, const std::optional<std::string>& left,
              const std::optional<std::string>& right) {
        // Two absent sides compare equal and add nothing; absent against present always adds a
        // change.
        if (left != right) {
            changes.push_back({what, left.value_or(NOT_IN_USE), right.value_or(NOT_IN_USE)});
        }
    }

    void counts() {
        for (const CountName& count : countNames) {
            // std::to_string takes the uint8_t as an integer, so counts print as numbers, not
            // characters.
            note(count.name, std::to_string(a_.*count.member), std::to_string(b_.*count.member));
        }
    }

    void commands() {
        // The larger of both counts, so an entry on one side only is compared against "(not in
        // use)"; e.g. 4 lists against 6 shows lists 4 and 5.
        const int lists = std::max(a_.ACTLIST_COUNT, b_.ACTLIST_COUNT);
        const int actions = std::max(a_.ACTION_COUNT, b_.ACTION_COUNT);
        for (int i = 0; i < lists; ++i) {
            for (int j = 0; j < actions; ++j) {
                command(i, j);
            }
        }
    }

    void pins() {
        const int count = std::max(a_.btnPinsCnt, b_.btnPinsCnt);
        for (int k = 0; k < count; ++k) {
            for (const PinField& field : pinFields) {
                note(fmt::format("pin {} {}", k, field.name), pinField(a_, k, field),
                     pinField(b_, k, field));
            }
        }
    }

    // A string is its bytes: a new layout shows the same bytes as other text, which is no
    // change of the string.
    void strings() {
        const int count = std::max(a_.strLst_Count, b_.strLst_Count);
        for (int k = 0; k < count; ++k) {
            // Equal bytes on both sides add nothing even when the layouts differ and would render
            // them differently; a string on one side only is always noted.
            const bool inBoth = k < a_.strLst_Count && k < b_.strLst_Count;
            if (!inBoth || a_.strings[k] != b_.strings[k]) {
                note(fmt::format("string {}", k), string(a_, k), string(b_, k));
            }
        }
    }

    void variables() {
        note(TAPPER_TR("Editor", "keyboard layout"), layoutText(a_.keyboardLayout),
             layoutText(b_.keyboardLayout));
        note(TAPPER_TR("Editor", "button state polling interval"),
             fmt::format("{} ms", a_.buttonStatePollingInterval),
             fmt::format("{} ms", b_.buttonStatePollingInterval));
    }

    std::vector<ConfigChange> changes;

  private:
    // The Interpretation text; the type and words where that does not show what changed (an
    // unused word, a type without interpretation).
    void command(int i, int j) {
        const bool inA = i < a_.ACTLIST_COUNT && j < a_.ACTION_COUNT;
        const bool inB = i < b_.ACTLIST_COUNT && j < b_.ACTION_COUNT;
        // Both can be null: with 4 lists of 2 against 2 lists of 4, list 3 command 3 lies on
        // neither side, both texts are nothing and note adds nothing.
        const Action* left = inA ? &a_.lists[i][j] : nullptr;
        const Action* right = inB ? &b_.lists[i][j] : nullptr;
        if (left != nullptr && right != nullptr && *left == *right) {
            return;
        }
        // raw=false gives the Interpretation, falling back to the type and words when the
        // Interpretation is empty.
        auto text = [](const Action* action, const ButtonConfig& cfg, bool raw) {
            if (action == nullptr) {
                return std::optional<std::string>();
            }
            const std::string meaning = interpretAction(*action, cfg);
            return std::optional<std::string>(raw || meaning.empty() ? rawCommandText(*action, cfg)
                                                                     : meaning);
        };
        const std::string what = fmt::format("list {} command {}", i, j);
        // Actions that differ yet read the same, e.g. through a word the type does not use, are
        // shown by their type and words instead.
        if (text(left, a_, false) == text(right, b_, false)) {
            note(what, text(left, a_, true), text(right, b_, true));
            return;
        }
        note(what, text(left, a_, false), text(right, b_, false));
        // changes.back() is the change just noted, since the texts differ; the words are added
        // only when both sides exist and the shown texts are not already the raw ones.
        if (left != nullptr && right != nullptr &&
            (changes.back().before != text(left, a_, true) ||
             changes.back().after != text(right, b_, true))) {
            changes.back().beforeWords = *text(left, a_, true);
            changes.back().afterWords = *text(right, b_, true);
        }
    }

    static std::string layoutText(std::uint8_t layout) {
        // A layout past keyboardLayoutNames shows its number with "(unknown layout)".
        return layout < keyboardLayoutNames.size()
                   ? fmt::format("{} {}", layout, keyboardLayoutNames[layout])
                   : fmt::format("{} (unknown layout)", layout);
    }

    static std::optional<std::string> pinField(const ButtonConfig& cfg, int k,
                                               const PinField& field) {
        if (k >= cfg.btnPinsCnt) {
            return std::nullopt;
        }
        return std::to_string(field.get(cfg.pins[k]));
    }

    static std::optional<std::string> string(const ButtonConfig& cfg, int k) {
        if (k >= cfg.strLst_Count) {
            return std::nullopt;
        }
        // Quoted and rendered with that side's own keyboard layout.
        return "\"" + stringText(cfg.strings[k], cfg.keyboardLayout) + "\"";
    }

    const ButtonConfig& a_;
    const ButtonConfig& b_;
};

}  // namespace

std::vector<ConfigChange> configChanges(const ButtonConfig& a, const ButtonConfig& b) {
    // The call order fixes the list's order, and the summaries show only its first entry.
    Differ differ(a, b);
    differ.counts();
    differ.commands();
    differ.pins();
    differ.strings();
    differ.variables();
    return differ.changes;
}

std::string changeLine(const ConfigChange& change) {
    return fmt::format("{}: {} -> {}", change.what, change.before, change.after);
}

std::string changesSummary(const std::vector<ConfigChange>& changes) {
    // 0 changes give "no change", 1 its own line, more the count and the first line.
    if (changes.size() <= 1) {
        return changes.empty() ? std::string(TAPPER_TR("Editor", "no change"))
                               : changeLine(changes.front());
    }
    return fmt::format("{} changes, first: {}", changes.size(), changeLine(changes.front()));
}
