#pragma once

#include <string>

#include "cli/cli_common.h"
#include "core/alignment_table.h"
#include "core/radio_image.h"

namespace tarvo::cli {

// What differs between two images, by name: each channel field as the channel grid shows it
// ("Channel 5 RX Frequency: 145.00000 -> 146.00000"), each FM preset, each setting of the
// options, 5-tone, DTMF and 2-tone editors under its window's label with the values the
// window shows ("Optional features Squelch Level: 5 -> 3"); for the bytes of an area that no
// named line shows, the area, how many of them differ and the first of them. Empty when the
// images are the same.
std::string imageDifferences(const RadioImage& a, const RadioImage& b);

// What differs between two adjustment files, by name: each value the adjustment editor's pages
// show, under its page and labels as the window shows them ("发射功率（高） 130 - 179 MHZ
// 134MHZ: 8 -> 9", "Limit frequency range (MHz) VHF From: 136 -> 140"); for the cells no page
// shows, how many differ and the first. Empty when the tables are the same.
std::string alignmentDifferences(const AlignmentTable& a, const AlignmentTable& b);

// Two image files, or two adjustment files (".adj").
int runDiff(const std::string& first, const std::string& second, const Options& options);

}  // namespace tarvo::cli
