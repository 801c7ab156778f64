/*
 * Checks the five-tone standard names and the tone tables that buildToneTables writes into the
 * image: four tables, each with one block per standard and one column per digit, holding the tone
 * frequency and its period count.
 */
#include <gtest/gtest.h>

#include "core/five_tone.h"

namespace tarvo {
namespace {

TEST(FiveToneStandards, ConvertNamesAndIndexes) {
    EXPECT_EQ(fiveToneStandardName(0), "CCIR1");
    EXPECT_EQ(fiveToneStandardName(14), "MODAT");
    EXPECT_EQ(fiveToneStandardName(15), "");
    // The lookup trims blanks but is case-sensitive, and an unknown or empty name gives 255; index
    // 15 is past the last standard and has no name.
    EXPECT_EQ(fiveToneStandardIndex(" EURO "), 11);
    EXPECT_EQ(fiveToneStandardIndex("ccir1"), 255);
    EXPECT_EQ(fiveToneStandardIndex(""), 255);
    for (int i = 0; i < kFiveToneStandards; ++i) {
        EXPECT_EQ(fiveToneStandardIndex(fiveToneStandardName(i)), i);
    }
    // The text keeps one decimal place ("979.8"), while the table keeps only the whole hertz
    // (979).
    EXPECT_EQ(fiveToneFrequencyText(0, 0), "1981.0");
    EXPECT_EQ(fiveToneFrequencyText(11, 0), "979.8");
    EXPECT_EQ(fiveToneFrequencyText(5, 11), "0.0");
}

struct TableCase {
    int standard;
    int digit;
    int frequency;
    int count;
};

TEST(FiveToneTables, HoldFrequencyAndTruncatedPeriodCount) {
    RadioImage image;
    buildToneTables(image);
    const TableCase cases[] = {
        {0, 0, 1981, 1163},  // CCIR1 digit 0
        {3, 0, 2400, 959},   // ZVEI1 digit 0
        {11, 0, 979, 2351},  // EURO digit 0: 0x03D3, 0x092F
        {14, 0, 657, 3504},  // MODAT digit 0
        {5, 11, 0, 0},       // ZVEI3 has no tone for B
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.standard * 100 + c.digit);
        // Blocks 512, 528, 544 and 560 begin the tables of frequency low byte, frequency high
        // byte, count low byte and count high byte; for example, CCIR1 digit 0 keeps 1981 = 0x07BD
        // as 0xBD in block 512 and 0x07 in block 528.
        EXPECT_EQ(image.get(512 + c.standard, c.digit), c.frequency & 0xFF);
        EXPECT_EQ(image.get(528 + c.standard, c.digit), c.frequency >> 8);
        EXPECT_EQ(image.get(544 + c.standard, c.digit), c.count & 0xFF);
        EXPECT_EQ(image.get(560 + c.standard, c.digit), c.count >> 8);
    }
}

TEST(FiveToneTables, RebuildIsIdenticalAndLeavesEachTablesLastBlock) {
    RadioImage image;
    // Each table spans sixteen blocks but there are only fifteen standards, so its last block
    // (527, 543, 559 or 575) keeps whatever was there, and the blocks on either side of the four
    // tables stay unprogrammed.
    for (int b : {527, 543, 559, 575})
        image.fillBlock(b, 0x5A);
    buildToneTables(image);
    const RadioImage once = image;
    buildToneTables(image);
    EXPECT_EQ(image, once);
    for (int b : {527, 543, 559, 575}) {
        for (int j = 0; j < 16; ++j)
            EXPECT_EQ(image.get(b, j), 0x5A);
    }
    EXPECT_EQ(image.get(511, 0), 0xFF);
    EXPECT_EQ(image.get(576, 0), 0xFF);
}

}  // namespace
}  // namespace tarvo
