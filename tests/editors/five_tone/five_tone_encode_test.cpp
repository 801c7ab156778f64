/*
 * Tests the 5-tone encode functions over a FiveToneState that holds the 5-tone factory defaults.
 * Each code has one block, with frame 1 in bytes 0-4, frame 2 in 5-9, frame 3 in 10-14 and the
 * standard in byte 15. A typed text goes through frameTextChanged to the image. Leaving the cell
 * through leaveEncodeCell then accepts it, warns about a short frame, or blanks the row when frame
 * 1 is empty. Most tests snapshot the image first and compare the whole image afterwards, so a
 * write to any other byte fails.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/five_tone/five_tone_encode.h"
#include "five_tone_fixture.h"

namespace tarvo::signalling::five_tone {
namespace {

using Block = RadioImage::Block;

// Marks an empty digit position in expected blocks.
constexpr std::uint8_t X = 0xFF;

// --- frame text and bytes ---------------------------------------------------------------

struct ShowCase {
    std::array<std::uint8_t, 5> bytes;
    std::string_view text;
};

// Bytes 0-15 show as one uppercase hex digit each, and any larger byte shows as a space. For
// example, {16, 0x20, 0x80, 15, 0} becomes "   F0".
TEST(FiveToneFrame, ShowsDigitsAndASpaceAboveFifteen) {
    const ShowCase cases[] = {
        {{1, 2, 10, X, X}, "12A  "},        {{X, X, X, X, X}, "     "},
        {{0, 9, 15, 11, 12}, "09FBC"},      {{X, 2, 3, 4, 5}, " 2345"},
        {{16, 0x20, 0x80, 15, 0}, "   F0"},
    };
    for (const ShowCase& c : cases) {
        // A fresh image for each case, with only frame 2 of code 7 (bytes 5-9) set.
        RadioImage image;
        for (int i = 0; i < 5; ++i)
            image.set(codeBlock(7), 5 + i, c.bytes[static_cast<std::size_t>(i)]);
        EXPECT_EQ(frameText(image, 7, 2), c.text);
    }
}

struct StoreCase {
    std::string_view text;
    std::array<std::uint8_t, 5> bytes;
};

// The text is trimmed and read case-insensitively. A non-hex character stores 255, a multi-byte
// character counts as one, only the first five are kept, and unused positions become 0xFF.
TEST(FiveToneFrame, TypedTextStoresItsDigitsThenEmptyPositions) {
    const StoreCase cases[] = {
        {"12A", {1, 2, 10, X, X}},
        {"abcde", {10, 11, 12, 13, 14}},
        {"ABCDE", {10, 11, 12, 13, 14}},
        {"", {X, X, X, X, X}},
        {"  12 ", {1, 2, X, X, X}},  // the trimmed text
        {"1G2", {1, 255, 2, X, X}},  // no hexadecimal digit: 255
        {"1\xC3\xA9"
         "2",
         {1, 255, 2, X, X}},             // a multi-byte character is one character
        {"123456789", {1, 2, 3, 4, 5}},  // a paste stores five at most
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        FiveToneState f;
        // The expected block is code 1's current block with only frame 2's bytes replaced.
        Block expected = f.state.image.block(codeBlock(1));
        for (int i = 0; i < 5; ++i)
            expected[static_cast<std::size_t>(5 + i)] = c.bytes[static_cast<std::size_t>(i)];
        RadioImage image = f.snapshot();
        image.setBlock(codeBlock(1), expected);

        frameTextChanged(f.state, 1, 2, c.text);
        EXPECT_EQ(f.state.image, image);  // frames 1 and 3 and the standard stay as they were
    }
}

// Frame 3 of code 15 takes only the first five digits, so byte 15 (the standard) and the following
// block keep their bytes.
TEST(FiveToneFrame, APasteIntoTheLastFrameStopsBeforeTheStandardAndTheNextBlock) {
    FiveToneState f;
    RadioImage expected = f.snapshot();
    for (int i = 0; i < 5; ++i)
        expected.set(codeBlock(15), 10 + i, static_cast<std::uint8_t>(i + 1));
    frameTextChanged(f.state, 15, 3, "1234567890ABCDEF");
    EXPECT_EQ(f.state.image, expected);
}

// A code outside 1-15 or a frame outside 1-3, including -1, neither throws nor writes.
TEST(FiveToneFrame, OnlyCodesOneToFifteenAndFramesOneToThreeStore) {
    FiveToneState f;
    const RadioImage before = f.snapshot();
    const std::pair<int, int> cells[] = {{0, 1}, {16, 1}, {1, 0}, {1, 4}, {15, 4}, {-1, 2}};
    for (const auto& [code, frame] : cells) {
        EXPECT_NO_THROW(frameTextChanged(f.state, code, frame, "12345")) << code << "," << frame;
    }
    EXPECT_EQ(f.state.image, before);
}

// --- the frame box's keys ---------------------------------------------------------------

struct KeyCase {
    std::string_view text;
    int key;
    // The key returned when the box accepts it, or 0 when it refuses it.
    int taken;
};

// Hex digits in either case are accepted while the trimmed text is shorter than five, and
// Backspace is always accepted. Enter is accepted at four characters and refused at five.
TEST(FiveToneFrameBox, TakesHexDigitsUpToFiveAndBackspaceAlways) {
    const KeyCase cases[] = {
        {"", '0', '0'},
        {"", '9', '9'},
        {"12", 'a', 'a'},
        {"12", 'F', 'F'},
        {"", 'g', 0},
        {"", 'G', 0},
        {"", ' ', 0},
        {"", '-', 0},
        {"", 0x4E2D, 0},
        {"1234", '5', '5'},
        {"12345", '6', 0},
        {"12345", 'a', 0},
        {"12345", kBackspace, kBackspace},
        {"", kBackspace, kBackspace},
        {"1234", kEnter, kEnter},
        {"12345", kEnter, 0},
        {" 234 ", '5', '5'},  // the trimmed text counts
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(frameBoxKey(c.text, c.key), c.taken) << "'" << c.text << "' key " << c.key;
    }
}

// --- which cells open -------------------------------------------------------------------

TEST(FiveToneEncodeGrid, FramesTwoThreeAndTheStandardNeedAFrameOneCell) {
    struct Case {
        int column;
        std::string_view frame1;
        bool opens;
    };
    // Column 1 always opens. Columns 2-4 open only once frame 1's text is non-empty, and five
    // spaces count. Columns 0 and 5 never open.
    const Case cases[] = {
        {1, "", true},      {2, "", false},      {3, "", false},
        {4, "", false},     {2, "     ", true},  {4, "     ", true},
        {3, "12345", true}, {0, "12345", false}, {5, "12345", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(opensEncodeCell(c.column, c.frame1), c.opens)
            << c.column << " '" << c.frame1 << "'";
    }
}

// A row holds the code number, three frames and the standard's name. A code with no data shows
// five spaces per frame and an empty standard.
TEST(FiveToneEncodeGrid, RowsShowTheFactoryCodes) {
    FiveToneState f;
    EXPECT_EQ(encodeRow(f.state.image, 1), (EncodeRow{"1", "12345", "34567", "56789", "CCIR1"}));
    EXPECT_EQ(encodeRow(f.state.image, 15), (EncodeRow{"15", "23456", "45678", "67890", "MODAT"}));
    EXPECT_EQ(encodeRow(f.state.image, 2), (EncodeRow{"2", "     ", "     ", "     ", ""}));
}

// --- the standard cell ------------------------------------------------------------------

TEST(FiveToneEncodeStandard, AChoiceChangesOnlyByteFifteenOfItsCode) {
    FiveToneState f;
    // Byte 15 is 0xFF here, so code 5 has no stored standard until one is chosen.
    f.state.image.setBlock(codeBlock(5), {1, 2, 3, 4, 5, X, X, X, X, X, X, X, X, X, X, X});
    RadioImage expected = f.snapshot();
    // Block 596 is code 5's block. Only its standard byte should change.
    expected.set(596, 15, 11);

    EXPECT_EQ(storedStandard(f.state.image, 5), std::nullopt);  // no entry preselected
    EXPECT_EQ(standardChosen(f.state, 5, 11), "EURO");
    EXPECT_EQ(f.state.image, expected);
    EXPECT_EQ(storedStandard(f.state.image, 5), 11);
    // The factory defaults give code 15 standard 14.
    EXPECT_EQ(storedStandard(f.state.image, 15), 14);
}

TEST(FiveToneEncodeStandard, NoStandardOrNoCodeStoresNothing) {
    FiveToneState f;
    const RadioImage before = f.snapshot();
    EXPECT_EQ(standardChosen(f.state, 5, -1), "");
    // Index 15 lies beyond the stored standards and, like -1 or code 0 or 16, stores nothing and
    // returns an empty name.
    EXPECT_EQ(standardChosen(f.state, 5, 15), "");
    EXPECT_EQ(standardChosen(f.state, 0, 3), "");
    EXPECT_EQ(standardChosen(f.state, 16, 3), "");
    EXPECT_EQ(f.state.image, before);
}

// --- leaving a cell ---------------------------------------------------------------------

TEST(FiveToneLeave, FiveCharactersAreTakenByTheCell) {
    FiveToneState f;
    frameTextChanged(f.state, 1, 2, "abcde");
    const RadioImage typed = f.snapshot();
    // Leaving with five characters neither refuses nor blanks, and adds no message. The image
    // stays as typing left it.
    const EncodeLeave leave = leaveEncodeCell(f.state, 1, 2, "abcde");
    EXPECT_FALSE(leave.refused);
    EXPECT_FALSE(leave.blankRow);
    EXPECT_EQ(f.state.image, typed);
    EXPECT_TRUE(f.messages().empty());
    EXPECT_EQ(frameText(f.state.image, 1, 2), "ABCDE");  // what the reload shows
}

TEST(FiveToneLeave, OneToFourCharactersWarnAndKeepTheDigitsTyped) {
    for (const Language language : {Language::Chinese, Language::English}) {
        FiveToneState f;
        f.state.language = language;
        frameTextChanged(f.state, 1, 3, "12A");
        const RadioImage typed = f.snapshot();

        // Fewer than five characters refuses the leave but keeps the stored digits, whose empty
        // positions read as spaces.
        const EncodeLeave leave = leaveEncodeCell(f.state, 1, 3, "12A");
        EXPECT_TRUE(leave.refused);
        EXPECT_FALSE(leave.blankRow);
        EXPECT_EQ(f.state.image, typed);
        EXPECT_EQ(frameText(f.state.image, 1, 3), "12A  ");
        ASSERT_EQ(f.prompt.messages.size(), 1u);
        EXPECT_EQ(f.prompt.messages[0].icon, PromptIcon::Warning);
        EXPECT_EQ(f.messages()[0], language == Language::Chinese
                                       ? "操作提示 / 编码位数为 5 位 ！"
                                       : "Operate Prompt\" / Encode Digit is 5 Bits.");

        // The box stays on the cell it was opened on: further typing completes that frame.
        frameTextChanged(f.state, 1, 3, "12A45");
        // Typing "45" fills positions 4 and 5 of frame 3, which are bytes 13 and 14.
        RadioImage expected = typed;
        expected.set(codeBlock(1), 13, 4);
        expected.set(codeBlock(1), 14, 5);
        EXPECT_EQ(f.state.image, expected);
        EXPECT_FALSE(leaveEncodeCell(f.state, 1, 3, "12A45").refused);
    }
}

TEST(FiveToneLeave, WithoutAnEditorOrWithAnEmptyBoxNothingHappensWhileFrameOneHasDigits) {
    FiveToneState f;
    const RadioImage before = f.snapshot();
    for (int column = 0; column <= 4; ++column) {
        // nullopt means no open editor, so leaving any column does nothing.
        const EncodeLeave leave = leaveEncodeCell(f.state, 1, column, std::nullopt);
        EXPECT_FALSE(leave.refused || leave.blankRow) << column;
    }
    // An empty box in another column does not blank the row while frame 1 still has digits.
    EXPECT_FALSE(leaveEncodeCell(f.state, 1, 2, "").blankRow);
    EXPECT_FALSE(leaveEncodeCell(f.state, 1, 4, "EURO").blankRow);
    EXPECT_EQ(f.state.image, before);
    EXPECT_TRUE(f.messages().empty());
}

TEST(FiveToneLeave, EmptyingFrameOneBlanksTheRowAndKeepsTheRestStored) {
    FiveToneState f;
    RadioImage expected = f.snapshot();
    for (int i = 0; i < 5; ++i)
        expected.set(codeBlock(1), i, X);

    // Emptying frame 1 writes 0xFF to bytes 0-4. The leave then blanks the row on screen, but
    // frames 2 and 3 and the standard stay stored.
    frameTextChanged(f.state, 1, 1, "");
    const EncodeLeave leave = leaveEncodeCell(f.state, 1, 1, "");
    EXPECT_TRUE(leave.blankRow);
    EXPECT_FALSE(leave.refused);
    EXPECT_EQ(f.state.image, expected);  // frames 2 and 3 and the standard stay
    EXPECT_EQ(encodeRow(f.state.image, 1),
              (EncodeRow{"1", "     ", "34567", "56789", "CCIR1"}));  // the next load
}

TEST(FiveToneLeave, AFrameTypedIntoARowWithoutFrameOneIsDiscarded) {
    FiveToneState f;
    // Code 4: no frame 1, frame 3 and a standard stored.
    f.state.image.setBlock(codeBlock(4), {X, X, X, X, X, X, X, X, X, X, 7, 7, 7, 7, 7, 3});
    const RadioImage before = f.snapshot();

    frameTextChanged(f.state, 4, 2, "12345");
    // With frame 1 empty, leaving undoes the typed frame 2 (the image equals the snapshot) and
    // reports a blanked row.
    const EncodeLeave leave = leaveEncodeCell(f.state, 4, 2, "12345");
    EXPECT_TRUE(leave.blankRow);
    EXPECT_EQ(f.state.image, before);

    // A standard chosen there stays stored; only the screen row is blanked.
    standardChosen(f.state, 4, 9);
    EXPECT_TRUE(leaveEncodeCell(f.state, 4, 4, "EEA").blankRow);
    // The standard chosen before the leave stays stored after the row is blanked.
    EXPECT_EQ(f.state.image.get(codeBlock(4), 15), 9);
    EXPECT_TRUE(f.messages().empty());
}

TEST(FiveToneLeave, ACellOutsideTheCodesDoesNothing) {
    FiveToneState f;
    const RadioImage before = f.snapshot();
    // Codes 0 and 16 are outside 1-15, so leaving neither refuses, blanks nor writes.
    EXPECT_FALSE(leaveEncodeCell(f.state, 0, 1, "12").refused);
    EXPECT_FALSE(leaveEncodeCell(f.state, 16, 2, "").blankRow);
    EXPECT_EQ(f.state.image, before);
    EXPECT_TRUE(f.messages().empty());
}

// --- double-click on a code number --------------------------------------------------------

TEST(FiveToneClearCode, ClearsTheWholeCodeAndNothingElse) {
    FiveToneState f;
    RadioImage expected = f.snapshot();
    expected.fillBlock(codeBlock(15), X);
    // Fills code 15's whole block with 0xFF. Codes 0 and 16 are then ignored without changing the
    // image.
    clearCode(f.state, 15);
    EXPECT_EQ(f.state.image, expected);
    clearCode(f.state, 0);
    clearCode(f.state, 16);
    EXPECT_EQ(f.state.image, expected);
}

}  // namespace
}  // namespace tarvo::signalling::five_tone
