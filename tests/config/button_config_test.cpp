/*
 * Tests ButtonConfig, the in-memory configuration of command lists, pins and strings. It covers
 * the initial counts and empty content, resetConfig, the 14-byte pin record, clearList, the count
 * setters and highestListNumber, and checks that the comparison sees every field. The table-driven
 * tests (countSetters, fieldChanges) run one check over several members through member pointers
 * and function pointers.
 */
#include <gtest/gtest.h>

#include "config/button_config.h"
#include "log_capture.h"
#include "model_support.h"

namespace {

TEST(ButtonConfigTest, StartsEmptyWithTheInitialCounts) {
    const ButtonConfig cfg;
    EXPECT_EQ(cfg.ACTLIST_COUNT, 8);
    EXPECT_EQ(cfg.ACTION_COUNT, 8);
    EXPECT_EQ(cfg.DATA_COUNT, 3);
    EXPECT_EQ(cfg.btnPinsCnt, 4);
    EXPECT_EQ(cfg.strLst_Count, 16);
    for (const auto& list : cfg.lists) {
        for (const auto& action : list) {
            EXPECT_EQ(action, Action{});
        }
    }
    for (const auto& pin : cfg.pins) {
        // A value-initialised array is all zeros, so a default pin must encode to zero bytes.
        EXPECT_EQ(pinToBytes(pin), decltype(pinToBytes(pin)){});
    }
    for (const auto& text : cfg.strings) {
        EXPECT_TRUE(text.empty());
    }
    EXPECT_EQ(cfg.keyboardLayout, 0);
    EXPECT_EQ(cfg.buttonStatePollingInterval, 0);
}

TEST(ButtonConfigTest, ResetClearsContentButKeepsCounts) {
    std::mt19937 rng(3);
    // Random content with random counts; resetConfig must empty every entry while the five counts
    // stay as drawn.
    ButtonConfig cfg = randomConfig(rng);
    ButtonConfig want;
    want.ACTLIST_COUNT = cfg.ACTLIST_COUNT;
    want.ACTION_COUNT = cfg.ACTION_COUNT;
    want.DATA_COUNT = cfg.DATA_COUNT;
    want.btnPinsCnt = cfg.btnPinsCnt;
    want.strLst_Count = cfg.strLst_Count;
    cfg.resetConfig();
    EXPECT_TRUE(cfg == want);
}

TEST(ButtonConfigTest, PinRecordIsFourteenLittleEndianBytes) {
    // The field widths follow from the expected bytes. The first six fields take one byte each (-1
    // becomes 0xFF). 0x01F4 takes two bytes, low first (F4 01), -2 takes four (FE FF FF FF) and
    // 0x0190 two (90 01): 6 + 2 + 4 + 2 = 14.
    const BtnPin pin{18, 2, 0x41, 1, -1, 0, 0x01F4, -2, 0x0190};
    const auto raw = pinToBytes(pin);
    const std::array<std::uint8_t, 14> want = {18,   2,    0x41, 1,    0xFF, 0,    0xF4,
                                               0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x90, 0x01};
    EXPECT_EQ(raw, want);
    EXPECT_EQ(pinFromBytes(raw.data()), pin);
}

TEST(ButtonConfigTest, ClearListClearsOnlyTheCommandsInUse) {
    ButtonConfig cfg;
    for (auto& list : cfg.lists) {
        for (auto& action : list) {
            action = Action{2, {1, 2, 3}};
        }
    }
    // The default ACTION_COUNT is 8, so only commands 0 to 7 of list 3 are cleared. Commands 8 and
    // up, and every other list, keep their content.
    cfg.clearList(3);
    for (int j = 0; j < ACTION_COUNT_MAX; ++j) {
        const Action want = j < 8 ? Action{} : Action{2, {1, 2, 3}};
        EXPECT_EQ(cfg.lists[3][j], want) << "command " << j;
        EXPECT_EQ(cfg.lists[2][j], (Action{2, {1, 2, 3}}));
    }
}

// Pairs a setter with the field it writes and the log line it must produce, so one loop tests both
// setters.
struct CountSetter {
    const char* name;
    void (ButtonConfig::*set)(std::uint8_t);
    std::uint8_t ButtonConfig::*field;
    const char* logFormat;
};

constexpr std::array<CountSetter, 2> countSetters = {{
    {"setActlist_count", &ButtonConfig::setActlist_count, &ButtonConfig::ACTLIST_COUNT,
     "setActlist_count=%d"},
    {"setAction_count", &ButtonConfig::setAction_count, &ButtonConfig::ACTION_COUNT,
     "setAction_count=%d"},
}};

TEST(ButtonConfigTest, CountSettersIgnoreValuesAbove16) {
    for (const auto& setter : countSetters) {
        LogCapture log;
        ButtonConfig cfg;
        (cfg.*setter.set)(17);
        // 17 is above 16, so the default of 8 stays and nothing is logged.
        EXPECT_EQ(cfg.*setter.field, 8) << setter.name;
        EXPECT_TRUE(log.lines.empty()) << setter.name << log.dump();
        // The bottom of the range, 1 and the top of the range are each accepted and logged with
        // their value.
        for (const int n : {0, 1, 16}) {
            (cfg.*setter.set)(static_cast<std::uint8_t>(n));
            EXPECT_EQ(cfg.*setter.field, n) << setter.name;
            EXPECT_TRUE(log.has(LogLevel::INFO, fmt::sprintf(setter.logFormat, n))) << log.dump();
        }
    }
}

TEST(ButtonConfigTest, HighestListNumberFollowsTheCount) {
    // The highest list number is the count minus one, but at least 0, so counts 0 and 1 both give
    // 0.
    EXPECT_EQ(highestListNumber(0), 0);
    EXPECT_EQ(highestListNumber(1), 0);
    EXPECT_EQ(highestListNumber(2), 1);
    EXPECT_EQ(highestListNumber(16), 15);
}

// One change per field.
using FieldChange = void (*)(ButtonConfig&);
// Each entry changes exactly one field, by one step from its default or in a late slot (list 15,
// string 15, pin 5).
constexpr std::array<std::pair<const char*, FieldChange>, 10> fieldChanges = {{
    {"lists", [](ButtonConfig& c) { c.lists[15][15].data[2] = 1; }},
    {"strings", [](ButtonConfig& c) { c.strings[15] = std::string(1, '\0'); }},
    {"pins", [](ButtonConfig& c) { c.pins[5].triggerThreshold = 1; }},
    {"keyboardLayout", [](ButtonConfig& c) { c.keyboardLayout = 1; }},
    {"buttonStatePollingInterval", [](ButtonConfig& c) { c.buttonStatePollingInterval = 1; }},
    {"ACTLIST_COUNT", [](ButtonConfig& c) { c.ACTLIST_COUNT = 7; }},
    {"ACTION_COUNT", [](ButtonConfig& c) { c.ACTION_COUNT = 7; }},
    {"DATA_COUNT", [](ButtonConfig& c) { c.DATA_COUNT = 2; }},
    {"btnPinsCnt", [](ButtonConfig& c) { c.btnPinsCnt = 3; }},
    {"strLst_Count", [](ButtonConfig& c) { c.strLst_Count = 15; }},
}};

TEST(ButtonConfigTest, EveryFieldCountsInTheComparison) {
    // Stops compiling when a field is added, so that the table, and with it the proof that the
    // comparison (and so undo and the unflashed mark) sees the new field, grows with it.
    [[maybe_unused]] const auto& [lists, strings, pins, layout, interval, listCount, actionCount,
                                  dataCount, pinCount, stringCount] = ButtonConfig{};
    static_assert(fieldChanges.size() == 10);
    for (const auto& [name, change] : fieldChanges) {
        const ButtonConfig before;
        ButtonConfig after = before;
        change(after);
        EXPECT_NE(after, before) << name;
        // A copy must compare equal to the changed value, so copying keeps the change.
        ButtonConfig copy = after;
        EXPECT_EQ(copy, after) << name;
    }
}

}  // namespace
