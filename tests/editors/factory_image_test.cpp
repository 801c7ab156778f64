/*
 * Checks that applying the startup state rewrites the band limits, the VFO limits, the image and
 * the alignment tables to factory values. The fixture first sets other limits and zero-fills the
 * image, so any byte the startup path skips would stay 0 and show up in a test. Most tests read
 * the result one 16-byte block at a time, or as little-endian words, and compare it with fixed
 * expected bytes. Three standalone tests call the option-defaults button mode, the two-tone period
 * count and the alignment copy directly, without the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/address_map.h"
#include "core/freq_codec.h"
#include "editors/adjust/alignment_defaults.h"
#include "editors/channels/channel_record.h"
#include "editors/dtmf/dtmf_defaults.h"
#include "editors/factory_image.h"
#include "editors/five_tone/five_tone_defaults.h"
#include "editors/fm/fm_defaults.h"
#include "editors/options/option_defaults.h"
#include "editors/two_tone/two_tone_defaults.h"

namespace tarvo {
namespace {

// Collects the 16 bytes of one block as ints, so a whole block compares as a vector and prints
// readably when it fails.
std::vector<int> blockBytes(const RadioImage& image, int block) {
    std::vector<int> v;
    for (int j = 0; j < 16; ++j)
        v.push_back(image.get(block, j));
    return v;
}

// Maps an option-area offset to its block and byte through the options helpers, so the tables
// below can list offsets instead of block positions.
int option(const RadioImage& image, int offset) {
    return image.get(options::optionBlock(offset), options::optionByte(offset));
}

class FactoryImage : public ::testing::Test {
protected:
    RecordingPrompt prompt;
    AppState state{prompt};
    void SetUp() override {
        // These limits differ from the startup values checked in SetsTheStartupLimits, so that
        // test sees them replaced rather than left alone.
        state.bandLimits = {136, 174, 400, 480};
        // Zero fill rather than 0xFF, so the 0xFF expected in unprogrammed regions must have been
        // written by applyStartupState.
        state.image.fill(0x00);
        applyStartupState(state);
    }
};

TEST_F(FactoryImage, SetsTheStartupLimits) {
    EXPECT_EQ(state.bandLimits, (BandLimits{130, 179, 400, 520}));
    EXPECT_EQ(state.vfoLimits, (VfoLimits{{130, 179}, {400, 520}}));
    // The whole image equals factoryImage(), so the region tests below in effect check
    // factoryImage's contents.
    EXPECT_EQ(state.image, factoryImage());
    // Startup shows no prompt message.
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(FactoryImage, LeavesUndefinedRegionsUnprogrammed) {
    // Sample blocks lying outside every programmed region, each of which must read 16 bytes of
    // 0xFF.
    for (int block : {200, 223, 456, 511, 591, 608, 655, 688, 719, 784, 788, 1024}) {
        EXPECT_EQ(blockBytes(state.image, block), std::vector<int>(16, 0xFF)) << block;
    }
}

TEST_F(FactoryImage, ProgramsTheFactoryChannels) {
    const auto& image = state.image;
    // Channel 0: 155.025 MHz both ways, CTCSS 67.0 both ways.
    EXPECT_EQ(blockBytes(image, 0),
              (std::vector<int>{0, 37, 80, 21, 0, 37, 80, 21, 158, 2, 158, 2, 0, 0, 0, 4}));
    // Channel 4: no tone, written as 0xFF 0xFF.
    EXPECT_EQ(image.getWordLE(4, 8), 0xFFFF);
    // The tone words are read little-endian from bytes 8-9 and 10-11 of the channel block.
    EXPECT_EQ(image.getWordLE(4, 10), 0xFFFF);
    // Channel 6: DCS "D754I" both ways.
    EXPECT_EQ(image.getWordLE(6, 8), 210);
    EXPECT_EQ(image.getWordLE(6, 10), 210);
    const auto row1 = channels::decodeChannel(image, 1);
    EXPECT_EQ(row1[channels::kColRxFreq], "136.10000");
    EXPECT_EQ(row1[channels::kColRxTone], "100.0");
    const auto row6 = channels::decodeChannel(image, 6);
    EXPECT_EQ(row6[channels::kColRxTone], "D754I");
    EXPECT_EQ(row6[channels::kColTxTone], "D754I");
    // The last channel, 199, is programmed as well as channels 0-6.
    EXPECT_EQ(channels::decodeChannel(image, 199)[channels::kColRxFreq], "480.62500");
    // Every channel between the factory ones is empty.
    for (int c = 7; c <= 198; ++c)
        EXPECT_TRUE(channels::isEmptyChannel(image, c)) << c;
    // All factory channels fall inside the limits that startup has just set, so the frequency
    // check passes.
    EXPECT_EQ(Chann_FreqCheck(image, state.bandLimits), kFreqCheckPassed);
}

TEST_F(FactoryImage, WritesTheOptionArea) {
    const auto& image = state.image;
    // Each pair is an option offset and its expected byte. The pairs are not in offset order, and
    // three offsets expect 0xFF.
    const std::pair<int, int> listDefaults[] = {
        {0, 1},    {2, 5},   {5, 5},   {6, 10},  {8, 0},      {9, 1},      {14, 3},     {15, 0},
        {16, 0},   {17, 0},  {18, 0},  {19, 0},  {22, 0},     {23, 10},    {25, 1},     {26, 199},
        {27, 5},   {29, 0},  {30, 1},  {31, 0},  {32, 2},     {33, 3},     {34, 1},     {35, 2},
        {41, 0},   {42, 0},  {43, 0},  {1, 2},   {4, 0},      {28, 0},     {45, 0},     {131, 0},
        {132, 31}, {133, 1}, {134, 0}, {191, 0}, {204, 0xFF}, {207, 0xFF}, {213, 0xFF},
    };
    for (const auto& [offset, value] : listDefaults)
        EXPECT_EQ(option(image, offset), value) << offset;
    // Power-on message, ANI and PTT-ID codes.
    EXPECT_EQ(blockBytes(image, 236), (std::vector<int>{'W', 'E', 'L', 'C', 'O', 'M', 'K', 'R', '4',
                                                        '4', '7', '0', 0xFF, 0xFF, 0xFF, 0xFF}));
    // Single option bytes checked apart from the list, near the power-on message and code area.
    EXPECT_EQ(option(image, 208), 8);
    EXPECT_EQ(option(image, 209), 0);
    EXPECT_EQ(option(image, 212), 8);
    EXPECT_EQ(option(image, 224), 1);
    EXPECT_EQ(option(image, 228), 5);
    EXPECT_EQ(option(image, 229), 0xFF);
    EXPECT_EQ(option(image, 240), 9);
    EXPECT_EQ(option(image, 244), 5);
    // Band A 136.02500 MHz, band B 470.62500 MHz with signal code "15".
    EXPECT_EQ(blockBytes(image, 240),
              (std::vector<int>{1, 3, 6, 0, 2, 5, 0, 0, 0, 1, 0, 6, 5, 5, 0, 0}));
    EXPECT_EQ(blockBytes(image, 242),
              (std::vector<int>{4, 7, 0, 6, 2, 5, 0, 0, 0, 0, 1, 6, 2, 5, 0, 0}));
    // Block 241 holds twelve zero bytes and then 0xFF in bytes 12-15. OptionDefaults below relies
    // on those last four bytes.
    EXPECT_EQ(blockBytes(image, 241),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(image.get(243, 4), 14);
}

// Starts from an image filled with 0x33 so that any byte the button mode leaves alone is easy to
// tell apart.
TEST(OptionDefaults, TheButtonKeepsSettingsWithoutADefault) {
    RadioImage image;
    image.fill(0x33);
    options::Opt_Defaults(image, options::DefaultsMode::Button);
    // Offsets that the factory list sets but the button mode does not touch keep 0x33.
    for (int offset : {4, 16, 17, 18, 28, 41, 45, 131, 134, 191}) {
        EXPECT_EQ(option(image, offset), 0x33) << offset;
    }
    // These offsets are forced to 0xFF even by the button mode.
    for (int offset : {204, 205, 206, 207})
        EXPECT_EQ(option(image, offset), 0xFF);
    EXPECT_EQ(option(image, 2), 5);
    // Byte 12 of block 241 keeps its 0x33, while the factory image writes 0xFF there.
    EXPECT_EQ(image.get(241, 12), 0x33);  // VFO settings bytes 12-15 unchanged
}

TEST_F(FactoryImage, WritesTheFmPresets) {
    // Each listed preset pairs with its expected first eight bytes, which hold the preset's
    // digits.
    const std::pair<int, std::vector<int>> digits[] = {
        {1, {0, 8, 8, 9, 0, 0, 0, 0}},  {2, {0, 9, 0, 4, 0, 0, 0, 0}},
        {4, {0, 9, 2, 3, 0, 0, 0, 0}},  {6, {0, 9, 5, 5, 0, 0, 0, 0}},
        {8, {0, 9, 6, 9, 0, 0, 0, 0}},  {10, {0, 9, 8, 3, 0, 0, 0, 0}},
        {12, {1, 0, 3, 9, 0, 0, 0, 0}}, {14, {1, 0, 0, 7, 0, 0, 0, 0}},
        {16, {1, 0, 5, 9, 0, 0, 0, 0}},
    };
    for (const auto& [preset, expected] : digits) {
        const auto bytes = blockBytes(state.image, fm::presetBlock(preset));
        EXPECT_EQ(std::vector<int>(bytes.begin(), bytes.begin() + 8), expected) << preset;
        // A label of four or five capitals from byte 8, the rest 0xFF.
        int letters = 0;
        // Stops at the first 0xFF or after eight letters, so the index never passes byte 15 of the
        // block.
        while (letters < 8 && bytes[static_cast<std::size_t>(8 + letters)] != 0xFF) {
            const int ch = bytes[static_cast<std::size_t>(8 + letters)];
            EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << preset;
            ++letters;
        }
        EXPECT_TRUE(letters == 4 || letters == 5) << preset;
    }
    // Presets not in the digit list hold eight zero bytes and an all-0xFF label.
    for (int preset : {3, 5, 7, 9, 11, 13, 15}) {
        EXPECT_EQ(blockBytes(state.image, fm::presetBlock(preset)),
                  (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                    0xFF, 0xFF}))
            << preset;
    }
}

TEST_F(FactoryImage, WritesTheDtmfRegion) {
    const auto& image = state.image;
    EXPECT_EQ(blockBytes(image, 656), (std::vector<int>{2, 10, 2, 10, 2, 0xFF, 0xFF, 0xFF, 0xFF,
                                                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(blockBytes(image, 657), std::vector<int>(16, 0xFF));
    EXPECT_EQ(image.get(671, 0), 3);
    EXPECT_EQ(image.get(671, 1), 3);
    EXPECT_EQ(image.get(671, 2), 0xFF);
    // Counts the bytes before the first 0xFF, up to 16, and expects each of them to lie in 1-10.
    const auto codeLength = [&](int block) {
        int n = 0;
        while (n < 16 && image.get(block, n) != 0xFF) {
            EXPECT_TRUE(image.get(block, n) >= 1 && image.get(block, n) <= 10) << block;
            ++n;
        }
        return n;
    };
    EXPECT_EQ(codeLength(670), 5);
    // Blocks 672-677 each hold a three-digit code, while 670, 685 and 686 hold five digits.
    for (int block = 672; block <= 677; ++block)
        EXPECT_EQ(codeLength(block), 3) << block;
    EXPECT_EQ(codeLength(685), 5);
    EXPECT_EQ(codeLength(686), 5);
    // Bytes 8-15 of block 687 are 0xFF.
    EXPECT_EQ(blockBytes(image, 687), (std::vector<int>{1, 31, 3, 0, 11, 12, 4, 79, 0xFF, 0xFF,
                                                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(FactoryImage, WritesTheTwoToneRegion) {
    const auto& image = state.image;
    EXPECT_EQ(image.getWordLE(720, 0), 1981);
    EXPECT_EQ(image.getWordLE(720, 8), 1124);
    EXPECT_EQ(image.getWordLE(720, 2), 0xFFFF);
    EXPECT_EQ(image.getWordLE(734, 8), 1830);
    // Code 4 of the two-tone region is left empty, all 0xFF.
    EXPECT_EQ(blockBytes(image, 723), std::vector<int>(16, 0xFF));  // code 4 empty
    EXPECT_EQ(image.get(735, 0), 60);
    EXPECT_EQ(image.get(735, 2), 30);
    EXPECT_EQ(blockBytes(image, 736),
              (std::vector<int>{0, 1, 1, 4, 2, 2, 8, 3, 3, 9, 0, 4, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(blockBytes(image, 750),
              (std::vector<int>{9, 0, 4, 8, 3, 3, 4, 2, 2, 0, 1, 1, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Decode code 1, tone A 1981 Hz with its rounded period count 1163.
    EXPECT_EQ(image.getWordLE(752, 0), 1981);
    // The decode side stores the rounded period count checked in TwoTonePeriod, not the raw count
    // at byte 8 of block 720.
    EXPECT_EQ(image.getWordLE(752, 8), 1163);
    EXPECT_EQ(image.getWordLE(766, 6), 1830);
    EXPECT_EQ(image.get(767, 0), 59);
}

TEST(TwoTonePeriod, IsRounded) {
    // The pairs fit rounding 2,304,000 / hz. For example, 2,304,000 / 1981 ≈ 1163.05 rounds to
    // 1163, and 2,304,000 / 3000 = 768 exactly.
    const std::pair<double, int> cases[] = {{1000, 2304}, {1981, 1163}, {300, 7680}, {3000, 768}};
    for (const auto& [hz, count] : cases)
        EXPECT_EQ(signalling::twoTonePeriodCount(hz), count) << hz;
}

TEST_F(FactoryImage, WritesTheFiveToneRegion) {
    const auto& image = state.image;
    EXPECT_EQ(blockBytes(image, 592),
              (std::vector<int>{1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}));
    // The last code's block ends with byte 14 where the digits of the other codes end.
    EXPECT_EQ(blockBytes(image, 606),
              (std::vector<int>{2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 6, 7, 8, 9, 0, 14}));
    // Code 9 (block 600) has no digits and is all 0xFF.
    EXPECT_EQ(blockBytes(image, 600), std::vector<int>(16, 0xFF));
    EXPECT_EQ(blockBytes(image, 607), (std::vector<int>{20, 20, 20, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 1,
                                                        6, 59, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Pairs a standard number with the byte at position 0 of block 576 + standard. Bytes 1 and 2
    // are 10 and 14 for every listed standard.
    const std::pair<int, int> periods[] = {{0, 8}, {1, 5}, {9, 2}, {10, 1}, {11, 8}, {14, 2}};
    for (const auto& [standard, period] : periods) {
        EXPECT_EQ(image.get(576 + standard, 0), period) << standard;
        EXPECT_EQ(image.get(576 + standard, 1), 10);
        EXPECT_EQ(image.get(576 + standard, 2), 14);
    }
    // Only the low byte of 1981 is checked, as a sign that the tone tables starting at block 512
    // were filled.
    EXPECT_EQ(image.get(512, 0), 1981 & 0xFF);  // tone tables built
}

TEST_F(FactoryImage, CopiesTheFactoryAlignmentTable) {
    const auto& working = state.workingAlignment;
    EXPECT_EQ(working[0][0], 12);
    EXPECT_EQ(working[8][11], 128);
    EXPECT_EQ(working[9][0], 1);
    EXPECT_EQ(working[9][10], 8);
    EXPECT_EQ(working[10][0], 0);
    // The factory table is kept unchanged beside the working copy.
    EXPECT_EQ(state.factoryAlignment, adjust::factoryAlignmentTable());
}

TEST(AlignmentDefaults, CopyLeavesColumnSixteenAndTheUpperRows) {
    // Value-initialised, so every cell is 0 except the two set next.
    AlignmentTable working{};
    working[9][16] = 77;
    working[20][3] = 5;
    adjust::copyFactoryToWorking(adjust::factoryAlignmentTable(), working);
    // Column 16 and row 20 keep their values, so the copy covers only part of the table, while row
    // 4 column 0 gets its factory 38.
    EXPECT_EQ(working[9][16], 77);
    EXPECT_EQ(working[20][3], 5);
    EXPECT_EQ(working[4][0], 38);
}

}  // namespace
}  // namespace tarvo
