#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "two_tone_fixture.h"

namespace tarvo::signalling::twotone {
namespace {

using test::kRangeEn;
using test::kRangeZh;
using test::TwoToneFixture;

TEST(TwoToneKeys, BoxesTakeDigitsPointAndEnter) {
    for (int key : {int{'0'}, int{'9'}, int{'.'}, kEnterKey})
        EXPECT_TRUE(encodeBoxTakesKey(key)) << key;
    for (int key : {8, int{'-'}, int{'+'}, int{'e'}, int{' '}, int{','}})
        EXPECT_FALSE(encodeBoxTakesKey(key)) << key;
    EXPECT_TRUE(toneBoxTakesKey("1234.5", '6'));
    EXPECT_FALSE(toneBoxTakesKey("1234.56", '7'));
    EXPECT_FALSE(toneBoxTakesKey("1234.56", kEnterKey));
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
        t.state.image.setBlock(encodeBlock(7),
                               {0x11, 0x22, 1, 2, 3, 4, 5, 6, 0x33, 0x44, 7, 8, 9, 10, 11, 12});
        RadioImage expected = t.state.image;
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
    for (auto [row, column] : {std::pair{0, 1}, {7, 0}, {7, 3}, {16, 1}, {-1, 2}}) {
        EXPECT_FALSE(isEncodeCell(row, column));
        EXPECT_EQ(commitEncodeCell(t.state, row, column, "1000"), "");
    }
    EXPECT_EQ(t.state.image, before);
    commitEncodeCell(t.state, 15, 2, "3001");
    EXPECT_EQ(t.messages(), std::vector<std::string>{kRangeEn});
}

TEST(TwoToneLists, PickedIndexStoredAtOnce) {
    TwoToneFixture t;
    pickDuration(t.state, 1, 100);
    pickDuration(t.state, 2, 0);
    pickResetTime(t.state, 79);
    EXPECT_EQ(t.state.image.get(kDurationBlock, 0), 60);
    EXPECT_EQ(t.state.image.get(kDurationBlock, 1), 100);
    EXPECT_EQ(t.state.image.get(kDurationBlock, 2), 0);
    EXPECT_EQ(t.state.image.get(kResetBlock, 0), 79);
    // No list entry there: nothing stored.
    const RadioImage before = t.state.image;
    pickDuration(t.state, 0, 101);
    pickDuration(t.state, 3, 5);
    pickResetTime(t.state, -1);
    pickResetTime(t.state, 80);
    EXPECT_EQ(t.state.image, before);
}

// --- the tone boxes

struct ToneCase {
    const char* text;
    int hz;
    int period;
    bool refused;
};

TEST(TwoToneTones, CommitTable) {
    const ToneCase cases[] = {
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
    for (const ToneCase& c : cases) {
        TwoToneFixture t;
        RadioImage expected = t.state.image;
        expected.setWordLE(tonesBlock(1), 2, static_cast<std::uint16_t>(c.hz));
        expected.setWordLE(tonesBlock(1), 10, static_cast<std::uint16_t>(c.period));

        t.editing.toneTyped(1, c.text);
        EXPECT_EQ(t.editing.toneLeft(1), c.refused ? ToneCommit::Refused : ToneCommit::Stored)
            << c.text;
        EXPECT_EQ(t.state.image, expected) << c.text;
        EXPECT_EQ(t.messages(),
                  c.refused ? std::vector<std::string>{kRangeZh} : std::vector<std::string>{})
            << c.text;
        // A refused box shows empty on the next load.
        if (c.refused) {
            EXPECT_EQ(t.editing.loadTones().tones[1], "");
        }
    }
}

// A box left with the text it opened with stores nothing, even a value the range test would
// refuse (250) or one it would rewrite.
TEST(TwoToneTones, UnchangedTextStoresNothing) {
    TwoToneFixture t;
    t.state.image.setWordLE(tonesBlock(1), 0, 250);
    t.state.image.setWordLE(tonesBlock(1), 8, 0x1234);
    EXPECT_EQ(t.editing.loadTones().tones[0], "250.0");
    const RadioImage before = t.state.image;
    EXPECT_EQ(t.editing.toneLeft(0), std::nullopt);
    t.editing.toneTyped(0, "250");
    t.editing.toneTyped(0, "250.0");  // typed back to what it showed
    EXPECT_EQ(t.editing.toneLeft(0), std::nullopt);
    EXPECT_EQ(t.state.image, before);
    EXPECT_TRUE(t.prompt.messages.empty());
}

// A tone typed into a box lands in the code the box shows, even when a row click or the tab
// changes the current code before the box loses the focus.
TEST(TwoToneTones, LandInTheCodeTheyShow) {
    TwoToneFixture t;
    t.editing.toneTyped(2, "1500");
    t.editing.decodeClicked(5, 0);
    EXPECT_EQ(t.editing.currentCode(), 5);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(1), 4), 1500);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(5), 4), 0xFFFF);
    // The focus leaves the box after the click: nothing more is stored anywhere.
    const RadioImage afterClick = t.state.image;
    EXPECT_EQ(t.editing.toneLeft(2), std::nullopt);
    EXPECT_EQ(t.editing.loadTones(), (ToneView{"5 解码信息两音频率", {"", "", "", ""}}));
    EXPECT_EQ(t.state.image, afterClick);

    t.editing.toneTyped(3, "2000");
    t.editing.tabClicked(1);
    EXPECT_EQ(t.editing.currentCode(), 1);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(5), 6), 2000);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(5), 14), 1152);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(1), 6), 1275);
    EXPECT_EQ(t.editing.loadTones().caption, "1 解码信息两音频率");
}

