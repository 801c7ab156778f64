#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/radio_image.h"

namespace tarvo::fm {

inline constexpr int kPresets = 16;

// A preset block (preset p, 1..16, is block 767 + p):
//   bytes 0-7   receive frequency, one decimal digit per byte: 100 MHz, 10 MHz, 1 MHz, 100 kHz,
//               10 kHz, 1 kHz, 100 Hz, 10 Hz (88.9 MHz is 0 8 8 9 0 0 0 0);
//   bytes 8-15  station name, one single-byte code per character, 0xFF where there is none.
// A preset whose bytes 0, 1 and 2 are all 0 is empty.
namespace layout {
inline constexpr int kFreq = 0;
inline constexpr int kFreqDigits = 8;
inline constexpr int kName = 8;
inline constexpr int kNameBytes = 8;
inline constexpr int kNameChars = 6;
inline constexpr std::uint8_t kNoChar = 0xFF;
// Where a name of n characters (1..6) starts: 1-2 at byte 11, 3-4 at byte 10, 5-6 at 14 - n.
inline constexpr int kNameStart[kNameChars + 1] = {11, 11, 11, 10, 10, 9, 8};
}  // namespace layout

// The receive frequencies a preset takes, MHz, both inclusive.
inline constexpr int kLowerMhz = 87;
inline constexpr int kUpperMhz = 108;

// Frequencies are held in 10 Hz units, the step of the last digit.
inline constexpr std::int64_t kUnitsPerMhz = 100000;

bool isPreset(int preset);
// Block 767 + p; a preset outside 1..16 is a programming error and throws std::out_of_range,
// so no preset ever reaches block 767 or 784.
int presetBlock(int preset);

bool isEmptyPreset(const RadioImage& image, int preset);

// The value of eight digit bytes in 10 Hz units, whatever the bytes hold (a byte above 9
// counts with its value, so an unprogrammed 0xFF block is 28333.33305 MHz).
std::int64_t digitsValue(std::span<const std::uint8_t, layout::kFreqDigits> digits);

// A frequency in 10 Hz units as its cell shows it: MHz with five decimals ("88.90000",
// "105.90000", "5.00000").
std::string frequencyText(std::int64_t units);

// A typed MHz value cut to 10 Hz (88.123456 is 88.12345). A small guard keeps binary fractions
// such as 88.9 from losing their last digit.
std::int64_t unitsOfMhz(double mhz);

// The eight digit bytes as frequency text.
std::string Cov_Freq(std::span<const std::uint8_t, layout::kFreqDigits> digits);

// What a preset's grid row shows: column 1 the frequency, column 2 the name.
struct FmRow {
    std::string frequency;
    std::string name;
    friend bool operator==(const FmRow&, const FmRow&) = default;
};

// Preset p as its grid row shows it. An empty preset shows nothing; otherwise the frequency and
// the name bytes in order, without 0xFF, 0x00 and spaces (bytes 0x80.. as Latin-1, in UTF-8).
// The image is not changed.
FmRow Fm_DecodeRow(const RadioImage& image, int preset);

// Bytes 0-7 = the digits of the frequency; the name is kept.
void encodeFrequency(RadioImage& image, int preset, std::int64_t units);
// Bytes 8-15 = the name placed by its length (at most six characters of a UTF-8 text; a
// character without a single-byte code is stored as "?"), the other name bytes 0xFF.
void encodeName(RadioImage& image, int preset, std::string_view name);

// The whole block of preset p: without a frequency the preset is empty (bytes 0-7 = 0, bytes
// 8-15 = 0xFF); otherwise the frequency digits and the placed name.
void Fm_EncodeRow(RadioImage& image, int preset, std::optional<std::int64_t> units,
                  std::string_view name);

}  // namespace tarvo::fm
