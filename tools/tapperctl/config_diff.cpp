/*
 * Compares two button configurations field by field and returns one line per difference. Differ
 * holds both configurations and appends to its lines as each section runs; diffConfigs calls the
 * sections in a fixed order (counts, commands, pins, strings, then the two variables), which is
 * the order the lines come out in.
 */
#include "config_diff.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "byte_text.h"
#include "config_show.h"
#include "pin_field_table.h"

namespace {

constexpr const char* NOT_IN_USE = "(not in use)";

struct CountName {
    const char* name;
    std::uint8_t ButtonConfig::*member;
};

constexpr CountName countNames[] = {
    {"command lists", &ButtonConfig::ACTLIST_COUNT},
    {"commands per list", &ButtonConfig::ACTION_COUNT},
    {"data words", &ButtonConfig::DATA_COUNT},
    {"pins", &ButtonConfig::btnPinsCnt},
    {"strings", &ButtonConfig::strLst_Count},
};

class Differ {
  public:
    Differ(const ButtonConfig& a, const ButtonConfig& b) : a_(a), b_(b) {}

    // Values are compared as text; nullopt stands for an entry outside one side's counts and
    // prints as "(not in use)", so equal entries and entries missing on both sides add nothing.
    void note(const std::string& what, const std::optional<std::string>& left,
              const std::optional<std::string>& right) {
        if (left != right) {
            lines.push_back(fmt::format("{}: {} -> {}", what, left.value_or(NOT_IN_USE),
                                        right.value_or(NOT_IN_USE)));
        }
    }

    void counts() {
        for (const CountName& count : countNames) {
            note(count.name, std::to_string(a_.*count.member), std::to_string(b_.*count.member));
        }
    }

    void commands() {
        // Looping to the larger count on each axis covers entries present on only one side; e.g. 2
        // lists against 3 gives lines for list 2 with "(not in use)" on the left.
        const int lists = std::max(a_.ACTLIST_COUNT, b_.ACTLIST_COUNT);
        const int actions = std::max(a_.ACTION_COUNT, b_.ACTION_COUNT);
        for (int i = 0; i < lists; ++i) {
            for (int j = 0; j < actions; ++j) {
                note(fmt::format("list {} command {}", i, j), command(a_, i, j), command(b_, i, j));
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

    void strings() {
        const int count = std::max(a_.strLst_Count, b_.strLst_Count);
        for (int k = 0; k < count; ++k) {
            note(fmt::format("string {}", k), string(a_, k), string(b_, k));
        }
    }

    void variables() {
        note("keyboard layout", std::to_string(a_.keyboardLayout),
             std::to_string(b_.keyboardLayout));
        note("button state polling interval", std::to_string(a_.buttonStatePollingInterval),
             std::to_string(b_.buttonStatePollingInterval));
    }

    std::vector<std::string> lines;

  private:
    static std::optional<std::string> command(const ButtonConfig& cfg, int i, int j) {
        if (i >= cfg.ACTLIST_COUNT || j >= cfg.ACTION_COUNT) {
            return std::nullopt;
        }
        const Action& action = cfg.lists[i][j];
        std::string text = typeText(action.type);
        // The text holds as many data words as this configuration's DATA_COUNT, so when the two
        // data counts differ, every command within both sides' ranges also shows as changed.
        for (int d = 0; d < cfg.DATA_COUNT; ++d) {
            text += " " + wordText(action.data[d]);
        }
        return text;
    }

    static std::optional<std::string> pinField(const ButtonConfig& cfg, int k,
                                               const PinField& field) {
        if (k >= cfg.btnPinsCnt) {
            return std::nullopt;
        }
        // field.get reads one named field of the pin record as a number, giving one diff line per
        // field.
        return std::to_string(field.get(cfg.pins[k]));
    }

    static std::optional<std::string> string(const ButtonConfig& cfg, int k) {
        if (k >= cfg.strLst_Count) {
            return std::nullopt;
        }
        // Quotes around the text keep leading and trailing spaces visible in the diff line.
        return "\"" + bytesToLine(cfg.strings[k]) + "\"";
    }

    const ButtonConfig& a_;
    const ButtonConfig& b_;
};

}  // namespace

std::vector<std::string> diffConfigs(const ButtonConfig& a, const ButtonConfig& b) {
    Differ differ(a, b);
    differ.counts();
    differ.commands();
    differ.pins();
    differ.strings();
    differ.variables();
    return differ.lines;
}
