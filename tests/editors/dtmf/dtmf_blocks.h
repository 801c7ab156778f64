#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/radio_image.h"

namespace tarvo::signalling::dtmf {

// A block from its leading bytes, `rest` after them.
inline RadioImage::Block blockOf(std::vector<std::uint8_t> bytes, std::uint8_t rest = 0xFF) {
    RadioImage::Block block;
    block.fill(rest);
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

}  // namespace tarvo::signalling::dtmf
