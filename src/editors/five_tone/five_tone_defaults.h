#pragma once

#include "core/radio_image.h"

namespace tarvo::signalling {

// Writes the per-standard defaults (tone period, group-call digit "A", repeat digit "E").
void fiveToneStandardDefaults(RadioImage& image);

// The 5-tone factory defaults: builds the tone tables, writes the per-standard defaults, the
// encode codes and the encode/decode settings.
void fiveToneDefaults(RadioImage& image);

}  // namespace tarvo::signalling
