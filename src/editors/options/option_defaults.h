#pragma once

#include "core/radio_image.h"

namespace tarvo::options {

// Option offset k (0..255) of the option area is block 224 + k div 16, byte k mod 16.
int optionBlock(int offset);
int optionByte(int offset);

enum class DefaultsMode {
    // At start-up offsets 0..191 are first set to 0.
    Startup,
    // The Default button keeps the offsets that have no default of their own.
    Button,
};

// Writes the factory values of the option area (blocks 224..239) and of the band A/B
// frequency-mode blocks 240..243.
void Opt_Defaults(RadioImage& image, DefaultsMode mode);

}  // namespace tarvo::options
