#pragma once

#include "core/radio_image.h"

namespace tarvo::channels {

// Writes the factory channel set into blocks 0..199: channels 0..6 and 199 programmed, the
// others empty. Name records are not touched.
void loadFactoryChannels(RadioImage& image);

}  // namespace tarvo::channels
