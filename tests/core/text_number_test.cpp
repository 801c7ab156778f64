/*
 * Checks the text helpers used on typed values: reading a leading number, printing the shortest
 * decimal, counting and cutting UTF-8 characters, trimming, comparing words, testing for plain
 * decimals and splitting a grid's header format.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/text_number.h"

namespace tarvo {
namespace {

TEST(LeadingNumber, ReadsTheLeadingNumberOnly) {
    // Only the number at the start counts: anything after it is ignored, and a text with no
    // leading number reads as 0.
    const std::pair<const char*, double> cases[] = {
        {"145.125", 145.125}, {"  136", 136.0},
        {"174.5MHz", 174.5},  {"", 0.0},
        {"abc", 0.0},         {".5", 0.5},
        {"-12.5", -12.5},     {"99.", 99.0},
        {"1 2", 1.0},         {"88.123456", 88.123456},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(text), value) << text;
}

TEST(ShortestDecimal, HidesBinaryRounding) {
    EXPECT_EQ(shortestDecimal(145.125), "145.125");
    EXPECT_EQ(shortestDecimal(100.0 + 40 + 5 + 0.1 + 0.02 + 0.005), "145.125");
    EXPECT_EQ(shortestDecimal(145.0), "145");
    // 0.1 + 0.2 is not exactly 0.3 in binary, yet it prints as 0.3.
    EXPECT_EQ(shortestDecimal(0.1 + 0.2), "0.3");
}

TEST(Utf8Text, CountsAndCutsCharacters) {
    EXPECT_EQ(utf8Length("abc"), 3);
    EXPECT_EQ(utf8Length("信道名"), 3);
    EXPECT_EQ(utf8Left("信道名称", 2), "信道");
    EXPECT_EQ(utf8Left("ab", 6), "ab");
    EXPECT_EQ(asciiUpper("abc-12x"), "ABC-12X");
    EXPECT_EQ(asciiLower("ABC-12x信"), "abc-12x信");
}

// Blanks are spaces and tabs, nothing else.
TEST(Trimmed, DropsSpacesAndTabsAroundAText) {
    const std::pair<const char*, const char*> cases[] = {
        {" \t145.125\t ", "145.125"}, {"a b", "a b"},      {"   ", ""}, {"", ""},
        {"\r\nx\n", "\r\nx\n"},       {"\t信道 ", "信道"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(trimmed(text), expected) << text;
}

TEST(SameWord, ComparesTrimmedInAnyCase) {
    EXPECT_TRUE(sameWord(" Tone ", "TONE"));
    EXPECT_TRUE(sameWord("\tnfm", "NFM"));
    EXPECT_TRUE(sameWord("", "  "));
    EXPECT_FALSE(sameWord("FM", "NFM"));
    EXPECT_FALSE(sameWord("Ä", "ä"));  // only ASCII letters fold
}

TEST(IsDecimal, TakesAnUnsignedDecimalNumberAndNothingElse) {
    // Blanks around the number are allowed, but signs, exponents, units, inner blanks and a lone
    // point are not.
    const std::pair<const char*, bool> cases[] = {
        {"145.125", true}, {" 7 ", true},  {".5", true},      {"5.", true},  {"0", true},
        {"", false},       {".", false},   {"-1", false},     {"+1", false}, {"1.2.3", false},
        {"1e3", false},    {"1 2", false}, {"88.5Hz", false},
    };
    for (const auto& [text, decimal] : cases)
        EXPECT_EQ(isDecimal(text), decimal) << text;
}

TEST(GridTitles, SplitsAHeaderFormatText) {
    // Fields are cut at each '|'. A leading '^' and the blanks around a field are dropped while
    // inner blanks stay, and the closing '|' leaves an empty last title, just as an empty format
    // gives one empty title.
    EXPECT_EQ(gridTitles("^  Band  |^ Name|信 道 名 称|"),
              (std::vector<std::string>{"Band", "Name", "信 道 名 称", ""}));
    EXPECT_EQ(gridTitles(""), std::vector<std::string>{""});
}

}  // namespace
}  // namespace tarvo