TEST(TwoToneTabs, DecodeTabAlwaysSelectsCodeOne) {
    TwoToneFixture t(Language::English);
    t.editing.decodeClicked(9, 0);
    t.editing.tabClicked(0);
    EXPECT_EQ(t.editing.currentCode(), 9);
    t.editing.tabClicked(1);
    EXPECT_EQ(t.editing.currentCode(), 1);
    EXPECT_EQ(t.editing.loadTones().caption, "1 Decode 2 Tone Frequency");
}

// --- the decode grid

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
    for (const Case& c : cases) {
        TwoToneFixture t(Language::English);
        RadioImage expected = t.state.image;
        expected.set(decodeBlock(2), c.byte, static_cast<std::uint8_t>(c.value));
        EXPECT_EQ(pickDecodeItem(t.state, 2, c.column, c.index), c.shows) << c.column;
        EXPECT_EQ(t.state.image, expected) << c.column;
    }
}

// Opening a list on a decode cell stores its preselection at once.
TEST(TwoToneDecode, OpeningStoresThePreselection) {
    TwoToneFixture t(Language::English);
    const auto pairs = t.editing.decodeClicked(1, 4);  // "B-C"
    ASSERT_TRUE(pairs);
    EXPECT_EQ(pairs->items.size(), 12u);
    EXPECT_EQ(pairs->items[pairs->selected], "A-B");
    EXPECT_EQ(t.state.image.get(decodeBlock(1), 3), 0);

    const auto responses = t.editing.decodeClicked(1, 2);  // held "1.Alert"
    ASSERT_TRUE(responses);
    EXPECT_EQ(*responses,
              (DecodeList{{"0.None", "1.Alert", "2.Transpond", "3.Alert+Transpond"}, 2}));
    EXPECT_EQ(t.state.image.get(decodeBlock(1), 1), 2);

    const auto alerts = t.editing.decodeClicked(1, 12);  // held 4
    ASSERT_TRUE(alerts);
    EXPECT_EQ(alerts->items.front(), "1");
    EXPECT_EQ(alerts->items.back(), "16");
    EXPECT_EQ(alerts->selected, 0);
    EXPECT_EQ(t.state.image.get(decodeBlock(1), 11), 1);
    EXPECT_EQ(t.editing.currentCode(), 1);

    t.state.language = Language::Chinese;
    EXPECT_EQ(t.editing.decodeClicked(1, 5)->items[2], "2.回复");
}

// The response and alert of an entry without a pair show empty, whatever is stored.
TEST(TwoToneDecode, EmptyPairBlanksItsEntry) {
    TwoToneFixture t;
    EXPECT_EQ(pickDecodeItem(t.state, 3, 2, 1), EntryCells{});
    EXPECT_EQ(pickDecodeItem(t.state, 3, 3, 4), EntryCells{});
    EXPECT_EQ(t.state.image.get(decodeBlock(3), 1), 1);
    EXPECT_EQ(t.state.image.get(decodeBlock(3), 2), 5);
    EXPECT_EQ(pickDecodeItem(t.state, 3, 1, 0), (EntryCells{"A-B", "1.提醒", "5"}));
}

TEST(TwoToneDecode, HeaderRowAndCodeColumnOpenNothing) {
    TwoToneFixture t;
    t.editing.decodeClicked(4, 0);
    const RadioImage before = t.state.image;
    for (int column = 0; column <= 12; ++column)
        EXPECT_EQ(t.editing.decodeClicked(0, column), std::nullopt) << column;
    EXPECT_EQ(t.editing.currentCode(), 4);
    EXPECT_EQ(t.editing.loadTones().caption, "4 解码信息两音频率");
    EXPECT_EQ(t.editing.decodeClicked(2, 0), std::nullopt);
    EXPECT_EQ(t.editing.currentCode(), 2);
    EXPECT_EQ(t.editing.decodeClicked(3, 13), std::nullopt);
    EXPECT_EQ(t.editing.decodeClicked(16, 1), std::nullopt);
    EXPECT_EQ(t.state.image, before);
    EXPECT_EQ(openDecodeCell(t.state, 0, 1), std::nullopt);
    EXPECT_EQ(pickDecodeItem(t.state, 0, 1, 3), EntryCells{});
    EXPECT_EQ(pickDecodeItem(t.state, 2, 1, 12), (EntryCells{"A-B", "1.提醒", "1"}));
    EXPECT_EQ(t.state.image, before);
}

// A double click on a code cell empties the code's stored decode entries, so that a write sends
// what the screen shows; the bytes after the entries stay.
TEST(TwoToneDecode, DoubleClickOnCodeClearsItsEntries) {
    TwoToneFixture t;
    t.state.image.set(decodeBlock(15), 12, 0x5A);
    RadioImage expected = t.state.image;
    for (int b = 0; b < 12; ++b)
        expected.set(decodeBlock(15), b, 0xFF);

    const RadioImage before = t.state.image;
    t.editing.decodeDoubleClicked(15, 1);  // not the code column
    t.editing.decodeDoubleClicked(0, 0);   // the header row
    EXPECT_EQ(t.state.image, before);

    t.editing.decodeDoubleClicked(15, 0);
    EXPECT_EQ(t.state.image, expected);
    EXPECT_EQ(t.editing.currentCode(), 15);
    const TwoToneView view = t.editing.load();
    EXPECT_EQ(view.decode[14], (std::array<std::string, 12>{}));
    EXPECT_EQ(view.toneFrame.tones[0], "1400.0");
}

}  // namespace
}  // namespace tarvo::signalling::twotone
