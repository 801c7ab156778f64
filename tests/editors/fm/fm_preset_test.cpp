/*
 * Tests the preset layer of the FM editor. It covers how presets 1-16 map to image blocks 768-783,
 * how a block decodes to the frequency and name a row shows, and how Fm_EncodeRow writes them
 * back. Frequencies travel as integer units of 0.00001 MHz, so 8890000 is shown as 88.90000 and
 * stored as one digit per byte in bytes 0-7. The factory defaults are checked over random-looking
 * bytes to show they touch only the preset region.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "editors/fm/fm_defaults.h"
#include "editors/fm/fm_preset.h"

namespace tarvo::fm {
namespace {

using Block = RadioImage::Block;
constexpr std::uint8_t X = 0xFF;

// Builds a block with all sixteen bytes set to one value, used to check that neighbouring blocks
// are untouched.
Block filled(std::uint8_t value) {
    Block b;
    b.fill(value);
    return b;
}

// Block number = 767 + preset, and any preset outside 1..16 throws std::out_of_range instead of
// returning a block.
TEST(FmPresetLayout, PresetsAreBlocks768To783) {
    EXPECT_EQ(presetBlock(1), 768);
    EXPECT_EQ(presetBlock(16), 783);
    EXPECT_THROW(presetBlock(0), std::out_of_range);
    EXPECT_THROW(presetBlock(17), std::out_of_range);
}

struct DecodeCase {
    const char* what;
    Block bytes;
    FmRow shown;
};

// Digits are weighted from 100 down to 0.00001, so 1,0,7,9,8,7,6,5 reads 107.98765. A preset is
// empty only when bytes 0-2 are all zero, whatever follows. For the name, blanks, zero bytes and
// 0xFF are left out, and a Latin-1 byte such as 0xC9 decodes to its character.
TEST(FmDecode, ShowsTheBlockAndChangesNothing) {
    const DecodeCase cases[] = {
        {"88.9", {0, 8, 8, 9, 0, 0, 0, 0, 'N', 'E', 'W', 'S', X, X, X, X}, {"88.90000", "NEWS"}},
        {"105.9", {1, 0, 5, 9, 0, 0, 0, 0, X, X, X, 'A', 'B', X, X, X}, {"105.90000", "AB"}},
        {"99.5", {0, 9, 9, 5, 0, 0, 0, 0, X, X, X, X, X, X, X, X}, {"99.50000", ""}},
        {"all ten-hertz digits",
         {1, 0, 7, 9, 8, 7, 6, 5, X, X, X, X, X, X, X, X},
         {"107.98765", ""}},
        // Unprogrammed: bytes 0-2 are not 0, every digit counts with its value.
        {"0xFF block", {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}, {"28333.33305", ""}},
        // One digit of MHz shows with its point, not as 50000000.
        {"one-digit MHz", {0, 0, 5, 0, 0, 0, 0, 0, X, X, X, X, X, X, X, X}, {"5.00000", ""}},
        {"empty with stray bytes", {0, 0, 0, 9, 9, 0, 0, 0, 'A', 'B', X, X, X, X, X, X}, {"", ""}},
        {"spaces and zeros left out",
         {0, 9, 0, 0, 0, 0, 0, 0, ' ', 'A', 0, ' ', 'B', 'C', X, 0},
         {"90.00000", "ABC"}},
        {"Latin-1 byte",
         {0, 9, 0, 0, 0, 0, 0, 0, X, X, X, 0xC9, 'T', X, X, X},
         {"90.00000", "\u00C9T"}},
    };
    for (const DecodeCase& c : cases) {
        RadioImage image;
        image.setBlock(presetBlock(7), c.bytes);
        const RadioImage before = image;
        EXPECT_EQ(Fm_DecodeRow(image, 7), c.shown) << c.what;
        // Decoding is read-only, so the image must match its copy byte for byte.
        EXPECT_EQ(image, before) << c.what;
    }
}

struct EncodeCase {
    // No value means no frequency, and then the preset is written as empty.
    std::optional<std::int64_t> units;
    const char* name;
    Block bytes;
};

// Each case checks the whole block, digits and name together. Name placement by length matches the
// commit tests, a blank inside the name is kept, and a lone byte that is not valid UTF-8 becomes
// '?'. With no frequency the given name is dropped.
TEST(FmEncode, StoresDigitsAndPlacesTheNameByLength) {
    const EncodeCase cases[] = {
        {8890000, "", {0, 8, 8, 9, 0, 0, 0, 0, X, X, X, X, X, X, X, X}},
        {10590000, "", {1, 0, 5, 9, 0, 0, 0, 0, X, X, X, X, X, X, X, X}},
        {9950000, "", {0, 9, 9, 5, 0, 0, 0, 0, X, X, X, X, X, X, X, X}},
        {500000, "", {0, 0, 5, 0, 0, 0, 0, 0, X, X, X, X, X, X, X, X}},
        {10798765, "A", {1, 0, 7, 9, 8, 7, 6, 5, X, X, X, 'A', X, X, X, X}},
        {8890000, "AB", {0, 8, 8, 9, 0, 0, 0, 0, X, X, X, 'A', 'B', X, X, X}},
        {8890000, "ABC", {0, 8, 8, 9, 0, 0, 0, 0, X, X, 'A', 'B', 'C', X, X, X}},
        {8890000, "ABCD", {0, 8, 8, 9, 0, 0, 0, 0, X, X, 'A', 'B', 'C', 'D', X, X}},
        {8890000, "ABCDE", {0, 8, 8, 9, 0, 0, 0, 0, X, 'A', 'B', 'C', 'D', 'E', X, X}},
        {8890000, "ABCDEF", {0, 8, 8, 9, 0, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F', X, X}},
        {8890000, "A BC", {0, 8, 8, 9, 0, 0, 0, 0, X, X, 'A', ' ', 'B', 'C', X, X}},
        // A character without a single-byte code is stored as "?".
        {8890000, "\u65B0\u95FB", {0, 8, 8, 9, 0, 0, 0, 0, X, X, X, '?', '?', X, X, X}},
        {8890000, "\u00C9T", {0, 8, 8, 9, 0, 0, 0, 0, X, X, X, 0xC9, 'T', X, X, X}},
        {8890000, "\xC3", {0, 8, 8, 9, 0, 0, 0, 0, X, X, X, '?', X, X, X, X}},
        // No frequency: an empty preset without name.
        {std::nullopt, "ABC", {0, 0, 0, 0, 0, 0, 0, 0, X, X, X, X, X, X, X, X}},
    };
    for (const EncodeCase& c : cases) {
        RadioImage image;
        // Filled with 0x33 so any byte of the block that Fm_EncodeRow fails to write would remain
        // 0x33 and fail the compare.
        image.fill(0x33);
        Fm_EncodeRow(image, 3, c.units, c.name);
        EXPECT_EQ(image.block(presetBlock(3)), c.bytes) << c.name;
    }
}

// Preset 16 is block 783, the last of the region; the compare covers the whole image, so a write
// into block 784 would fail.
TEST(FmEncode, NothingOutsideThePresetBlockChanges) {
    RadioImage image;
    image.fill(0x33);
    RadioImage expected = image;
    Fm_EncodeRow(image, 16, 10590000, "ABCDEF");
    expected.setBlock(783, {1, 0, 5, 9, 0, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F', X, X});
    EXPECT_EQ(image, expected);
}

// frequencyText divides the units by 100000 and always shows five decimals, zero included.
// unitsOfMhz cuts rather than rounds, so 88.123456 becomes 8812345.
TEST(FmFrequencyText, FiveDecimalsFromTheValue) {
    EXPECT_EQ(frequencyText(8700000), "87.00000");
    EXPECT_EQ(frequencyText(10800000), "108.00000");
    EXPECT_EQ(frequencyText(8812345), "88.12345");
    EXPECT_EQ(frequencyText(0), "0.00000");
    EXPECT_EQ(unitsOfMhz(88.9), 8890000);
    EXPECT_EQ(unitsOfMhz(103.9), 10390000);
    EXPECT_EQ(unitsOfMhz(88.123456), 8812345);
}

// Fm_Defaults writes all sixteen presets over 0x5A bytes. It leaves presets 3, 5, ..., 15 empty,
// keeps labels from byte 8 rather than placing them by length, and leaves blocks 767 and 784
// unchanged.
TEST(FmDefaults, FactoryPresetsOverGarbageTouchOnlyTheRegion) {
    RadioImage image;
    image.fill(0x5A);
    Fm_Defaults(image);
    EXPECT_EQ(Fm_DecodeRow(image, 1), (FmRow{"88.90000", "NEWS"}));
    EXPECT_EQ(Fm_DecodeRow(image, 12), (FmRow{"103.90000", "SPORT"}));
    EXPECT_EQ(Fm_DecodeRow(image, 16), (FmRow{"105.90000", "TRAFF"}));
    // Labels start at byte 8, not placed by length.
    EXPECT_EQ(image.block(presetBlock(1)),
              (Block{0, 8, 8, 9, 0, 0, 0, 0, 'N', 'E', 'W', 'S', X, X, X, X}));
    for (int p : {3, 5, 7, 9, 11, 13, 15})
        EXPECT_EQ(Fm_DecodeRow(image, p), FmRow{}) << p;
    EXPECT_EQ(image.block(767), filled(0x5A));
    EXPECT_EQ(image.block(784), filled(0x5A));
}

}  // namespace
}  // namespace tarvo::fm
