#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/band.h"
#include "core/radio_image.h"

namespace tarvo {

// A channel frequency occupies four bytes of one block: eight packed BCD digits in 10 Hz
// units, least significant byte first (145.12500 MHz is 0x00 0x25 0x51 0x14).

// The display text in MHz with five decimals ("145.12500", "66.50000"). Nibbles are not
// checked: a nibble above 9 counts with its value. Never fails.
std::string Freq_Decode(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3);

// Rounds a frequency in kHz down to the nearer of the 2.5 kHz and 6.25 kHz grids (a tie goes
// to 2.5 kHz). Returns kHz.
double Freq_Snap(double kHz);

// Parses the text as MHz (leading number; no number is 0), snaps it to the channel grid and
// writes the four bytes of the field at (block, offset .. offset + 3). Only these bytes change.
void Freq_Encode(RadioImage& image, std::string_view text, int block, int offset);

// The index (0..199) of the first channel whose receive or transmit frequency is outside the
// band limits (comparing whole MHz only), or 255 when there is none. Empty fields (all four
// bytes 0xFF) are skipped.
int Chann_FreqCheck(const RadioImage& image, const BandLimits& limits);

inline constexpr int kFreqCheckPassed = 255;

// Whether channel 0..199 has a receive or transmit frequency outside the band limits, as
// Chann_FreqCheck judges it.
bool channelOutsideLimits(const RadioImage& image, const BandLimits& limits, int channel);
// Every such channel, in order (a write refusal names them all).
std::vector<int> channelsOutsideLimits(const RadioImage& image, const BandLimits& limits);

}  // namespace tarvo
