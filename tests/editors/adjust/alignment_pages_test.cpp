/*
 * Tests the page rules under the editor window, without any widgets: changeBox, boxRow and boxText
 * for the numeric boxes, the list helpers, and pointLabel. Each case starts from fresh factory
 * tables in test::Tables. changeBox either stores a value and returns nothing, or refuses,
 * restores the factory value and returns the text the box must show.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "adjust_fixture.h"
#include "editors/adjust/alignment_pages.h"

namespace tarvo::adjust {
namespace {

// One box of each kind: its page, index, and the cell's row, column and factory value.
struct BoxCase {
    Box box;
    int page;
    int index;
    int row;
    // Factory value of that cell: it is stored and shown again on every refusal.
    int factory;
    // Range message of the box's kind; the power, squelch and offset kinds each have their own
    // maximum.
    const char* message;
};
// Maxima: power boxes 15, squelch boxes 100, offsets 10. Squelch rows are 4 and 6, offset rows 5
// and 7, and Text2 on page 1 maps to row 3.
const BoxCase kKinds[] = {
    {Box::Text1, 0, 0, 0, 12, " 输入数字范围为 0 - 15 ！"},
    {Box::Text2, 1, 4, 3, 5, " 输入数字范围为 0 - 15 ！"},
    {Box::SqVhf, 2, 3, 4, 37, " 输入数字范围为 0 - 100 ！"},
    {Box::SqUhf, 2, 9, 6, 41, " 输入数字范围为 0 - 100 ！"},
    {Box::SqOffsetVhf, 2, 0, 5, 8, " 输入数字范围为 0 - 10 ！"},
    {Box::SqOffsetUhf, 2, 2, 7, 1, " 输入数字范围为 0 - 10 ！"},
};

// What a typed text does: the value stored, or a refusal (the factory value comes back).
struct TextCase {
    // Each optional below is empty when the text is refused for that kind of box.
    const char* text;
    std::optional<int> power;    // maximum 15
    std::optional<int> squelch;  // maximum 100
    std::optional<int> offset;   // maximum 10
};
// "16" fits only a squelch box, "010" stores 10, an empty text stores 0 everywhere, and a
// thirty-digit text is refused by every kind.
const TextCase kTexts[] = {
    {"16", {}, 16, {}},
    {"1a", {}, {}, {}},
    {"", 0, 0, 0},
    {"15", 15, 15, {}},
    {" 7 ", 7, 7, 7},
    {"-1", {}, {}, {}},
    {"123456789012345678901234567890", {}, {}, {}},
    {"010", 10, 10, 10},
};

// Picks the expectation by the box's maximum. Both offset kinds take the default branch.
std::optional<int> expectedFor(const TextCase& t, Box box) {
    switch (box) {
        case Box::Text1:
        case Box::Text2:
            return t.power;
        case Box::SqVhf:
        case Box::SqUhf:
            return t.squelch;
        default:
            return t.offset;
    }
}

TEST(AlignmentPages, ABoxStoresDigitsUpToItsMaximumElseItsFactoryValue) {
    for (const BoxCase& k : kKinds) {
        for (const TextCase& t : kTexts) {
            SCOPED_TRACE(std::string(boxInfo(k.box).name) + " \"" + t.text + "\"");
            test::Tables tables;
            // A cell value that neither the text nor the factory value gives.
            tables.state.workingAlignment[static_cast<std::size_t>(k.row)]
                                         [static_cast<std::size_t>(k.index)] = 3;
            // Returns nothing when the text is stored, and the factory text to show when it is
            // refused.
            const std::optional<std::string> shown =
                changeBox(tables.state, k.box, k.page, k.index, t.text);
            const std::optional<int> expected = expectedFor(t, k.box);
            const int cell = tables.row(k.row)[static_cast<std::size_t>(k.index)];
            if (expected) {
                EXPECT_EQ(cell, *expected);
                EXPECT_EQ(shown, std::nullopt);
                EXPECT_TRUE(tables.prompt.messages.empty());
            } else {
                // A refusal stores the factory value, replacing the 3 that was planted in the
                // cell.
                EXPECT_EQ(cell, k.factory);
                EXPECT_EQ(shown, std::to_string(k.factory));
                EXPECT_EQ(tables.prompt.messages,
                          (std::vector<PromptMessage>{
                              {PromptIcon::Information, "操作提示", k.message}}));
            }
        }
    }
}

// Even with English selected, the range messages and their title stay Chinese.
TEST(AlignmentPages, TheRangeMessagesAreChineseInBothLanguages) {
    test::Tables t;
    t.state.language = Language::English;
    changeBox(t.state, Box::Text1, 0, 0, "16");
    EXPECT_EQ(t.prompt.messages, (std::vector<PromptMessage>{{PromptIcon::Information,
                                                              "操作提示",
                                                              " 输入数字范围为 0 - 15 ！"}}));
}

TEST(AlignmentPages, PowerBoxesFollowThePageAndTouchNothingElsewhere) {
    // The power boxes swap rows by page: page 0 maps to rows 0 and 1, page 1 to rows 2 and 3.
    EXPECT_EQ(boxRow(Box::Text1, 0), 0);
    EXPECT_EQ(boxRow(Box::Text2, 0), 1);
    EXPECT_EQ(boxRow(Box::Text1, 1), 2);
    EXPECT_EQ(boxRow(Box::Text2, 1), 3);
    // On any other page, the power boxes store nothing, give no message and show an empty text.
    for (int page = 2; page < kPages; ++page) {
        SCOPED_TRACE(page);
        test::Tables t;
        const AlignmentTable before = t.state.workingAlignment;
        EXPECT_EQ(changeBox(t.state, Box::Text1, page, 0, "99"), std::nullopt);
        EXPECT_EQ(changeBox(t.state, Box::Text2, page, 0, "7"), std::nullopt);
        EXPECT_EQ(t.state.workingAlignment, before);
        EXPECT_TRUE(t.prompt.messages.empty());
        EXPECT_EQ(boxText(t.state.workingAlignment, Box::Text1, page, 0), "");
    }
    test::Tables t;
    EXPECT_EQ(boxText(t.state.workingAlignment, Box::Text1, 0, 0), "12");
    EXPECT_EQ(boxText(t.state.workingAlignment, Box::Text1, 1, 0), "6");
    // The page argument of 4 does not blank a squelch box; it still reads its cell.
    EXPECT_EQ(boxText(t.state.workingAlignment, Box::SqUhf, 4, 0), "38");
}

TEST(AlignmentPages, ListsShowTheirCellAndStoreAChoice) {
    // Each entry has a leading space, e.g. " 0" to " 15" for a list of 16.
    EXPECT_EQ(listEntries(16).front(), " 0");
    EXPECT_EQ(listEntries(16).back(), " 15");
    EXPECT_EQ(listEntries(256).size(), 256u);

    test::Tables t;
    EXPECT_EQ(listShown(t.state.workingAlignment, 0), 60);
    EXPECT_EQ(listShown(t.state.workingAlignment, 11), 128);
    // A cell beyond its list (from a file) shows the last entry and is kept as it is.
    t.state.workingAlignment[kListRow][3] = 200;
    // The shown index is held at the list's last entry, while the cell keeps its out-of-range
    // value.
    EXPECT_EQ(listShown(t.state.workingAlignment, 3), 15);
    EXPECT_EQ(t.row(kListRow)[3], 200);

    chooseListEntry(t.state, 12, 127);
    EXPECT_EQ(t.row(kListRow)[12], 127);
    chooseListEntry(t.state, 1, 64);  // beyond the list of 64
    chooseListEntry(t.state, 13, 0);  // no such list
    // Both ignored choices leave their cells as they were: list 1 keeps its factory 21 and row
    // cell 13 keeps 0.
    EXPECT_EQ(t.row(kListRow)[1], 21);
    EXPECT_EQ(t.row(kListRow)[13], 0);
}

TEST(AlignmentPages, PointLabels) {
    // The third argument appends "MHZ". The first band runs from 130 to 190 and the second from
    // 400 to 490 across points 0 to 15.
    EXPECT_EQ(pointLabel(0, 0, true), "130MHZ");
    EXPECT_EQ(pointLabel(0, 15, false), "190");
    EXPECT_EQ(pointLabel(1, 0, false), "400");
    EXPECT_EQ(pointLabel(1, 15, true), "490MHZ");
}

}  // namespace
}  // namespace tarvo::adjust
