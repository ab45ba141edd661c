/*
 * Tests how recorded key hook events become device commands. It covers recordToCommands under each
 * timing option and delayCommand's choice between a millisecond and a second delay. It also covers
 * fittingChoices, which offers options that shrink a recording to a given number of free command
 * slots. Expected keyboard words are written as raw hex: in the first case, pressing A gives
 * 0x4004, releasing it alone gives 0xC004, and letting go of the last key gives 0x8000.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keycodes/interpretation.h"
#include "keycodes/key_code_types.h"
#include "keycodes/record_to_commands.h"
#include "record_test_keys.h"

namespace {

// Unused word slots stay zero, so a short combination compares equal only to an action padded the
// same way.
Action keys(std::uint16_t d1, std::uint16_t d2 = 0, std::uint16_t d3 = 0) {
    return {CMD_KEYBOARD, {d1, d2, d3}};
}
Action ms(std::uint16_t delay) {
    return {CMD_DELAY_MS, {delay, 0, 0}};
}

// Only the timing is set; every other option keeps its default.
RecordOptions timing(RecordTiming t) {
    RecordOptions options;
    options.timing = t;
    return options;
}

// Fixed timing plus the length that each delay between key events is given.
RecordOptions fixedMs(int delay) {
    RecordOptions options = timing(RecordTiming::Fixed);
    options.fixedMs = delay;
    return options;
}

// Keeps the default timing but asks for delays only between whole combinations.
RecordOptions betweenCombinations() {
    RecordOptions options;
    options.betweenCombinationsOnly = true;
    return options;
}

// The name is streamed on failure, so one table row can be told apart from another.
struct ConversionCase {
    const char* name;
    std::vector<HookEvent> events;
    RecordOptions options;
    std::vector<Action> expected;
};

// Ctrl held while A and B are typed.
const std::vector<HookEvent> ctrlOverAB = {down(SCAN_LEFT_CTRL, 0), down(SCAN_A, 50),
                                           up(SCAN_A, 100),         down(SCAN_B, 150),
                                           up(SCAN_B, 200),         up(SCAN_LEFT_CTRL, 250)};
// A typed twice; the second press repeats while held.
const std::vector<HookEvent> aTwice = {down(SCAN_A, 0), up(SCAN_A, 30), down(SCAN_A, 100),
                                       down(SCAN_A, 110), up(SCAN_A, 130)};
// Shift+A, Shift let go first.
const std::vector<HookEvent> shiftFirstUp = {down(SCAN_LEFT_SHIFT, 0), down(SCAN_A, 40),
                                             up(SCAN_LEFT_SHIFT, 80), up(SCAN_A, 120)};
// A pause on each side of the DelayMS word's end.
const std::vector<HookEvent> longPauses = {down(SCAN_A, 0), up(SCAN_A, 65535),
                                           down(SCAN_B, 65535 + 65536), up(SCAN_B, 200000)};

// In aTwice the press at 110 repeats a key already held and yields no command, so the gaps are 30,
// 70 and 30 ms. Dropping pauses under 40 ms keeps only the 70. Without delays, words are packed
// three to a command. In longPauses, 65535 ms still fits DelayMS, while the gaps of 65536 and
// 68929 ms become DelayS 66 and 69.
const ConversionCase conversionCases[] = {
    {"modifier held, as recorded",
     ctrlOverAB,
     {},
     {keys(0x2000), ms(50), keys(0x4004), ms(50), keys(0xC004), ms(50), keys(0x4005), ms(50),
      keys(0xC005), ms(50), keys(0x8000)}},
    {"modifier held, no delays",
     ctrlOverAB,
     timing(RecordTiming::None),
     {keys(0x2000, 0x4004, 0xC004), keys(0x4005, 0x8000)}},
    {"modifier held, delays between combinations",
     ctrlOverAB,
     betweenCombinations(),
     {keys(0x2000, 0x4004, 0xC004), keys(0x4005, 0x8000)}},
    {"same key twice, as recorded",
     aTwice,
     {},
     {keys(0x4004), ms(30), keys(0x8000), ms(70), keys(0x4004), ms(30), keys(0x8000)}},
    {"same key twice, pauses under 40 ms dropped",
     aTwice,
     [] {
         // Only pauses shorter than 40 ms are removed; the 70 ms one survives and splits the two
         // presses.
         RecordOptions o;
         o.dropUnderMs = 40;
         return o;
     }(),
     {keys(0x4004, 0x8000), ms(70), keys(0x4004, 0x8000)}},
    {"same key twice, no delays",
     aTwice,
     timing(RecordTiming::None),
     {keys(0x4004, 0x8000, 0x4004), keys(0x8000)}},
    {"released in another order, as recorded",
     shiftFirstUp,
     {},
     {keys(0x2001), ms(40), keys(0x4004), ms(40), keys(0xA001), ms(40), keys(0x8000)}},
    {"released in another order, fixed delay",
     shiftFirstUp,
     fixedMs(30),
     {keys(0x2001), ms(30), keys(0x4004), ms(30), keys(0xA001), ms(30), keys(0x8000)}},
    {"released in another order, no delays: one release of all",
     shiftFirstUp,
     timing(RecordTiming::None),
     {keys(0x2001, 0x4004, 0x8000)}},
    {"pauses a DelayMS word cannot hold become DelayS",
     longPauses,
     {},
     {keys(0x4004), ms(65535), keys(0x8000), Action{CMD_DELAY_S, {66, 0, 0}}, keys(0x4005),
      Action{CMD_DELAY_S, {69, 0, 0}}, keys(0x8000)}},
    {"keys still held at the end are released",
     {down(SCAN_LEFT_CTRL, 0), down(SCAN_A, 10)},
     timing(RecordTiming::None),
     {keys(0x2000, 0x4004, 0x8000)}},
    {"nothing recorded", {}, {}, {}},
};

// A case that fails reports its name, so one loop covers the whole table.
TEST(RecordToCommandsTest, ConvertsEachCase) {
    for (const ConversionCase& c : conversionCases) {
        EXPECT_EQ(recordToCommands(recorded(c.events), c.options), c.expected) << c.name;
    }
}

// AltGr+Q types @ on a German PC: the device sends the key positions, whatever layout the
// configuration types its characters with.
TEST(RecordToCommandsTest, AltGrOnAGermanLayoutSendsTheKeyPositions) {
    // AltGr arrives as two scan events at the same instant, which the conversion folds into the
    // single prefix word 0x2006.
    const std::vector<HookEvent> altGrQ = {down(SCAN_ALT_GR_CTRL, 0), down(SCAN_ALT_GR_ALT, 0),
                                           down(SCAN_Q, 60),          up(SCAN_Q, 120),
                                           up(SCAN_ALT_GR_ALT, 180),  up(SCAN_ALT_GR_CTRL, 180)};
    const std::vector<Action> commands =
        recordToCommands(recorded(altGrQ), timing(RecordTiming::None));
    // ASSERT rather than EXPECT, so that commands[0] below exists.
    ASSERT_EQ(commands, std::vector<Action>{keys(0x2006, 0x4014, 0x8000)});
    ButtonConfig config;
    // Both German layouts must show the same keys for the same command: the layout changes only
    // the names given to the positions.
    for (std::uint8_t layout : {GERMAN_KEYB_LAYOUT_DOS_LATIN1, GERMAN_KEYB_LAYOUT_WINDOWS_CP1252}) {
        config.keyboardLayout = layout;
        const std::string text = interpretAction(commands[0], config);
        EXPECT_TRUE(text.starts_with("KEY_RIGHT_ALT")) << text;
        EXPECT_TRUE(text.ends_with("  q|Q  RELEASE_ALL_KEYS")) << text;
    }
}

TEST(RecordToCommandsTest, DelayCommandsTakeTheUnitThatHoldsThePause) {
    // Worked: 65536 ms is over the DelayMS word and becomes 66 s, while 90400 ms becomes 90 s, so
    // seconds are rounded to the nearest. A pause of 2^40 ms is clamped at 65535 s.
    const std::pair<std::int64_t, Action> cases[] = {
        {0, ms(0)},
        {65535, ms(65535)},
        {65536, {CMD_DELAY_S, {66, 0, 0}}},
        {90400, {CMD_DELAY_S, {90, 0, 0}}},
        {std::int64_t{1} << 40, {CMD_DELAY_S, {65535, 0, 0}}},
    };
    for (const auto& [pause, expected] : cases) {
        EXPECT_EQ(delayCommand(pause), expected) << pause;
    }
}

// Keeps only the choice texts, so that a whole list of offers compares in one EXPECT_EQ.
std::vector<std::string> choiceTexts(const std::vector<FittingChoice>& choices) {
    std::vector<std::string> texts;
    for (const FittingChoice& choice : choices) {
        texts.push_back(choice.text);
    }
    return texts;
}

// copySwitchPaste needs 23 commands with default options. Against 8 free slots, three choices are
// offered, each stating a command count of 8 or less.
TEST(FittingChoicesTest, ASequenceThatDoesNotFitIsOfferedWhatFits) {
    const std::vector<RecordedKey> sequence = recorded(copySwitchPaste());
    ASSERT_EQ(recordToCommands(sequence, {}).size(), 23u);
    const std::vector<FittingChoice> choices = fittingChoices(sequence, {}, 8);
    EXPECT_EQ(choiceTexts(choices),
              (std::vector<std::string>{"Keep the 3 longest pauses (7 commands)",
                                        "Delays only between combinations (5 commands)",
                                        "No delays (3 commands)"}));
    // Each choice's stated count must equal what converting with its options really gives.
    for (const FittingChoice& choice : choices) {
        EXPECT_EQ(recordToCommands(sequence, choice.options).size(), choice.commands);
    }
    // Delays between combinations keep only the 800 ms and 300 ms pauses between the three
    // shortcuts.
    EXPECT_EQ(
        recordToCommands(sequence, choices[1].options),
        (std::vector<Action>{keys(0x2000, 0x4006, 0x8000), ms(800), keys(0x2002, 0x402B, 0x8000),
                             ms(300), keys(0x2000, 0x4019, 0x8000)}));
}

TEST(FittingChoicesTest, FewerChoicesAsTheRoomShrinks) {
    const std::vector<RecordedKey> sequence = recorded(copySwitchPaste());
    // With 23 free the recording already fits and nothing is offered. With 4 free, keeping one
    // pause (4) and no delays (3) remain. With 3 free, only no delays remains. With 2 free, not
    // even that fits.
    const std::pair<std::size_t, std::vector<std::string>> cases[] = {
        {23, {}},
        {4, {"Keep the longest pause (4 commands)", "No delays (3 commands)"}},
        {3, {"No delays (3 commands)"}},
        {2, {}},
    };
    for (const auto& [free, expected] : cases) {
        EXPECT_EQ(choiceTexts(fittingChoices(sequence, {}, free)), expected) << free;
    }
}

TEST(FittingChoicesTest, WithoutDelaysThereIsNothingToOffer) {
    const std::vector<RecordedKey> sequence = recorded(copySwitchPaste());
    // A recording already converted without delays has no delay to give up, so there is no choice.
    EXPECT_TRUE(fittingChoices(sequence, timing(RecordTiming::None), 2).empty());
}

TEST(FittingChoicesTest, AFixedDelayKeepsItsLengthAtTheLongestPauses) {
    const std::vector<RecordedKey> sequence = recorded(copySwitchPaste());
    // With 5 free, the first choice keeps two delays at the longest pauses, and each keeps the
    // fixed 30 ms rather than the recorded length.
    const std::vector<FittingChoice> choices = fittingChoices(sequence, fixedMs(30), 5);
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(
        recordToCommands(sequence, choices[0].options),
        (std::vector<Action>{keys(0x2000, 0x4006, 0x8000), ms(30), keys(0x2002, 0x402B, 0x8000),
                             ms(30), keys(0x2000, 0x4019, 0x8000)}));
}

}  // namespace
