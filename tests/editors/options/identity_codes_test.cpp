/*
 * Checks the identity options against a factory image: two six-character message lines in block
 * 236, and three code fields, Ani, PttBegin and PttEnd, in blocks 237, 238 and 239 with one
 * character per byte and X after the last. Storing a line trims, uppercases and centres it.
 * Loading returns the text and rewrites the block in the form a store would give. The key checks
 * cap how long a field may grow, and aniCheck returns a warning in both languages for an ANI code
 * it refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/factory_image.h"
#include "editors/options/identity_codes.h"

namespace tarvo::options {
namespace {

using Block = RadioImage::Block;
// X marks bytes the tests expect to hold 0xFF: the filler after a code and after the two message
// lines.
constexpr std::uint8_t X = 0xFF;
constexpr int kMessageBlock = 236;

std::vector<int> lineBytes(const RadioImage& image, MessageLine line) {
    std::vector<int> out;
    // Upper line in bytes 0 to 5 of the block, lower line in 6 to 11.
    const int first = line == MessageLine::Upper ? 0 : 6;
    for (int i = first; i < first + 6; ++i)
        out.push_back(image.get(kMessageBlock, i));
    return out;
}

TEST(MessageLines, StoreCentresTheTrimmedText) {
    struct Case {
        const char* typed;
        std::vector<int> bytes;
        const char* shown;
    };
    // Trimmed text is padded to six with any odd space on the right: "abc" becomes " ABC  ", one
    // space before and two after. Text over six is cut, and '*' is stored as 0x0B yet shows as
    // nothing.
    const Case cases[] = {
        {"AB", {0x20, 0x20, 'A', 'B', 0x20, 0x20}, "AB"},
        {"abc", {0x20, 'A', 'B', 'C', 0x20, 0x20}, "ABC"},
        {"A", {0x20, 0x20, 'A', 0x20, 0x20, 0x20}, "A"},
        {"ABCDE", {'A', 'B', 'C', 'D', 'E', 0x20}, "ABCDE"},
        {"HI YOU", {'H', 'I', 0x20, 'Y', 'O', 'U'}, "HI YOU"},
        {"  X Y ", {0x20, 'X', 0x20, 'Y', 0x20, 0x20}, "X Y"},
        {"WELCOME HOME", {'W', 'E', 'L', 'C', 'O', 'M'}, "WELCOM"},  // a pasted long line
        {"A*B", {0x20, 'A', 0x0B, 'B', 0x20, 0x20}, "AB"},
        {"", {0x20, 0x20, 0x20, 0x20, 0x20, 0x20}, ""},
    };
    for (const Case& c : cases) {
        RadioImage image = factoryImage();
        storeMessageLine(image, MessageLine::Lower, c.typed);
        EXPECT_EQ(lineBytes(image, MessageLine::Lower), c.bytes) << c.typed;
        // Storing the lower line leaves the factory upper line untouched.
        EXPECT_EQ(lineBytes(image, MessageLine::Upper),
                  (std::vector<int>{'W', 'E', 'L', 'C', 'O', 'M'}));
        EXPECT_EQ(showMessageLine(image, MessageLine::Lower), c.shown) << c.typed;
    }
}

TEST(MessageLines, ShowingKeepsInnerSpacesAndCentresAgain) {
    RadioImage image = factoryImage();
    EXPECT_EQ(loadMessageLine(image, MessageLine::Upper), "WELCOM");
    EXPECT_EQ(loadMessageLine(image, MessageLine::Lower), "KR4470");
    // Loading lines that already fill their six bytes changes nothing in the image.
    EXPECT_EQ(image, factoryImage());

    const Block hiYou = {'H', 'I', ' ', 'Y', 'O', 'U', 'A', 'B', ' ', ' ', ' ', ' ', X, X, X, X};
    image.setBlock(kMessageBlock, hiYou);
    EXPECT_EQ(loadMessageLine(image, MessageLine::Upper), "HI YOU");
    EXPECT_EQ(loadMessageLine(image, MessageLine::Lower), "AB");
    // The lower "AB", stored at the left, is moved to the centre by the load; the full upper line
    // stays.
    EXPECT_EQ(image.block(kMessageBlock),
              (Block{'H', 'I', ' ', 'Y', 'O', 'U', ' ', ' ', 'A', 'B', ' ', ' ', X, X, X, X}));
}

TEST(MessageLines, TheSeventhCharacterBlocksEveryKey) {
    // Up to six characters, with surrounding spaces not counted, accept a key; a seventh refuses
    // it.
    EXPECT_TRUE(messageKeyAccepted("ABCDE"));
    EXPECT_TRUE(messageKeyAccepted("ABCDEF"));
    EXPECT_TRUE(messageKeyAccepted(" ABCDEF "));
    EXPECT_FALSE(messageKeyAccepted("ABCDEFG"));
}

TEST(Codes, ShowStoreAndTheSixteenthCode) {
    RadioImage image = factoryImage();
    EXPECT_EQ(loadCode(image, CodeField::Ani), "8D8D8");
    EXPECT_EQ(loadCode(image, CodeField::PttBegin), "12345");
    EXPECT_EQ(loadCode(image, CodeField::PttEnd), "98765");
    EXPECT_EQ(image, factoryImage());

    storeCode(image, CodeField::Ani, "1#2");
    // '#' is stored as 12 and the bytes after the code keep X.
    EXPECT_EQ(image.block(237), (Block{1, 12, 2, X, X, X, X, X, X, X, X, X, X, X, X, X}));

    // Codes above 15 show nothing and the following codes move up when stored again.
    image.setBlock(237, {1, X, 2, X, X, X, X, X, X, X, X, X, X, X, X, X});
    // A byte above 15 is skipped when showing, and the load rewrites the block with the following
    // codes moved up.
    EXPECT_EQ(loadCode(image, CodeField::Ani), "12");
    EXPECT_EQ(image.block(237), (Block{1, 2, X, X, X, X, X, X, X, X, X, X, X, X, X, X}));

    // A pasted code longer than the field stops at sixteen: the VFO A block stays as it was.
    const Block vfoA = image.block(240);
    // Twenty characters give sixteen stored codes, exactly one block, so block 240 is untouched.
    storeCode(image, CodeField::PttEnd, "1234567890ABCD*#1234");
    EXPECT_EQ(image.block(239), (Block{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 0, 11, 12}));
    EXPECT_EQ(image.block(240), vfoA);
    storeCode(image, CodeField::PttBegin, "1x");
    // The 'x' is stored as 255, the same value as the filler.
    EXPECT_EQ(image.block(238), (Block{1, 255, X, X, X, X, X, X, X, X, X, X, X, X, X, X}));

    // Fifteen characters accept a key; sixteen do not.
    EXPECT_TRUE(codeKeyAccepted("123456789012345"));
    EXPECT_FALSE(codeKeyAccepted("1234567890123456"));
}

TEST(Codes, AniCheck) {
    struct Case {
        const char* text;
        const char* zh;  // "" when it passes
        const char* en;
    };
    const char* kLengthZh = "身份码长度为 3 - 5 位 ！";
    const char* kLengthEn = "ANI ID code length is 3 to 5 digit.";
    const char* kDigitsZh = " 身份码的有效数字为 00000 - 99999 ";
    const char* kDigitsEn = " Available ANI ID code from 00000 to 99999. ";
    // 3 to 5 characters pass, counted after trimming, since " 12 " fails on length. # and D pass
    // inside a code, but "#12" and "A12", starting with # or a letter, fail the digit rule. An
    // empty code gets the length message.
    const Case cases[] = {
        {"1#2", "", ""},           {"12345", "", ""},         {"8D8D8", "", ""},
        {"#12", kDigitsZh, kDigitsEn}, {"A12", kDigitsZh, kDigitsEn},
        {"12", kLengthZh, kLengthEn},  {"123456", kLengthZh, kLengthEn},
        {" 12 ", kLengthZh, kLengthEn}, {"", kLengthZh, kLengthEn},
    };
    for (const Case& c : cases) {
        const auto message = aniCheck(c.text);
        if (*c.zh == '\0') {
            EXPECT_FALSE(message.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(message.has_value()) << c.text;
        // The message carries a warning icon and a title in the asked language.
        EXPECT_EQ(message->in(Language::Chinese),
                  (PromptMessage{PromptIcon::Warning, "操作提示", c.zh}));
        EXPECT_EQ(message->in(Language::English),
                  (PromptMessage{PromptIcon::Warning, "Operate Prompt", c.en}));
    }
}

}  // namespace
}  // namespace tarvo::options
