#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/radio_image.h"

namespace tarvo {

// The fifteen 5-tone signalling standards, referred to by index 0..14 everywhere in the image.
inline constexpr int kFiveToneStandards = 15;
inline constexpr int kFiveToneDigits = 16;

// The tone period unit of the radio's tone generator and detector, in milliseconds per count:
// a tone of f Hz lasts 1000 / (f * kToneTimingConstant) counts.
inline constexpr double kToneTimingConstant = 0.000434028;

// Name of standard 0..14; empty text for any other index.
std::string fiveToneStandardName(int index);
// Index of a standard name (trimmed, case-sensitive); 255 when there is no such standard.
std::uint8_t fiveToneStandardIndex(std::string_view name);

// Frequency in Hz of digit 0..15 ("0".."9", "A".."F") of a standard; 0 where it has no tone.
double fiveToneDigitFrequency(int standard, int digit);
// The same as display text with one decimal ("1981.0", "979.8", "0.0").
std::string fiveToneFrequencyText(int standard, int digit);

// Writes the four tone tables (frequency low/high byte, period count low/high byte) of all
// standards into blocks 512..574. The sixteenth block of each table is not touched.
void buildToneTables(RadioImage& image);

// First block of each tone table.
inline constexpr int kToneTableFreqLow = 512;
inline constexpr int kToneTableFreqHigh = 528;
inline constexpr int kToneTablePeriodLow = 544;
inline constexpr int kToneTablePeriodHigh = 560;

}  // namespace tarvo
