/*
 * Tests the free functions behind the 2-tone editor's boxes and lists: which keys a box takes, and
 * how encode and tone texts are range-checked, rounded and stored. It also covers how list picks
 * and decode cells reach their bytes, and which codes and columns are ignored. Most tests start
 * from a TwoToneFixture holding the factory defaults and call one function on its AppState. They
 * then compare the whole image with a copy changed only where the write is expected, so a stray
 * write fails. A refused value adds one range message in the state's language.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "two_tone_fixture.h"

namespace tarvo::signalling::twotone {
namespace {

using test::kRangeEn;
using test::kRangeZh;
using test::TwoToneFixture;

// The encode box filters single keys and accepts only digits, the point and Enter. The tone box
// judges a key against the trimmed text: at seven characters, as in "1234.56", it takes neither
// another digit nor Enter.
TEST(TwoToneKeys, BoxesTakeDigitsPointAndEnter) {
    for (int key : {int{'0'}, int{'9'}, int{'.'}, kEnter})
        EXPECT_TRUE(encodeBoxTakesKey(key)) << key;
    for (int key : {8, int{'-'}, int{'+'}, int{'e'}, int{' '}, int{','}})
        EXPECT_FALSE(encodeBoxTakesKey(key)) << key;
    EXPECT_TRUE(toneBoxTakesKey("1234.5", '6'));
    EXPECT_FALSE(toneBoxTakesKey("1234.56", '7'));
    EXPECT_FALSE(toneBoxTakesKey("1234.56", kEnter));
    EXPECT_TRUE(toneBoxTakesKey(" 123.5 ", '6'));  // trimmed: 5 characters
    EXPECT_FALSE(toneBoxTakesKey("12", 8));        // backspace
}

// The encode box left on a frequency cell, code 7's first (bytes 0-1) or second (8-9) tone.
TEST(TwoToneEncode, CommitTable) {
    struct Case {
        const char* text;
        int column;
        int stored;
        const char* shows;
        bool refused;
    };
    // Encode text is range-checked before it is rounded, and rounding is v + 0.5. So 299.6 is
    // refused even though it would round to 300, while 2999.6 passes and stores 3000. A refused
    // text or a blank one stores 0 in the word; only the refused text also shows a message.
    const Case cases[] = {
        {"299.6", 1, 0, "", true},  // the range test is on the unrounded value
        {"3000.4", 1, 0, "", true},
        {"2999.6", 1, 3000, "3000.0", false},
        {"300", 2, 300, "300.0", false},
        {"1981.4", 2, 1981, "1981.0", false},
        {"1981.5", 1, 1982, "1982.0", false},  // Int(v + 0.5): halves go up here
        {"", 1, 0, "", false},                 // an empty box stores 0
        {".", 2, 0, "", true},                 // not blank, value 0
        {"99999999999", 1, 0, "", true},
    };
    for (const Case& c : cases) {
        TwoToneFixture t;
        // Every byte of code 7's block is distinct, so a write to any word other than the chosen
        // one shows up in the image comparison.
        t.state.image.setBlock(encodeBlock(7),
                               {0x11, 0x22, 1, 2, 3, 4, 5, 6, 0x33, 0x44, 7, 8, 9, 10, 11, 12});
        RadioImage expected = t.state.image;
        // Column 1 is the word at byte 0 and column 2 the word at byte 8; a refused case expects 0
        // there.
        expected.setWordLE(encodeBlock(7), c.column == 1 ? 0 : 8,
                           static_cast<std::uint16_t>(c.stored));

        EXPECT_EQ(commitEncodeCell(t.state, 7, c.column, c.text), c.shows) << c.text;
        EXPECT_EQ(t.state.image, expected) << c.text;
        EXPECT_EQ(t.messages(),
                  c.refused ? std::vector<std::string>{kRangeZh} : std::vector<std::string>{})
            << c.text;
    }
}

TEST(TwoToneEncode, OnlyFrequencyCellsStore) {
    TwoToneFixture t(Language::English);
    const RadioImage before = t.state.image;
    // Codes outside 1 to 15 and columns other than 1 and 2 are not encode cells. Committing there
    // returns empty text and leaves the image unchanged.
    for (auto [code, column] : {std::pair{0, 1}, {7, 0}, {7, 3}, {16, 1}, {-1, 2}}) {
        EXPECT_FALSE(isEncodeCell(code, column));
        EXPECT_EQ(commitEncodeCell(t.state, code, column, "1000"), "");
    }
    EXPECT_EQ(t.state.image, before);
    // With English set, the range message for 3001 comes out in English.
    commitEncodeCell(t.state, 15, 2, "3001");
    EXPECT_EQ(t.messages(), std::vector<std::string>{kRangeEn});
}

TEST(TwoToneLists, PickedIndexStoredAtOnce) {
    TwoToneFixture t;
    // Duration slots 0 to 2 each hold a list index; slot 0 keeps its default of 60.
    pickDuration(t.state, 1, 100);
    pickDuration(t.state, 2, 0);
    pickResetTime(t.state, 79);
    EXPECT_EQ(t.state.image.get(kDurationBlock, 0), 60);
    EXPECT_EQ(t.state.image.get(kDurationBlock, 1), 100);
    EXPECT_EQ(t.state.image.get(kDurationBlock, 2), 0);
    EXPECT_EQ(t.state.image.get(kResetBlock, 0), 79);
    // No list entry there: nothing stored.
    const RadioImage before = t.state.image;
    // Index 101 is past the last duration entry, slot 3 does not exist, and reset indices end at
    // 79, so none of these four picks writes anything.
    pickDuration(t.state, 0, 101);
    pickDuration(t.state, 3, 5);
    pickResetTime(t.state, -1);
    pickResetTime(t.state, 80);
    EXPECT_EQ(t.state.image, before);
}

// --- the tone boxes

// A tone box's text committed to tone B of decode code 1.
TEST(TwoToneTones, CommitTable) {
    struct Case {
        const char* text;
        int hz;
        int period;
        bool refused;
    };
    // Tone text is rounded half to even before the range test: 300.5 gives 300, 2999.5 gives 3000,
    // 299.5 passes as 300, and 299.4 fails. In every stored row the period is 2304000 divided by
    // the hertz, rounded: 1981 gives 1163.05, so 1163, and 1235 gives 1865.6, so 1866.
    const Case cases[] = {
        {"300.5", 300, 7680, false},  // halves go to the even neighbour
        {"2999.5", 3000, 768, false},
        {"299.5", 300, 7680, false},  // the range test is on the rounded value
        {"3000.5", 3000, 768, false},
        {"1000", 1000, 2304, false},
        {"1981", 1981, 1163, false},
        {"1234.56", 1235, 1866, false},
        {"", 0xFFFF, 0xFFFF, false},  // an empty box unsets the tone
        {"299.4", 0xFFFF, 0xFFFF, true},
        {"3000.6", 0xFFFF, 0xFFFF, true},
        {"0", 0xFFFF, 0xFFFF, true},
    };
    for (const Case& c : cases) {
        TwoToneFixture t;
        RadioImage expected = t.state.image;
        // Tone 1 of a code keeps its hertz in the word at byte 2 and its period eight bytes
        // further on, at byte 10. A blank or refused text sets both words to 0xFFFF.
        expected.setWordLE(tonesBlock(1), 2, static_cast<std::uint16_t>(c.hz));
        expected.setWordLE(tonesBlock(1), 10, static_cast<std::uint16_t>(c.period));

        // commitTone reports Refused for an out-of-range value and Stored for everything else, the
        // blank text included.
        EXPECT_EQ(commitTone(t.state, 1, 1, c.text),
                  c.refused ? ToneCommit::Refused : ToneCommit::Stored)
            << c.text;
        EXPECT_EQ(t.state.image, expected) << c.text;
        EXPECT_EQ(t.messages(),
                  c.refused ? std::vector<std::string>{kRangeZh} : std::vector<std::string>{})
            << c.text;
    }
}

// --- the decode cells

TEST(TwoToneDecode, CellTable) {
    struct Case {
        int column;
        int index;
        int byte;
        int value;
        EntryCells shows;
    };
    // Decode code 2 holds "A-B" 1.Alert 1 | "B-C" 2.Transpond 2 | "C-D" ... | "D-A" 0.None 4.
    const Case cases[] = {
        {1, 11, 0, 11, {"D-C", "1.Alert", "1"}},  {2, 3, 1, 3, {"A-B", "3.Alert+Transpond", "1"}},
        {3, 15, 2, 16, {"A-B", "1.Alert", "16"}}, {3, 0, 2, 1, {"A-B", "1.Alert", "1"}},
        {5, 0, 4, 0, {"B-C", "0.None", "2"}},     {12, 7, 11, 8, {"D-A", "0.None", "8"}},
    };
    // Column c writes byte c - 1, so entry k spans columns 3k+1 to 3k+3. Pair and response indices
    // are stored as given, while an alert index is stored plus one (15 becomes 16, 7 becomes 8).
    // The call returns the three cells of the entry the column belongs to.
    for (const Case& c : cases) {
        TwoToneFixture t(Language::English);
        RadioImage expected = t.state.image;
        expected.set(decodeBlock(2), c.byte, static_cast<std::uint8_t>(c.value));
        EXPECT_EQ(pickDecodeItem(t.state, 2, c.column, c.index), c.shows) << c.column;
        EXPECT_EQ(t.state.image, expected) << c.column;
    }
}

// The list of a decode column, and its preselection stored when it opens.
TEST(TwoToneDecode, ListsAndTheirPreselection) {
    struct Case {
        int column;
        std::size_t items;
        const char* selected;
        int stored;
    };
    // In the defaults, code 1 holds B-C, 1.Alert and 4 in these cells. Opening instead preselects
    // A-B, 2.Transpond and 1, and writes those at once; the alert byte takes 1 for index 0.
    const Case cases[] = {{4, 12, "A-B", 0}, {2, 4, "2.Transpond", 2}, {12, 16, "1", 1}};
    for (const Case& c : cases) {
        TwoToneFixture t(Language::English);
        const std::vector<std::string>& items = decodeListItems(c.column, Language::English);
        EXPECT_EQ(items.size(), c.items);
        const std::optional<int> selected = openDecodeCell(t.state, 1, c.column);
        ASSERT_TRUE(selected);
        EXPECT_EQ(items[static_cast<std::size_t>(*selected)], c.selected);
        EXPECT_EQ(t.state.image.get(decodeBlock(1), c.column - 1), c.stored);
    }
    EXPECT_EQ(decodeListItems(5, Language::English),
              (std::vector<std::string>{"0.None", "1.Alert", "2.Transpond", "3.Alert+Transpond"}));
    EXPECT_EQ(decodeListItems(8, Language::Chinese)[2], "2.回复");
    EXPECT_EQ(decodeListItems(6, Language::Chinese).back(), "16");
    // Columns 0 and 13 lie outside the twelve decode columns and have no list.
    EXPECT_TRUE(decodeListItems(0, Language::Chinese).empty());
    EXPECT_TRUE(decodeListItems(13, Language::Chinese).empty());
}

// The response and alert of an entry without a pair show empty, whatever is stored.
TEST(TwoToneDecode, EmptyPairBlanksItsEntry) {
    TwoToneFixture t;
    // Code 3 starts with no pair, so these picks still store 1 and 5 but show an empty entry until
    // a pair is picked.
    EXPECT_EQ(pickDecodeItem(t.state, 3, 2, 1), EntryCells{});
    EXPECT_EQ(pickDecodeItem(t.state, 3, 3, 4), EntryCells{});
    EXPECT_EQ(t.state.image.get(decodeBlock(3), 1), 1);
    EXPECT_EQ(t.state.image.get(decodeBlock(3), 2), 5);
    EXPECT_EQ(pickDecodeItem(t.state, 3, 1, 0), (EntryCells{"A-B", "1.提醒", "5"}));
}

// Outside the fifteen codes' decode cells, and beyond a list's entries, nothing is stored.
TEST(TwoToneDecode, NothingOutsideTheDecodeCells) {
    TwoToneFixture t;
    const RadioImage before = t.state.image;
    // Codes 0 and 16 and columns 0 and 13 lie outside the decode cells, so nothing opens and no
    // preselection is stored.
    for (auto [code, column] : {std::pair{0, 1}, {16, 1}, {1, 0}, {1, 13}})
        EXPECT_EQ(openDecodeCell(t.state, code, column), std::nullopt);
    EXPECT_EQ(pickDecodeItem(t.state, 0, 1, 3), EntryCells{});
    // Pair index 12 and alert index 16 lie past their lists' last entries. Nothing is stored, and
    // the entry shows as before.
    EXPECT_EQ(pickDecodeItem(t.state, 2, 1, 12), (EntryCells{"A-B", "1.提醒", "1"}));
    EXPECT_EQ(pickDecodeItem(t.state, 2, 3, 16), (EntryCells{"A-B", "1.提醒", "1"}));
    // Clearing takes only codes 1 to 15, so 0 and 16 leave the image as it was.
    clearDecodeEntries(t.state, 0);
    clearDecodeEntries(t.state, 16);
    EXPECT_EQ(t.state.image, before);
}

}  // namespace
}  // namespace tarvo::signalling::twotone
