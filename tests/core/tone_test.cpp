/*
 * Checks the tone list and the 16-bit words the image stores for tones. CTCSS tones are stored as
 * tenths of a hertz and DCS codes as their list index minus 50. 0 and 0xFFFF both read as OFF, and
 * other words outside these ranges read as empty.
 */
#include <gtest/gtest.h>

#include "core/tone.h"

namespace tarvo {
namespace {

TEST(ToneList, HasTheTwoHundredSixtyOneEntriesInOrder) {
    const auto& list = toneList();
    // Index 0 is OFF, 1..50 are the CTCSS tones, 51..155 the normal DCS codes and 156..260 the
    // same codes inverted.
    const std::pair<int, const char*> cases[] = {
        {0, "OFF"},     {1, "67.0"},    {13, "100.0"},  {50, "254.1"},  {51, "D023N"},
        {155, "D754N"}, {156, "D023I"}, {260, "D754I"}, {144, "D645N"}, {249, "D645I"},
    };
    for (const auto& [index, text] : cases)
        EXPECT_EQ(list[static_cast<std::size_t>(index)], text) << index;
}

TEST(ToneWord, DecodesEveryRange) {
    const std::pair<std::uint16_t, const char*> cases[] = {
        {0x029E, "67.0"},
        {0x03E8, "100.0"},
        {0x09ED, "254.1"},
        {0x0001, "D023N"},
        {0x0069, "D754N"},
        {0x006A, "D023I"},
        {0x00D2, "D754I"},
        {0x0000, "OFF"},
        {0xFFFF, "OFF"},
        {0x03ED, "100.5"},
        {0x0375, "88.5"},
        // outside the defined ranges: shown empty
        {0x00D3, ""},
        {0x8000, ""},
        {0xFF00, ""},
    };
    for (const auto& [word, text] : cases)
        EXPECT_EQ(toneWordText(word), text) << word;
}

TEST(ToneWord, EncodesListPositionsTypedValuesAndFactoryValues) {
    EXPECT_EQ(toneIndexToWord(0), 0x0000);
    EXPECT_EQ(toneIndexToWord(1), 670);
    EXPECT_EQ(toneIndexToWord(9), 0x0375);  // 88.5
    EXPECT_EQ(toneIndexToWord(51), 1);
    EXPECT_EQ(toneIndexToWord(260), 210);

    EXPECT_EQ(ctcssValueToWord(88.5), 0x0375);
    EXPECT_EQ(ctcssValueToWord(100.5), 0x03ED);
    // A typed value becomes a word only from 60.0 up to 259.9; 59.9 and 260.0 give no word.
    EXPECT_EQ(ctcssValueToWord(60.0), 600);
    EXPECT_EQ(ctcssValueToWord(259.9), 2599);
    EXPECT_FALSE(ctcssValueToWord(59.9));
    EXPECT_FALSE(ctcssValueToWord(260.0));

    EXPECT_EQ(factoryCtcssWord(67.0), 670);
    EXPECT_EQ(factoryCtcssWord(250.3), 2503);
    EXPECT_FALSE(factoryCtcssWord(0.0));
    EXPECT_FALSE(factoryCtcssWord(255.0));
}

TEST(ToneWord, EveryListEntryRoundTripsThroughItsWord) {
    for (int i = 0; i < kToneListSize; ++i) {
        EXPECT_EQ(toneWordText(toneIndexToWord(i)), toneList()[static_cast<std::size_t>(i)]) << i;
        // The lookup ignores surrounding blanks, and a code that is not in the list gives no
        // index.
        EXPECT_EQ(toneListIndexOf(" " + toneList()[static_cast<std::size_t>(i)] + " "), i);
    }
    EXPECT_FALSE(toneListIndexOf("D999N"));
}

}  // namespace
}  // namespace tarvo
