/*
 * Checks the helpers behind the standards grid and the frequency viewer. standardRow renders one
 * standard's three stored bytes as its grid row, and standardCellEntries gives the drop-down for a
 * column. standardSettingChosen checks a grid position and list index before storing. The grid
 * columns are the name, the period, the group call digit and the repeat digit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/five_tone/five_tone_standards.h"
#include "five_tone_fixture.h"

namespace tarvo::signalling::five_tone {
namespace {

TEST(FiveToneStandardsGrid, RowsShowPeriodWithoutRangeCheckAndDigits) {
    struct Case {
        std::array<std::uint8_t, 3> bytes;
        StandardRow row;
    };
    // Row 3 reads block 579. The period shows as 20 plus ten times byte 0, with no upper limit, so
    // 18 gives "200", 19 gives "210" and 0xFF gives "2570". A digit byte above 15 shows as a
    // space.
    const Case cases[] = {
        {{18, 10, 14}, {"ZVEI1", "200", "A", "E"}},
        {{19, 0, 15}, {"ZVEI1", "210", "0", "F"}},  // past the list's last entry
        {{0xFF, 0xFF, 16}, {"ZVEI1", "2570", " ", " "}},
        {{0, 9, 0x20}, {"ZVEI1", "20", "9", " "}},
    };
    for (const Case& c : cases) {
        RadioImage image;
        for (int i = 0; i < 3; ++i)
            image.set(579, i, c.bytes[static_cast<std::size_t>(i)]);
        EXPECT_EQ(standardRow(image, 3), c.row) << c.row[1];
    }
    // Row index 15, one past the last standard, yields an empty row.
    EXPECT_EQ(standardRow(RadioImage{}, 15), StandardRow{});
}

TEST(FiveToneStandardsGrid, TheListIsRefilledPerColumn) {
    const std::vector<std::string> periods = standardCellEntries(kColPeriod);
    ASSERT_EQ(periods.size(), 19u);
    EXPECT_EQ(periods.front(), "20");
    EXPECT_EQ(periods[5], "70");
    EXPECT_EQ(periods.back(), "200");
    for (int column : {kColGroupCall, kColRepeat}) {
        const std::vector<std::string> digits = standardCellEntries(column);
        ASSERT_EQ(digits.size(), 16u);
        EXPECT_EQ(digits[9], "9");
        EXPECT_EQ(digits[10], "A");
        EXPECT_EQ(digits[15], "F");
    }
    EXPECT_TRUE(standardCellEntries(kColName).empty());
    EXPECT_TRUE(standardCellEntries(4).empty());
}

TEST(FiveToneStandardsGrid, AChoiceStoresIntoByteColumnMinusOneOfItsStandard) {
    struct Case {
        int row;
        int column;
        int index;
        int block;
        std::string shown;
    };
    // Rows are counted from 1 here. Row r stores into block 575 + r at byte column - 1, so row 15,
    // column 3 writes block 590, byte 2. The returned text matches what standardRow then shows for
    // row r - 1.
    const Case cases[] = {
        {1, 1, 18, 576, "200"},
        {3, 2, 0, 578, "0"},
        {15, 3, 15, 590, "F"},
        {12, 1, 0, 587, "20"},
    };
    for (const Case& c : cases) {
        FiveToneState f;
        RadioImage expected = f.snapshot();
        expected.set(c.block, c.column - 1, static_cast<std::uint8_t>(c.index));
        EXPECT_EQ(standardSettingChosen(f.state, c.row, c.column, c.index), c.shown);
        EXPECT_EQ(f.state.image, expected) << c.row << "," << c.column;
        EXPECT_EQ(standardRow(f.state.image, c.row - 1)[static_cast<std::size_t>(c.column)],
                  c.shown);
    }
}

TEST(FiveToneStandardsGrid, NothingIsStoredOutsideTheGridOrTheList) {
    FiveToneState f;
    const RadioImage before = f.snapshot();
    struct Case {
        int row;
        int column;
        int index;
    };
    // Row 0 or 16, column 0 or 4, an index equal to the list's size, and -1 each return an empty
    // string.
    const Case cases[] = {
        {0, 1, 3},  {16, 1, 3}, {1, 0, 3},  {1, 4, 3},
        {1, 1, 19}, {1, 2, 16}, {1, 3, -1},  // past the list, or nothing chosen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(standardSettingChosen(f.state, c.row, c.column, c.index), "")
            << c.row << "," << c.column << "," << c.index;
    }
    EXPECT_EQ(f.state.image, before);
}

TEST(FiveToneFrequencyViewer, ShowsTheDigitFrequenciesOfAStandard) {
    const auto labels = digitLabels();
    EXPECT_EQ(labels[0], "0");
    EXPECT_EQ(labels[10], "A");
    EXPECT_EQ(labels[15], "F");

    // digitFrequencies takes a standard's position in standardNames, and position 15 is past the
    // 15 names, so every text it gives is empty.
    const auto ccir1 = digitFrequencies(0);
    EXPECT_EQ(ccir1[0], "1981.0");
    EXPECT_EQ(ccir1[11], "930.0");
    EXPECT_EQ(digitFrequencies(11)[0], "979.8");
    EXPECT_EQ(digitFrequencies(14)[15], "0.0");
    for (const std::string& text : digitFrequencies(15))
        EXPECT_EQ(text, "");
    EXPECT_EQ(standardNames().size(), 15u);
    EXPECT_EQ(standardNames()[8], "PDZVEI");
}

}  // namespace
}  // namespace tarvo::signalling::five_tone
