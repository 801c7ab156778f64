#pragma once

#include <string>

#include "cli/cli_common.h"
#include "core/radio_image.h"

namespace tarvo::cli {

// What differs between two images, by name: each channel field as the channel grid shows it
// ("Channel 5 RX Frequency: 145.00000 -> 146.00000"), each FM preset, each setting of the
// options, 5-tone, DTMF and 2-tone editors under its window's label with the values the
// window shows ("Optional features Squelch Level: 5 -> 3"); for the bytes of an area that no
// named line shows, the area, how many of them differ and the first of them. Empty when the
// images are the same.
std::string imageDifferences(const RadioImage& a, const RadioImage& b);

int runDiff(const std::string& first, const std::string& second, const Options& options);

}  // namespace tarvo::cli
