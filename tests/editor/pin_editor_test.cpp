/*
 * Tests the toolkit-free PinEditor through PinEditorFixture: the grid text of the pin records, how
 * typed text is parsed and cut to each field's width, which cells may be edited and why not, the
 * mapping between bitflags and check boxes, and the polling interval. Grid row 0 holds titles and
 * column 0 the index label, so grid row r is pins[r-1]. An accepted edit goes through
 * ConfigEditor, marks unflashed changes and is written at once to the virtual device as "i;" plus
 * the configuration string, and the editor's status texts land in the trace prefixed "pin status:
 * ". Parameterized tables list the accepted edits with their stored and shown values, and the
 * refused edits that must leave cell, record, link and trace untouched.
 */
#include <algorithm>
#include <functional>

#include <fmt/printf.h>

#include "config/config_string.h"
#include "pin_fixture.h"

namespace {

using PinEditorTest = PinEditorFixture;

// Status lines as the trace records them, with the prefix the fixture adds to the pin window's
// texts.
const std::string savingLine = "pin status: " + std::string(PIN_SAVING_TEXT);
const std::string savedLine = "pin status: " + std::string(PIN_SAVED_TEXT);
// The string after "i;" timed out.
const std::string notSavedLine =
    "pin status: The button memory was not updated (the configuration string was not sent: "
    "Timeout during operation); the change is kept here and \"Save to btn mem/test\" sends it "
    "once the device answers.";

TEST_F(PinEditorTest, BeforeAnyReadTheGridShowsFourZeroRowsUnderTheTitles) {
    // Row 0 holds the column titles; rows 1..4 are the four pins in use of a reset configuration,
    // all zero; rows 5 and 6 lie beyond the pin count and are blank.
    for (int column = 0; column < PIN_GRID_COLUMNS; ++column) {
        EXPECT_EQ(editor.cellText(0, column), PIN_COLUMNS[static_cast<std::size_t>(column)].title);
    }
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(editor.cellText(row, 0), "idx " + std::to_string(row - 1));
        for (int column = 1; column < PIN_GRID_COLUMNS; ++column) {
            EXPECT_EQ(editor.cellText(row, column), "0") << row << "," << column;
        }
    }
    for (int row = 5; row <= 6; ++row) {
        for (int column = 0; column < PIN_GRID_COLUMNS; ++column) {
            EXPECT_EQ(editor.cellText(row, column), "") << row << "," << column;
        }
    }
}

TEST_F(PinEditorTest, RefillShowsEachFieldWithItsWidthAndSign) {
    setUp([](ButtonConfig& c) {
        // Six pins in use make row 6 (idx 5) visible.
        c.btnPinsCnt = 6;
        c.pins[5] = BtnPin{200, 255, 129, -1, -128, 127, 65535, -5, 1024};
    });
    // Each field keeps its own width and sign: 255 and 65535 show unsigned, while -1, -128 and -5
    // show signed.
    const char* expected[] = {"idx 5", "200", "255",   "129", "-1",
                              "-128",  "127", "65535", "-5",  "1024"};
    for (int column = 0; column < PIN_GRID_COLUMNS; ++column) {
        EXPECT_EQ(editor.cellText(6, column), expected[column]) << column;
    }
}

// One accepted edit: the grid cell, the text typed, a reader for the field it hits, the value
// stored and the text shown afterwards.
struct StoredEdit {
    const char* name;
    int row;
    int column;
    const char* typed;
    std::function<std::int64_t(const BtnPin&)> field;
    std::int64_t stored;
    const char* shown;
};

