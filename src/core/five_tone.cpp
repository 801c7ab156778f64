/*
 * Gives the names and digit frequencies of the fifteen 5-tone standards, and writes the radio's
 * tone tables derived from them. Standards are found by index, by name through kNames, and their
 * frequencies come from kTenths. buildToneTables turns each frequency into a whole-hertz value and
 * a period count, and stores both as two bytes, low then high, in four tables of the image.
 */
#include "core/five_tone.h"

#include <cmath>
#include <cstdio>

#include "core/text_number.h"

namespace tarvo {

namespace {

// A standard's position here is the index used everywhere in the image; fiveToneStandardName and
// fiveToneStandardIndex both rely on this order.
constexpr std::array<std::string_view, kFiveToneStandards> kNames = {
    "CCIR1",  "CCIR2", "PCCIR", "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI",
    "PDZVEI", "EEA",   "EIA",   "EURO",  "CCITT", "NATEL", "MODAT"};

// Digit frequencies in tenths of a hertz, digits 0..9, A..F.
using Row = std::array<int, kFiveToneDigits>;
// There is one row per standard, in kNames order. A 0 entry is a digit without a tone: it shows as
// "0.0" and is written as zero bytes.
constexpr std::array<Row, kFiveToneStandards> kTenths = {{
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 24000, 9300, 22470, 9910,
     21100, 10550},
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 24000, 9300, 22470, 9910,
     21100, 10550},
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 10500, 9300, 24000, 9910,
     21100, 0},
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 28000, 8100, 9700, 8850,
     26000, 6800},
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 8850, 8100, 7400, 6800,
     9700, 26000},
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8850, 0, 0, 0, 24000, 0},
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 9700, 8100, 28000, 8850,
     26000, 6800},
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8250, 7400, 26000, 8850,
     24000, 6800},
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8250, 8860, 26000, 8560,
     24000, 0},
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 10550, 9300, 24000, 9910,
     21100, 22470},
    {6000, 7410, 8820, 10230, 11640, 13050, 14460, 15870, 17280, 18690, 21510, 24330, 20100, 22920,
     4590, 10910},
    {9798, 9031, 8325, 7674, 7074, 6520, 6010, 5540, 5107, 4708, 0, 0, 0, 0, 10629, 0},
    {4000, 6970, 7700, 8520, 9410, 12090, 13350, 14770, 16330, 18000, 19000, 20000, 21000, 22000,
     23000, 0},
    {16330, 6310, 6970, 7700, 8520, 9410, 10400, 12090, 13360, 14770, 19950, 5710, 22050, 24370,
     18050, 26940},
    {6575, 7875, 9375, 10875, 12375, 13875, 15375, 16875, 18375, 19875, 0, 0, 0, 0, 4875, 0},
}};

// Every lookup into kTenths passes through this range check first.
bool valid(int standard, int digit) {
    return standard >= 0 && standard < kFiveToneStandards && digit >= 0 && digit < kFiveToneDigits;
}

int tenths(int standard, int digit) {
    return kTenths[static_cast<std::size_t>(standard)][static_cast<std::size_t>(digit)];
}

}  // namespace

std::string fiveToneStandardName(int index) {
    if (index < 0 || index >= kFiveToneStandards) return {};
    return std::string(kNames[static_cast<std::size_t>(index)]);
}

std::uint8_t fiveToneStandardIndex(std::string_view name) {
    // The match is exact after trimming, so "ccir1" gives 255.
    const std::string_view t = trimmed(name);
    for (int i = 0; i < kFiveToneStandards; ++i) {
        if (kNames[static_cast<std::size_t>(i)] == t) return static_cast<std::uint8_t>(i);
    }
    return 255;
}

double fiveToneDigitFrequency(int standard, int digit) {
    // An out-of-range pair gives 0.0, the same as a digit without a tone.
    if (!valid(standard, digit)) return 0.0;
    return tenths(standard, digit) / 10.0;
}

std::string fiveToneFrequencyText(int standard, int digit) {
    if (!valid(standard, digit)) return {};
    const int t = tenths(standard, digit);
    // Integer division splits the tenths value, so 9798 becomes "979" + "." + "8".
    return std::to_string(t / 10) + "." + std::to_string(t % 10);
}

void buildToneTables(RadioImage& image) {
    for (int s = 0; s < kFiveToneStandards; ++s) {
        for (int d = 0; d < kFiveToneDigits; ++d) {
            const double f = fiveToneDigitFrequency(s, d);
            int freq = 0;
            int count = 0;
            if (f > 0.0) {
                // The frequency byte pair holds whole hertz, rounded down.
                freq = static_cast<int>(std::floor(f));
                // A zero frequency leaves the count at 0 and skips the division. For 1981.0 Hz,
                // 1000 / (1981 × 0.000434028) is about 1163.05, so the count is 1163.
                count = static_cast<int>(std::floor(1000.0 / (f * kToneTimingConstant)));
            }
            // Row s of each table is its first block plus s, and byte d is the digit. 1981 is
            // stored as 0xBD in the low table and 0x07 in the high table.
            image.set(kToneTableFreqLow + s, d, static_cast<std::uint8_t>(freq & 0xFF));
            image.set(kToneTableFreqHigh + s, d, static_cast<std::uint8_t>((freq >> 8) & 0xFF));
            image.set(kToneTablePeriodLow + s, d, static_cast<std::uint8_t>(count & 0xFF));
            image.set(kToneTablePeriodHigh + s, d, static_cast<std::uint8_t>((count >> 8) & 0xFF));
        }
    }
}

}  // namespace tarvo
