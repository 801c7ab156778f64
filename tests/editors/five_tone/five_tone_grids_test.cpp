#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/five_tone/five_tone_encode_grid.h"
#include "editors/five_tone/five_tone_standards_grid.h"
#include "five_tone_fixture.h"

namespace tarvo::signalling::five_tone {
namespace {

constexpr std::uint8_t X = 0xFF;

// The encode grid over the factory defaults, code 4 (grid row 3) holding 0xFF, 2, 3, 4, 5 in
// frame 1 and no standard.
struct Encode : FiveToneState {
    EncodeGrid grid{state};
    Encode() {
        state.image.setBlock(codeBlock(4), {X, 2, 3, 4, 5, 1, 1, 1, 1, 1, X, X, X, X, X, X});
        grid.refresh();
    }
    // Typing a text into the open box, one change per character as the box reports them.
    void type(const std::string& text) {
        std::string box = grid.grid().text();
        for (char c : text) {
            if (grid.textKey(c) == 0) continue;
            box += c;
            grid.textChanged(box);
        }
    }
    // The cursor moves from the editor's cell to (r, c).
    void moveTo(int r, int c) {
        const int fromRow = grid.grid().currentRow();
        const int fromColumn = grid.grid().currentColumn();
        grid.grid().setCurrent(r, c);
        grid.leaveCell(fromRow, fromColumn);
    }
};

TEST(FiveToneEncodeGridEdit, OpeningAFrameStoresNothingAndKeepsItsFirstEmptyDigit) {
    Encode e;
    const RadioImage before = e.snapshot();
    EXPECT_EQ(e.grid.cell(3, 1), " 2345");
    e.grid.click(3, 1);
    ASSERT_TRUE(e.grid.grid().textBoxVisible());
    EXPECT_EQ(e.grid.grid().text(), " 2345");
    e.grid.click(3, 1);  // clicked again
    EXPECT_EQ(e.state.image, before);
}

TEST(FiveToneEncodeGridEdit, ShortFrameKeepsTheBoxOnItsCellAndFurtherTypingStaysThere) {
    Encode e;
    e.grid.click(1, 2);  // code 2, frame 2: frame 1 shows five spaces, so it opens
    ASSERT_TRUE(e.grid.grid().textBoxVisible());
    e.type("12a");
    e.moveTo(6, 3);
    EXPECT_EQ(e.messages(), std::vector<std::string>{"操作提示 / 编码位数为 5 位 ！"});
    // The cursor is back on the cell; the box shows again and asks for the focus.
    EXPECT_EQ(e.grid.grid().currentRow(), 1);
    EXPECT_EQ(e.grid.grid().currentColumn(), 2);
    EXPECT_TRUE(e.grid.grid().takeCursorMove());
    EXPECT_TRUE(e.grid.grid().textBoxVisible());
    EXPECT_EQ(e.grid.grid().takeFocusRequest(), GridEdit::Focus::TextBox);

    // A click elsewhere opens nothing while the warning holds; typing completes that frame.
    e.grid.click(6, 1);
    EXPECT_EQ(e.grid.grid().editRow(), 1);
    EXPECT_EQ(e.grid.grid().editColumn(), 2);
    e.type("cd");
    EXPECT_EQ(frameText(e.state.image, 2, 2), "12ACD");
    RadioImage expected = e.snapshot();
    e.moveTo(6, 3);
    // Frame 1 of code 2 is empty: the row is blanked on screen and the frame is not kept.
    for (int i = 5; i < 10; ++i)
        expected.set(codeBlock(2), i, X);
    EXPECT_EQ(e.state.image, expected);
    EXPECT_FALSE(e.grid.grid().isOpen());
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(e.grid.cell(1, c), "") << c;
    EXPECT_EQ(e.grid.cell(1, 0), "2");
    // A blanked row opens frame 1 only.
    e.grid.click(1, 2);
    EXPECT_FALSE(e.grid.grid().isOpen());
}

TEST(FiveToneEncodeGridEdit, AFullFrameIsTakenAndShownFromTheImage) {
    Encode e;
    e.grid.click(0, 3);
    e.grid.textChanged("");  // "56789" deleted
    e.type("abcdef");        // the sixth key is discarded
    e.moveTo(0, 0);
    EXPECT_TRUE(e.messages().empty());
    EXPECT_EQ(e.grid.cell(0, 3), "ABCDE");
    EXPECT_EQ(frameText(e.state.image, 1, 3), "ABCDE");
}

TEST(FiveToneEncodeGridEdit, TheStandardListPreselectsTheStoredStandardAndStoresAChoice) {
    Encode e;
    e.grid.click(14, 4);
    ASSERT_TRUE(e.grid.grid().listVisible());
    EXPECT_EQ(e.grid.grid().text(), "MODAT");
    EXPECT_EQ(e.grid.grid().listItems().size(), 15u);

    e.moveTo(3, 4);
    e.grid.click(3, 4);  // no standard stored: no entry
    EXPECT_EQ(e.grid.grid().text(), "");
    RadioImage expected = e.snapshot();
    expected.set(codeBlock(4), 15, 12);
    e.grid.standardPicked(12);
    e.moveTo(0, 0);
    EXPECT_EQ(e.state.image, expected);
    EXPECT_EQ(e.grid.cell(3, 4), "CCITT");
}

TEST(FiveToneEncodeGridEdit, ADoubleClickOnACodeNumberClearsTheCode) {
    Encode e;
    RadioImage expected = e.snapshot();
    expected.fillBlock(codeBlock(1), X);
    e.grid.doubleClick(0, 1);  // not the number: nothing
    e.grid.doubleClick(0, 0);
    EXPECT_EQ(e.state.image, expected);
    EXPECT_EQ(e.grid.cell(0, 1), "     ");
    EXPECT_EQ(e.grid.cell(0, 4), "");
}

TEST(FiveToneStandardsGridEdit, AChosenEntryIsStoredAndShownOnLeaving) {
    FiveToneState f;
    StandardsGrid grid(f.state);
    grid.refresh();
    EXPECT_EQ(grid.cell(0, 1), "100");
    EXPECT_EQ(grid.click(4, 1), 4);
    ASSERT_TRUE(grid.grid().listVisible());
    EXPECT_EQ(grid.grid().listItems().size(), 19u);
    grid.leaveCell();  // opened and left: nothing stored
    EXPECT_EQ(f.state.image, FiveToneState().state.image);

    EXPECT_EQ(grid.click(4, 2), 4);
    EXPECT_EQ(grid.grid().listItems().size(), 16u);
    grid.entryPicked(3);
    grid.leaveCell();
    EXPECT_EQ(f.state.image.get(580, 1), 3);
    EXPECT_EQ(grid.cell(4, 2), "3");

    EXPECT_EQ(grid.click(2, 0), 2);  // the name column opens no list
    EXPECT_FALSE(grid.grid().isOpen());
}

}  // namespace
}  // namespace tarvo::signalling::five_tone