// Worked values: 300 keeps its low 8 bits (300-256 = 44), 70000 keeps its low 16 bits (70000-65536
// = 4464), 200 in the signed listRelease byte is 200-256 = -56, and 0x190 and $190 are both 400.
const StoredEdit storedEdits[] = {
    {"PinModeKeepsLow8Bits", 1, 2, "300", [](const BtnPin& p) { return p.pinMode; }, 44, "44"},
    {"MinusOneIsByteFF", 2, 4, "-1", [](const BtnPin& p) { return p.listTrigger; }, -1, "-1"},
    {"RepeatDelayKeepsLow16Bits", 3, 7, "70000", [](const BtnPin& p) { return p.repeatDelay; },
     4464, "4464"},
    {"HexWithZeroX", 4, 9, "0x190", [](const BtnPin& p) { return p.triggerThreshold; }, 400, "400"},
    {"HexWithDollar", 1, 9, "$190", [](const BtnPin& p) { return p.triggerThreshold; }, 400, "400"},
    {"AllBitflags", 2, 3, "255", [](const BtnPin& p) { return p.bitflags; }, 255, "255"},
    {"ListReleaseOf200IsMinus56", 3, 6, "200", [](const BtnPin& p) { return p.listRelease; }, -56,
     "-56"},
    {"BlanksAndSign", 4, 1, "  +18", [](const BtnPin& p) { return p.physPin; }, 18, "18"},
    {"ListRepeat", 1, 5, "7", [](const BtnPin& p) { return p.listRepeat; }, 7, "7"},
};

class StoredEditTest : public PinEditorFixture, public ::testing::WithParamInterface<StoredEdit> {};

TEST_P(StoredEditTest, StoresTheFieldMarksUnflashedAndWritesTheConfiguration) {
    const StoredEdit& e = GetParam();
    const BtnPin before = config().pins[static_cast<std::size_t>(e.row - 1)];
    ASSERT_TRUE(editor.gridbtnsValidateEntry(e.row, e.column, e.typed));

    const BtnPin& after = config().pins[static_cast<std::size_t>(e.row - 1)];
    EXPECT_EQ(e.field(after), e.stored);
    // Putting the old value back into the edited field must give the record from before, which
    // proves that no other field moved.
    BtnPin othersUnchanged = after;
    EXPECT_EQ(withPinField(othersUnchanged, e.column, static_cast<std::int32_t>(e.field(before))),
              before);
    EXPECT_EQ(editor.cellText(e.row, e.column), e.shown);
    EXPECT_TRUE(unflashed());

    // Each accepted edit is written straight away: "i;" and then the whole configuration string.
    EXPECT_EQ(link->sentBytes, (std::vector<std::string>{"i;", getConfigStr(config())}));
    EXPECT_EQ(device->workingMemory().pins[static_cast<std::size_t>(e.row - 1)], after);
    // The saving notice must come before the write's success line, and the saved notice must be
    // the last line.
    const auto saving = std::find(trace.begin(), trace.end(), savingLine);
    const auto written =
        std::find(trace.begin(), trace.end(), "status: Button configuration successfully written");
    ASSERT_NE(saving, trace.end());
    EXPECT_LT(saving, written);
    EXPECT_EQ(trace.back(), savedLine);
}

