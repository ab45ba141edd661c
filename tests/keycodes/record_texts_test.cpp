/*
 * Checks the two texts shown about fitting a recording into a command list. fitSummaryText states
 * how many commands are needed and how many are free at the insert point and in the whole list.
 * notFittingText turns the ways to make the recording fit into one sentence of numbered links.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keycodes/record_texts.h"

namespace {

TEST(RecordTextsTest, FitSummarySaysWhatIsFreeAndMissing) {
    struct Case {
        std::size_t needed;
        std::optional<InsertSlots> insert;
        std::size_t replaceFree;
        std::string expected;
    };
    // Worked example: needing 5 with InsertSlots{0, 2} reads "2 free, 3 missing", and needing 17
    // against 16 free reports 1 missing. A nullopt insert reads "no command selected", and a count
    // of 1 takes the singular "command".
    const Case cases[] = {
        {1, InsertSlots{4, 4}, 8,
         "1 command for list 3. Insert at idx 4: 4 free. Replace the list: 8 free."},
        {5, InsertSlots{0, 2}, 8,
         "5 commands for list 3. Insert at idx 0: 2 free, 3 missing. Replace the list: 8 free."},
        {17, std::nullopt, 16,
         "17 commands for list 3. Insert: no command selected. Replace the list: 16 free, 1 "
         "missing."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitSummaryText(c.needed, 3, c.insert, c.replaceFree), c.expected);
    }
}

TEST(RecordTextsTest, NotFittingOffersTheChoicesAsLinks) {
    // Each link's href is the choice's index in the given vector. Two choices or more are joined
    // with commas and a final "or".
    EXPECT_EQ(notFittingText(2, {"A (1 command)"}),
              "To make them fit at idx 2: <a href=\"0\">A (1 command)</a>.");
    EXPECT_EQ(notFittingText(std::nullopt, {"A", "B", "C"}),
              "To make them fit in the list: <a href=\"0\">A</a>, <a href=\"1\">B</a> or "
              "<a href=\"2\">C</a>.");
    // With no choices at all the sentence changes to say the commands do not fit even without
    // delays.
    EXPECT_EQ(notFittingText(0, {}), "They do not fit at idx 0 even without delays.");
}

}  // namespace
