#pragma once

#include <cstdint>

#include "core/radio_image.h"

namespace tarvo::signalling {

// 2-tone region: blocks 720..767 (0x2D00-0x2FFF).
inline constexpr int kTwoToneEncodeFirstBlock = 720;  // encode code n is block 719 + n
inline constexpr int kTwoToneDurationBlock = 735;
inline constexpr int kTwoToneDecodeFirstBlock = 736;  // decode code n is block 735 + n
inline constexpr int kTwoToneTonesFirstBlock = 752;   // tones of decode code n: block 751 + n
inline constexpr int kTwoToneResetBlock = 767;

// The decoder's period count of a tone of f Hz, rounded: Int(1000 / (f * 0.000434028) + 0.5).
std::uint16_t twoTonePeriodCount(double hz);

// Sets tone slot s (0..3 for A..D) of decode code n (1..15): frequency and period count.
void setTwoToneDecodeTone(RadioImage& image, int code, int slot, int hz);

// Writes the 2-tone factory defaults into blocks 720..767.
void twoToneDefaults(RadioImage& image);

}  // namespace tarvo::signalling
