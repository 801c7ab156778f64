/*
 * Checks how frequencies are written into and read back from a four-byte image field, how a
 * frequency is snapped to the channel grid, and how Chann_FreqCheck tests each channel's receive
 * and transmit fields against band limits given in whole megahertz.
 */
#include <gtest/gtest.h>

#include "core/freq_codec.h"

namespace tarvo {
namespace {

struct EncodeCase {
    const char* text;
    std::array<std::uint8_t, 4> bytes;
    const char* shown;
};

TEST(FreqCodec, EncodesSnapsAndDecodes) {
    // The field holds the frequency in 10 Hz units as eight decimal digits, two per byte, lowest
    // byte first: 145.125 MHz is 14512500, stored as 00 25 51 14. Text that reads as no number, or
    // as a negative one, leaves all four bytes zero.
    const EncodeCase cases[] = {
        {"145.125", {0x00, 0x25, 0x51, 0x14}, "145.12500"},
        {"145.126", {0x00, 0x25, 0x51, 0x14}, "145.12500"},
        {"145.13125", {0x25, 0x31, 0x51, 0x14}, "145.13125"},
        {"145.1299", {0x50, 0x27, 0x51, 0x14}, "145.12750"},
        {"136.1", {0x00, 0x00, 0x61, 0x13}, "136.10000"},
        {"145", {0x00, 0x00, 0x50, 0x14}, "145.00000"},
        {"66.5", {0x00, 0x00, 0x65, 0x06}, "66.50000"},
        {"446.00625", {0x25, 0x06, 0x60, 0x44}, "446.00625"},
        {"155.025", {0x00, 0x25, 0x50, 0x15}, "155.02500"},
        {"480.625", {0x00, 0x25, 0x06, 0x48}, "480.62500"},
        // A zero field decodes as "0", which is neither 2 nor 3 characters, so no point is
        // added before the padding.
        {"not a number", {0x00, 0x00, 0x00, 0x00}, "00000000"},
        {"", {0x00, 0x00, 0x00, 0x00}, "00000000"},
        {"-5", {0x00, 0x00, 0x00, 0x00}, "00000000"},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.text);
        RadioImage image;
        Freq_Encode(image, c.text, 7, 4);
        EXPECT_EQ(image.get(7, 4), c.bytes[0]);
        EXPECT_EQ(image.get(7, 5), c.bytes[1]);
        EXPECT_EQ(image.get(7, 6), c.bytes[2]);
        EXPECT_EQ(image.get(7, 7), c.bytes[3]);
        // Only the four bytes of the field change.
        EXPECT_EQ(image.get(7, 3), 0xFF);
        EXPECT_EQ(image.get(7, 8), 0xFF);
        EXPECT_EQ(Freq_Decode(c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3]), c.shown);
    }
}

TEST(FreqCodec, SnapRoundsDownToTheNearerGridAndTiesGoToTwoPointFive) {
    // Each input is rounded down onto both the 2.5 kHz grid and the 6.25 kHz grid, and the nearer
    // result wins: 145129.9 becomes 145127.5 (2.4 below) rather than 145125 (4.9 below).
    const std::pair<double, double> cases[] = {
        {145126.0, 145125.0},    // both grids 1 kHz below: 2.5 kHz wins the tie
        {145131.25, 145131.25},  // on the 6.25 kHz grid
        {145129.9, 145127.5},    // 2.5 kHz grid nearer below
        {145000.0, 145000.0},   {145006.25, 145006.25}, {145003.0, 145002.5},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_DOUBLE_EQ(Freq_Snap(in), out);
    }
}

TEST(FreqCodec, DecodeCountsNibblesAboveNine) {
    // Each nibble counts with its own value, even above nine: eight 0xF digits give 15 × 11111111
    // = 166666665, that is 1666.66665 MHz, while a lone 01 in the highest byte is 10 MHz.
    EXPECT_EQ(Freq_Decode(0xFF, 0xFF, 0xFF, 0xFF), "1666.66665");
    EXPECT_EQ(Freq_Decode(0x00, 0x00, 0x00, 0x01), "10.00000");
}

struct CheckCase {
    const char* what;
    const char* rx;  // nullptr: field left 0xFF
    const char* tx;
    int expected;
};

TEST(FreqCodec, ChannelCheckComparesWholeMegahertz) {
    // 174.995 passes an upper limit of 174 because only the whole megahertz is compared; a failure
    // returns the number of the block that holds the channel's fields, here 12.
    const BandLimits limits{136, 174, 400, 480};
    const CheckCase cases[] = {
        {"inside the upper limit's MHz", "174.995", "174.995", kFreqCheckPassed},
        {"below the lower limit", "135.995", "145", 12},
        {"UHF upper MHz passes", "480.625", "480.625", kFreqCheckPassed},
        {"above UHF", "481", "481", 12},
        {"transmit in the gap", "145", "300", 12},
        {"empty receive field is not checked", nullptr, nullptr, kFreqCheckPassed},
        {"receive-only channel", "150", nullptr, kFreqCheckPassed},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        RadioImage image;
        if (c.rx) Freq_Encode(image, c.rx, 12, 0);
        if (c.tx) Freq_Encode(image, c.tx, 12, 4);
        EXPECT_EQ(Chann_FreqCheck(image, limits), c.expected);
    }
}

TEST(FreqCodec, ChannelCheckNamesTheFirstFailingChannelAndUsesTheLimitsGiven) {
    RadioImage image;
    Freq_Encode(image, "136", 3, 0);
    Freq_Encode(image, "180.5", 3, 4);
    Freq_Encode(image, "500", 9, 0);
    // Block 3 transmits on 180.5, which fails an upper limit of 179 and passes 181; block 9
    // receives on 500, which passes a UHF limit of 520 and fails 480.
    EXPECT_EQ(Chann_FreqCheck(image, BandLimits{130, 179, 400, 520}), 3);
    EXPECT_EQ(Chann_FreqCheck(image, BandLimits{136, 181, 400, 520}), kFreqCheckPassed);
    EXPECT_EQ(Chann_FreqCheck(image, BandLimits{136, 181, 400, 480}), 9);
}

}  // namespace
}  // namespace tarvo