INSTANTIATE_TEST_SUITE_P(Cells, StoredEditTest, ::testing::ValuesIn(storedEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PinEditorTest, ByteFFInListTriggerShowsAgainAsMinusOne) {
    // -1 is stored as byte 0xFF, the fourth byte of the packed record, and reads back as -1
    // because the field is signed.
    ASSERT_TRUE(editor.gridbtnsValidateEntry(1, 4, "-1"));
    EXPECT_EQ(pinToBytes(config().pins[0])[3], 0xFF);
    editor.PinsToGrid();
    EXPECT_EQ(editor.cellText(1, 4), "-1");
}

struct UndoneEdit {
    const char* name;
    int row;
    int column;
    const char* typed;
};

// Refused inputs: the device-counted triggerTime, non-numbers, empty text, trailing letters, a
// prefix without digits, 4294967296 (2^32, beyond 32 bits), the title row, a row below the grid,
// the index column, text equal to what is shown, and rows beyond the pins in use.
const UndoneEdit undoneEdits[] = {
    {"TriggerTime", 1, PIN_TRIGGER_TIME_COLUMN, "5"},
    {"NotANumber", 1, 1, "abc"},
    {"Empty", 2, 2, ""},
    {"TrailingText", 3, 9, "12x"},
    {"PrefixWithoutDigits", 4, 7, "0x"},
    {"DecimalBeyond32Bits", 1, 7, "4294967296"},
    {"TitleRow", 0, 1, "5"},
    {"BelowTheGrid", 7, 1, "5"},
    {"IndexColumn", 1, 0, "5"},
    {"UnchangedText", 1, 1, "0"},
    {"RowNotInUse", 5, 1, "7"},
    {"LastRowNotInUse", 6, 9, "400"},
};

class UndoneEditTest : public PinEditorFixture, public ::testing::WithParamInterface<UndoneEdit> {};

TEST_P(UndoneEditTest, LeavesCellRecordAndDeviceAlone) {
    const UndoneEdit& e = GetParam();
    // A non-zero triggerTime makes any change to it visible in the pins comparison.
    setUp([](ButtonConfig& c) { c.pins[0].triggerTime = 123456; });
    const auto pinsBefore = config().pins;
    // Row 7 lies outside the grid, so no cell text is read for it.
    const std::string cellBefore =
        e.row < PIN_GRID_ROWS ? editor.cellText(e.row, e.column) : std::string();

    EXPECT_FALSE(editor.gridbtnsValidateEntry(e.row, e.column, e.typed));
    if (e.row < PIN_GRID_ROWS) {
        EXPECT_EQ(editor.cellText(e.row, e.column), cellBefore);
    }
    EXPECT_EQ(config().pins, pinsBefore);
    EXPECT_FALSE(unflashed());
    EXPECT_TRUE(link->sentBytes.empty());
    // A refusal here traces nothing; the reasons come from explainRefusal, tested separately.
    EXPECT_TRUE(trace.empty());
}

INSTANTIATE_TEST_SUITE_P(Cells, UndoneEditTest, ::testing::ValuesIn(undoneEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// The configuration string carries only the pins in use: a value in another row would never
// reach the device, so those rows are not edited, and the status label says why.
TEST_F(PinEditorTest, OnlyFieldsOfThePinsInUseAreEditable) {
    // Each case holds the pins in use, the grid row and column, whether the cell is editable, and
    // the reason explainRefusal traces (nullptr for none). The title row and the index column are
    // refused without a reason.
    struct Case {
        int pinsInUse;
        int row;
        int column;
        bool editable;
        const char* refusal;
    };
    const Case cases[] = {
        {4, 1, 1, true, nullptr},
        {4, 4, 9, true, nullptr},
        {4, 5, 1, false,
         "idx 4 is not in use: the configuration has 4 pins (idx 0..3), so a value there would "
         "not reach the device."},
        {4, 6, 3, false,
         "idx 5 is not in use: the configuration has 4 pins (idx 0..3), so a value there would "
         "not reach the device."},
        {2, 3, 1, false,
         "idx 2 is not in use: the configuration has 2 pins (idx 0..1), so a value there would "
         "not reach the device."},
        {6, 6, 9, true, nullptr},
        {4, 2, PIN_TRIGGER_TIME_COLUMN, false,
         "triggerTime is counted by the device; it cannot be edited."},
        {4, 2, 0, false, nullptr},
        {4, 0, 1, false, nullptr},
    };
    for (const Case& c : cases) {
        // The pin count is set as a read would set it, and the trace is cleared so only this
        // case's reason is compared.
        setUp([&c](ButtonConfig& cfg) { cfg.btnPinsCnt = static_cast<std::uint8_t>(c.pinsInUse); });
        trace.clear();
        EXPECT_EQ(editor.editableCell(c.row, c.column), c.editable) << c.row << "," << c.column;
        editor.explainRefusal(c.row, c.column);
        const std::vector<std::string> said =
            c.refusal ? std::vector<std::string>{"pin status: " + std::string(c.refusal)}
                      : std::vector<std::string>{};
        EXPECT_EQ(trace, said) << c.row << "," << c.column;
    }
    EXPECT_TRUE(link->sentBytes.empty());
}

TEST_F(PinEditorTest, CheckingSoloModeOnBitflagsOneWritesThirtyThree) {
    setUp([](ButtonConfig& c) { c.pins[1].bitflags = 1; });
    // Row 2 is pins[1]; bitflags 1 ticks item 0 only.
    const auto checks = editor.rowBitflags(2);
    ASSERT_TRUE(checks.has_value());
    EXPECT_EQ(*checks, (BitflagChecks{true, false, false, false, false, false, false, false}));

    BitflagChecks clicked = *checks;
    clicked[5] = true;
    // Ticking item 5 (value 32) gives 1 + 32 = 33; Stored means the checks became the cell value
    // and were written to the device.
    ASSERT_EQ(editor.bitflagsItemClick(2, PIN_BITFLAGS_COLUMN, clicked), CheckClick::Stored);
    EXPECT_EQ(editor.cellText(2, PIN_BITFLAGS_COLUMN), "33");
    EXPECT_EQ(config().pins[1].bitflags, 33);
    EXPECT_TRUE(unflashed());
    EXPECT_EQ(link->sentBytes, (std::vector<std::string>{"i;", getConfigStr(config())}));
    EXPECT_EQ(device->workingMemory().pins[1].bitflags, 33);
    EXPECT_EQ(trace.back(), savedLine);
}

TEST_F(PinEditorTest, CheckClickOutsideTheBitflagsColumnChangesNothing) {
    setUp([](ButtonConfig& c) { c.pins[1].bitflags = 1; });
    const BitflagChecks clicked{true, false, false, false, false, true, false, false};
    for (int column : {1, 2, 4, 9}) {
        // Outside the bitflags column a click is OnlyTheBox: the record, the cell and the link
        // stay untouched.
        EXPECT_EQ(editor.bitflagsItemClick(2, column, clicked), CheckClick::OnlyTheBox);
    }
    EXPECT_EQ(config().pins[1].bitflags, 1);
    EXPECT_EQ(editor.cellText(2, PIN_BITFLAGS_COLUMN), "1");
    EXPECT_FALSE(unflashed());
    EXPECT_TRUE(link->sentBytes.empty());
}

TEST_F(PinEditorTest, CheckClickInARowNotInUseIsRefused) {
    const BitflagChecks clicked{true, false, false, false, false, false, false, false};
    // Row 5 is idx 4, beyond the four pins in use, so the click is Refused and the not-in-use
    // reason is traced.
    EXPECT_EQ(editor.bitflagsItemClick(5, PIN_BITFLAGS_COLUMN, clicked), CheckClick::Refused);
    EXPECT_EQ(config().pins[4].bitflags, 0);
    EXPECT_EQ(editor.cellText(5, PIN_BITFLAGS_COLUMN), "");
    EXPECT_TRUE(link->sentBytes.empty());
    ASSERT_FALSE(trace.empty());
    EXPECT_TRUE(trace.back().starts_with("pin status: idx 4 is not in use")) << trace.back();
}

TEST_F(PinEditorTest, EmptyRowGivesNoChecks) {
    // No checks come for a row not in use or for the title row; row 4 (idx 3) is in use.
    EXPECT_FALSE(editor.rowBitflags(5).has_value());
    EXPECT_FALSE(editor.rowBitflags(0).has_value());
    EXPECT_TRUE(editor.rowBitflags(4).has_value());
}

TEST(PinFieldsTest, ChecksAndBitflagsMapBitIToItemI) {
    // 0xA5 = 1010 0101 sets bits 0, 2, 5 and 7, which tick items 0, 2, 5 and 7; 0x100 has only bit
    // 8, past the eight items, so nothing is ticked.
    EXPECT_EQ(bitflagsToChecks(0xA5),
              (BitflagChecks{true, false, true, false, false, true, false, true}));
    EXPECT_EQ(bitflagsToChecks(0x100), BitflagChecks{});
    // The round trip must return every byte value unchanged.
    for (int value = 0; value < 256; ++value) {
        EXPECT_EQ(checksToBitflags(bitflagsToChecks(value)), value);
    }
}

TEST_F(PinEditorTest, WriteFailureKeepsTheValueAndTheMark) {
    // Send 1 (counting from 0) is the configuration string after "i;", so the write fails after
    // the value is stored.
    link->failedSends = {{1, LinkError::Timeout}};
    ASSERT_TRUE(editor.gridbtnsValidateEntry(1, 2, "1"));
    EXPECT_EQ(config().pins[0].pinMode, 1);
    EXPECT_TRUE(unflashed());
    EXPECT_EQ(effects.mainStatus, "") << "the pin window's own status says it";
    EXPECT_EQ(trace.back(), notSavedLine) << "no success text for a value that did not arrive";
}

// An entered interval, the one applied after bringing it into 10..2000 ms, and the note put before
// the status text when it was moved.
struct IntervalCase {
    int entered;
    int applied;
    const char* note;
};

class PollingIntervalTest : public PinEditorFixture,
                            public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(PollingIntervalTest, StoresMarksAndSendsTheIntervalWithinItsRange) {
    const IntervalCase& c = GetParam();
    // The call returns the interval applied, stores it, marks it unflashed and sends "bsp=<ms>;"
    // alone, without a configuration write.
    EXPECT_EQ(editor.SpinEditBspEditingDone(c.entered), c.applied);
    EXPECT_EQ(config().buttonStatePollingInterval, c.applied);
    EXPECT_EQ(editor.pollingInterval(), c.applied);
    EXPECT_TRUE(unflashed());
    const std::string command = "bsp=" + std::to_string(c.applied) + ";";
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{command});
    EXPECT_EQ(effects.mainStatus, "") << "the pin window's own status says it";
    EXPECT_EQ(trace.back(), fmt::sprintf("pin status: %sButton state polling interval %d ms sent "
                                         "to the device. Do not forget to \"save to flash\" if it "
                                         "works properly!",
                                         c.note, c.applied));
}

// 5 rises to the 10 ms floor; 5000 and 65535 drop to the 2000 ms ceiling; 10, 2000 and 150 are in
// range and carry no note.
INSTANTIATE_TEST_SUITE_P(
    Intervals, PollingIntervalTest,
    ::testing::Values(IntervalCase{5, 10, "5 ms is less than 10 ms: 10 ms applied. "},
                      IntervalCase{5000, 2000, "5000 ms is more than 2000 ms: 2000 ms applied. "},
                      IntervalCase{65535, 2000, "65535 ms is more than 2000 ms: 2000 ms applied. "},
                      IntervalCase{10, 10, ""}, IntervalCase{2000, 2000, ""},
                      IntervalCase{150, 150, ""}));

TEST_F(PinEditorTest, TheIntervalShownIsSentOnlyWhenTheUserChangesIt) {
    setUp([](ButtonConfig& c) { c.buttonStatePollingInterval = 100; });
    // An entry equal to the stored interval sends, marks and traces nothing; 120 differs and is
    // sent.
    EXPECT_EQ(editor.SpinEditBspEditingDone(100), 100);
    EXPECT_TRUE(link->sentBytes.empty());
    EXPECT_FALSE(unflashed());
    EXPECT_TRUE(trace.empty());

    EXPECT_EQ(editor.SpinEditBspEditingDone(120), 120);
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{"bsp=120;"});
}

TEST_F(PinEditorTest, AnIntervalThatIsNotSentIsKeptAndSaysSo) {
    // Send 0 is "bsp=300;" itself; the value is still kept and marked unflashed so a later
    // configuration write carries it.
    link->failedSends = {{0, LinkError::Timeout}};
    EXPECT_EQ(editor.SpinEditBspEditingDone(300), 300);
    EXPECT_EQ(config().buttonStatePollingInterval, 300);
    EXPECT_TRUE(unflashed());
    EXPECT_EQ(trace.back(),
              "pin status: Button state polling interval 300 ms not sent to the device "
              "(\"bsp=300;\" was not sent: Timeout during operation); \"Save to btn mem/test\" "
              "sends it with the configuration.");
}

}  // namespace
