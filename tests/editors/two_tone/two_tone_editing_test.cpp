#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "two_tone_fixture.h"

namespace tarvo::signalling::twotone {
namespace {

using test::kRangeZh;
using test::rowCells;
using test::TwoToneFixture;

// The encode box opened on (row, column), typed into, and the cursor moved to (toRow, 0).
bool typeInEncode(TwoToneFixture& t, int row, int column, const std::string& text, int toRow) {
    t.editing.encodeClick(row, column);
    t.editing.encodeText(text);
    t.editing.encodeGrid().setCurrent(toRow, 0);
    return t.editing.encodeLeaveCell();
}

// --- the encode grid

TEST(TwoToneEncodeGrid, CommitsToTheCellTheBoxWasOpenedOn) {
    TwoToneFixture t;
    EXPECT_TRUE(typeInEncode(t, 6, 2, "2999.6", 9));
    EXPECT_EQ(t.state.image.getWordLE(encodeBlock(7), 8), 3000);
    EXPECT_EQ(t.editing.encodeGrid().cell(6, 2), "3000.0");
    EXPECT_EQ(t.editing.encodeGrid().cell(9, 2), "");

    EXPECT_TRUE(typeInEncode(t, 0, 1, "299.6", 1));
    EXPECT_EQ(t.state.image.getWordLE(encodeBlock(1), 0), 0);
    EXPECT_EQ(t.editing.encodeGrid().cell(0, 1), "");
    EXPECT_EQ(t.messages(), std::vector<std::string>{kRangeZh});
}

// A click and a move on, or arrow keys alone, store nothing, even over a value the grid cannot
// show (250, 0xFFFF) and would otherwise turn into 0.
TEST(TwoToneEncodeGrid, AClickThroughStoresNothing) {
    TwoToneFixture t;
    t.state.image.setWordLE(encodeBlock(5), 0, 250);
    t.editing.load();
    const RadioImage before = t.state.image;
    for (int row : {4, 5, 0}) {
        for (int column = 0; column < kEncodeColumns; ++column) {
            t.editing.encodeClick(row, column);
            t.editing.encodeGrid().setCurrent(row + 1, column);
            EXPECT_FALSE(t.editing.encodeLeaveCell());
        }
    }
    t.editing.encodeText("1500");  // no box is open
    EXPECT_FALSE(t.editing.encodeLeaveCell());
    EXPECT_EQ(t.state.image, before);
    EXPECT_TRUE(t.prompt.messages.empty());
}

TEST(TwoToneEncodeGrid, OnlyFrequencyCellsOpenTheBox) {
    TwoToneFixture t;
    t.editing.encodeClick(3, 0);
    EXPECT_FALSE(t.editing.encodeGrid().isOpen());
    t.editing.encodeClick(3, 1);
    EXPECT_TRUE(t.editing.encodeGrid().textBoxVisible());
    EXPECT_EQ(t.editing.encodeGrid().text(), "");
    t.editing.encodeClick(0, 2);
    EXPECT_EQ(t.editing.encodeGrid().text(), "1124.0");
    // A scroll or the other tab hides the box; its edit is still committed on leaving.
    t.editing.encodeText("1200");
    t.editing.tabClicked(1);
    EXPECT_FALSE(t.editing.encodeGrid().textBoxVisible());
    EXPECT_TRUE(t.editing.encodeLeaveCell());
    EXPECT_EQ(t.state.image.getWordLE(encodeBlock(1), 8), 1200);
}

// --- the tone boxes

TEST(TwoToneToneBoxes, ChangedTextStoresAndRefusedShowsEmpty) {
    TwoToneFixture t;
    t.editing.toneTyped(1, "300.5");
    EXPECT_EQ(t.editing.toneLeft(1), ToneCommit::Stored);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(1), 2), 300);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(1), 10), 7680);

    t.editing.toneTyped(3, "12");
    EXPECT_EQ(t.editing.toneLeft(3), ToneCommit::Refused);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(1), 6), 0xFFFF);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(1), 14), 0xFFFF);
    EXPECT_EQ(t.editing.load().toneFrame.tones,
              (std::array<std::string, 4>{"1981.0", "300.0", "1197.0", ""}));
    // Left again, emptied, it stores nothing more.
    EXPECT_EQ(t.editing.toneLeft(3), std::nullopt);
    EXPECT_EQ(t.messages(), std::vector<std::string>{kRangeZh});
}

