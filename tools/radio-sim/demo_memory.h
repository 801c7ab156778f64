#pragma once

#include "core/radio_image.h"

namespace tarvo::sim {

// What the virtual radio holds when it starts without a memory file: the factory image with a
// handful of programmed channels, as a dealer might meet them (repeater pairs with tones,
// simplex channels, a UHF channel with a DCS code, names), so that a first read shows a
// plausible radio.
RadioImage demoMemory();

}  // namespace tarvo::sim
