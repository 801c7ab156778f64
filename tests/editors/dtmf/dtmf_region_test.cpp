/*
 * Checks the three DTMF code functions on one block: storeCode turns typed text into one digit
 * code per byte from byte 0, codeText turns stored bytes back into capital digits, and
 * acceptedCode filters text while keeping its case. The cases trace the mapping D to 0, 1–9 to
 * themselves, 0 to 10, * to 11, # to 12 and A–C to 13–15, with lower case accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dtmf_blocks.h"
#include "editors/dtmf/dtmf_region.h"

namespace tarvo::signalling::dtmf {
namespace {

using Block = RadioImage::Block;

// Any block serves; the blocks on either side, 659 and 661, are checked to prove that storeCode
// writes only this one.
constexpr int kBlock = 660;

struct StoreCase {
    std::string typed;
    Block stored;
};

TEST(DtmfCodeField, StoresOneDigitCodePerByteFromByteZero) {
    const StoreCase cases[] = {
        {"", blockOf({})},
        {"b", blockOf({14})},
        {"20202", blockOf({2, 10, 2, 10, 2})},
        {"D1234567890*#ABC", blockOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
        {"abcd", blockOf({13, 14, 15, 0})},
        // A pasted text keeps only its DTMF digits, and at most 16 of them.
        {" 1x2 3 ", blockOf({1, 2, 3})},
        {"12345678901234567890", blockOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6})},
        {"中1", blockOf({1})},
    };
    for (const StoreCase& c : cases) {
        RadioImage image;
        // All zeros first, so any byte written outside block 660 would show in the neighbour
        // checks.
        image.fill(0x00);
        storeCode(image, kBlock, c.typed);
        EXPECT_EQ(image.block(kBlock), c.stored) << c.typed;
        EXPECT_EQ(image.block(kBlock - 1), blockOf(std::vector<std::uint8_t>(16, 0)));
        EXPECT_EQ(image.block(kBlock + 1), blockOf(std::vector<std::uint8_t>(16, 0)));
    }
}

struct ShowCase {
    Block stored;
    std::string shown;
};

TEST(DtmfCodeField, ShowsTheDigitsOfItsBytesInCapitals) {
    // Bytes of 16 and above are skipped rather than ending the text, so {16, 5, 200, 12} shows
    // "5#"; whatever blockOf pads the rest with shows nothing.
    const ShowCase cases[] = {
        {blockOf({}), ""},
        {blockOf({14}), "B"},
        {blockOf({1, 0xFF, 2}), "12"},
        {blockOf({16, 0x20, 0x80, 0xFE}), ""},
        {blockOf({16, 5, 200, 12}), "5#"},
        {blockOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), "D1234567890*#ABC"},
    };
    for (const ShowCase& c : cases) {
        RadioImage image;
        image.setBlock(kBlock, c.stored);
        EXPECT_EQ(codeText(image, kBlock), c.shown) << c.shown;
    }
}

TEST(DtmfCodeField, AcceptedCodeKeepsTheTypedCase) {
    EXPECT_EQ(acceptedCode("b"), "b");
    EXPECT_EQ(acceptedCode("1a2 B*#\t"), "1a2B*#");
    // At most 16 digits are kept, so the last three of this 19-character code are dropped.
    EXPECT_EQ(acceptedCode("D123456789012345678"), "D123456789012345");
}

}  // namespace
}  // namespace tarvo::signalling::dtmf
