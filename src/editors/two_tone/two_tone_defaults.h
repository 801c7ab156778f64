#pragma once

#include <cstdint>

#include "core/radio_image.h"
#include "editors/two_tone/two_tone_region.h"

namespace tarvo::signalling {

// The decoder's period count of a tone of f Hz, rounded: Int(1000 / (f * 0.000434028) + 0.5).
std::uint16_t twoTonePeriodCount(double hz);

// Sets tone slot s (0..3 for A..D) of decode code n (1..15): frequency and period count.
void setTwoToneDecodeTone(RadioImage& image, int code, int slot, int hz);

// Writes the 2-tone factory defaults into blocks 720..767.
void twoToneDefaults(RadioImage& image);

}  // namespace tarvo::signalling