// A box left with the text it opened with stores nothing, even a value the range test would
// refuse (250).
TEST(TwoToneToneBoxes, UnchangedTextStoresNothing) {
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
TEST(TwoToneToneBoxes, LandInTheCodeTheyShow) {
    TwoToneFixture t;
    t.editing.toneTyped(2, "1500");
    EXPECT_EQ(t.editing.decodeClick(4, 0), (ToneView{"5 解码信息两音频率", {"", "", "", ""}}));
    EXPECT_EQ(t.editing.currentCode(), 5);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(1), 4), 1500);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(5), 4), 0xFFFF);
    // The focus leaves the box after the click: nothing more is stored anywhere.
    const RadioImage afterClick = t.state.image;
    EXPECT_EQ(t.editing.toneLeft(2), std::nullopt);
    EXPECT_EQ(t.state.image, afterClick);

    t.editing.toneTyped(3, "2000");
    EXPECT_EQ(t.editing.tabClicked(1).caption, "1 解码信息两音频率");
    EXPECT_EQ(t.editing.currentCode(), 1);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(5), 6), 2000);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(5), 14), 1152);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(1), 6), 1275);

    // Leaving for the encode tab keeps the code and what was typed.
    t.editing.toneTyped(0, "1000");
    EXPECT_EQ(t.editing.tabClicked(0).tones[0], "1000.0");
    EXPECT_EQ(t.editing.currentCode(), 1);
    EXPECT_EQ(t.state.image.getWordLE(tonesBlock(1), 0), 1000);
}

TEST(TwoToneTabs, DecodeTabAlwaysSelectsCodeOne) {
    TwoToneFixture t(Language::English);
    t.editing.decodeClick(8, 0);
    t.editing.tabClicked(0);
    EXPECT_EQ(t.editing.currentCode(), 9);
    EXPECT_EQ(t.editing.tabClicked(1),
              (ToneView{"1 Decode 2 Tone Frequency", {"1981.0", "1124.0", "1197.0", "1275.0"}}));
    EXPECT_EQ(t.editing.currentCode(), 1);
}

// --- the decode grid

TEST(TwoToneDecodeGrid, AClickOpensTheListWithItsPreselectionStored) {
    TwoToneFixture t(Language::English);
    GridEdit& grid = t.editing.decodeGrid();
    t.editing.decodeClick(0, 2);  // held "1.Alert"
    ASSERT_TRUE(grid.listVisible());
    EXPECT_FALSE(grid.listTakesTyping());
    EXPECT_EQ(grid.listItems().size(), 4u);
    EXPECT_EQ(grid.text(), "2.Transpond");
    EXPECT_EQ(t.state.image.get(decodeBlock(1), 1), 2);
    EXPECT_EQ(grid.cell(0, 2), "2.Transpond");

    t.editing.decodePick(3);
    EXPECT_EQ(t.state.image.get(decodeBlock(1), 1), 3);
    EXPECT_EQ(grid.cell(0, 2), "3.Alert+Transpond");
    grid.setCurrent(5, 5);
    t.editing.decodeLeaveCell();
    EXPECT_FALSE(grid.isOpen());
    EXPECT_EQ(grid.cell(0, 2), "3.Alert+Transpond");

    // A pair picked on an empty entry shows what its response and alert bytes hold.
    t.state.image.set(decodeBlock(3), 10, 1);
    t.editing.decodeClick(2, 10);
    EXPECT_EQ(rowCells(grid, 2)[9], "A-B");
    EXPECT_EQ(rowCells(grid, 2)[10], "1.Alert");
    EXPECT_EQ(rowCells(grid, 2)[11], "");
    t.editing.decodePick(12);  // no such entry
    EXPECT_EQ(t.state.image.get(decodeBlock(3), 9), 0);
    EXPECT_EQ(t.editing.currentCode(), 3);
}

// The code column opens nothing and a row outside the fifteen codes changes nothing.
TEST(TwoToneDecodeGrid, CodeColumnAndRowsOutsideOpenNothing) {
    TwoToneFixture t;
    const RadioImage before = t.state.image;
    t.editing.decodeClick(3, 0);
    EXPECT_FALSE(t.editing.decodeGrid().isOpen());
    EXPECT_EQ(t.editing.currentCode(), 4);
    for (int row : {-1, 15}) {
        for (int column = -1; column <= kDecodeColumns; ++column) {
            EXPECT_EQ(t.editing.decodeClick(row, column).caption, "4 解码信息两音频率");
            EXPECT_FALSE(t.editing.decodeGrid().isOpen());
        }
    }
    EXPECT_EQ(t.editing.currentCode(), 4);
    t.editing.decodePick(0);  // no list is open
    EXPECT_EQ(t.state.image, before);
}

// A double click on a code cell empties the code's stored decode entries, so that a write
// sends what the screen shows; the bytes after the entries stay.
TEST(TwoToneDecodeGrid, DoubleClickOnCodeClearsItsEntries) {
    TwoToneFixture t;
    t.state.image.set(decodeBlock(15), 12, 0x5A);
    RadioImage expected = t.state.image;
    for (int b = 0; b < 12; ++b)
        expected.set(decodeBlock(15), b, 0xFF);

    const RadioImage before = t.state.image;
    t.editing.decodeDoubleClick(14, 1);  // not the code column
    t.editing.decodeDoubleClick(15, 0);  // no such code
    EXPECT_EQ(t.state.image, before);

    EXPECT_EQ(t.editing.decodeDoubleClick(14, 0).tones[0], "1400.0");
    EXPECT_EQ(t.state.image, expected);
    EXPECT_EQ(t.editing.currentCode(), 15);
    EXPECT_EQ(rowCells(t.editing.decodeGrid(), 14), std::vector<std::string>(12));
}

}  // namespace
}  // namespace tarvo::signalling::twotone
