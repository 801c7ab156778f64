/*
 * Drives FmGrid, the editing layer over AppState, through clicks, typed text, leaving a cell,
 * scrolling, clearing and factory defaults. Each test checks both the cell texts and the image
 * bytes. An edit is held in the open text box until the cell is left or another cell is clicked,
 * and it is then stored to the cell the box was opened on.
 */
#include <gtest/gtest.h>

#include <string>

#include "editors/fm/fm_defaults.h"
#include "editors/fm/fm_grid.h"

namespace tarvo::fm {
namespace {

// The factory presets, with preset 3 (row 2) unprogrammed: every byte 0xFF.
struct PresetGrid : testing::Test {
    RecordingPrompt prompt;
    AppState state{prompt};
    FmGrid grid{state};

    // refresh() is called after the image is changed, so the cells show the 0xFF preset rather
    // than the factory one.
    PresetGrid() {
        Fm_Defaults(state.image);
        state.image.fillBlock(presetBlock(3), 0xFF);
        grid.refresh();
    }
    // Opens the text box and sets its text; nothing is stored until leaveCell or another click.
    void type(int r, int c, const std::string& text) {
        grid.click(r, c);
        grid.setText(text);
    }
};

TEST_F(PresetGrid, ShowsNumbersAndPresets) {
    EXPECT_EQ(grid.cell(0, kColNumber), "1");
    EXPECT_EQ(grid.cell(15, kColNumber), "16");
    EXPECT_EQ(grid.cell(0, kColFrequency), "88.90000");
    EXPECT_EQ(grid.cell(0, kColName), "NEWS");
    EXPECT_EQ(grid.cell(2, kColFrequency), "28333.33305");
    EXPECT_EQ(grid.cell(4, kColFrequency), "");
}

// Opening and leaving each cell, the 0xFF row included, must store nothing. Committing its
// unchanged text 28333.33305 would store 87 and show a message, as the commit tests show for
// out-of-range text.
TEST_F(PresetGrid, OpeningAndLeavingWithoutAChangeStoresNothing) {
    const RadioImage before = state.image;
    for (int c = 0; c < kColumns; ++c) {
        grid.click(2, c);
        grid.leaveCell();
        grid.click(0, c);
        grid.leaveCell();
    }
    // The arrow keys leave cells with no text box open.
    for (int i = 0; i < 6; ++i)
        grid.leaveCell();
    EXPECT_EQ(state.image, before);
    EXPECT_EQ(grid.cell(2, kColFrequency), "28333.33305");
    EXPECT_EQ(grid.cell(0, kColName), "NEWS");
}

TEST_F(PresetGrid, ColumnZeroOpensNothing) {
    grid.click(4, kColNumber);
    EXPECT_FALSE(grid.grid().isOpen());
    grid.click(4, kColFrequency);
    EXPECT_TRUE(grid.grid().textBoxVisible());
    EXPECT_EQ(grid.grid().text(), "");
}

// The current cell is moved away before leaving, yet the typed frequency lands on row 4, the cell
// where the text box was opened. Row 8 stays empty.
TEST_F(PresetGrid, AnEditCommitsToTheCellItWasOpenedOn) {
    type(4, kColFrequency, "099.5");
    grid.grid().setCurrent(8, kColName);
    grid.leaveCell();
    EXPECT_EQ(grid.cell(4, kColFrequency), "99.50000");
    EXPECT_EQ(grid.cell(8, kColName), "");
    EXPECT_EQ(state.image.block(presetBlock(5)),
              (RadioImage::Block{0, 9, 9, 5, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                 0xFF}));
    // A scroll hides the text box; leaving still commits what was typed.
    type(4, kColName, "pop");
    grid.scroll();
    EXPECT_FALSE(grid.grid().textBoxVisible());
    grid.leaveCell();
    EXPECT_EQ(grid.cell(4, kColName), "POP");
    // A click elsewhere commits the open text box first.
    type(4, kColName, "rock");
    grid.click(7, kColFrequency);
    EXPECT_EQ(grid.cell(4, kColName), "ROCK");
}

// Clearing also closes the open text box. Afterwards only the number column shows text, and
// loadDefaults brings back the factory rows with the even-numbered rows empty.
TEST_F(PresetGrid, ClearAndDefault) {
    type(0, kColName, "x");
    grid.clear();
    EXPECT_FALSE(grid.grid().isOpen());
    for (int b = 768; b <= 783; ++b)
        EXPECT_EQ(state.image.block(b), RadioImage::Block{}) << b;
    for (int r = 0; r < kPresets; ++r) {
        EXPECT_EQ(grid.cell(r, kColFrequency), "") << r;
        EXPECT_EQ(grid.cell(r, kColName), "") << r;
        EXPECT_EQ(grid.cell(r, kColNumber), std::to_string(r + 1));
    }
    grid.loadDefaults();
    const char* shown[] = {"88.90000", "90.40000",  "", "92.30000", "", "95.50000",
                           "",         "96.90000",  "", "98.30000", "", "103.90000",
                           "",         "100.70000", "", "105.90000"};
    for (int r = 0; r < kPresets; ++r)
        EXPECT_EQ(grid.cell(r, kColFrequency), shown[r]) << r;
    EXPECT_EQ(grid.cell(15, kColName), "TRAFF");
}

}  // namespace
}  // namespace tarvo::fm
