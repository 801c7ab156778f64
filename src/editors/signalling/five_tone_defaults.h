#pragma once

#include "core/radio_image.h"

namespace tarvo::signalling {

// 5-tone settings: per-standard block 576 + s, encode code n (1..15) block 591 + n, and the
// encode/decode settings block 607.
inline constexpr int kFiveToneStandardFirstBlock = 576;
inline constexpr int kFiveToneEncodeFirstBlock = 592;
inline constexpr int kFiveToneSettingsBlock = 607;

// Writes the per-standard defaults (tone period, group-call digit "A", repeat digit "E").
void fiveToneStandardDefaults(RadioImage& image);

// The 5-tone factory defaults: builds the tone tables, writes the per-standard defaults, the
// encode codes and the encode/decode settings.
void fiveToneDefaults(RadioImage& image);

}  // namespace tarvo::signalling
