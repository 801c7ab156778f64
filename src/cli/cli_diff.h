#pragma once

#include <ostream>
#include <string>

#include "cli/cli_common.h"
#include "core/alignment_table.h"
#include "core/radio_image.h"

namespace tarvo::cli {

// What differs between two images: each channel field as the channel grid shows it
// ("Channel 5 RX Frequency: 145.00000 -> 146.00000"), each FM preset, each setting of the
// options, 5-tone, DTMF and 2-tone editors under its window's label with the values the
// window shows ("Optional features Squelch Level: 5 -> 3"); then every byte that differs in
// bits no line above has shown (a byte that no field shows, or one whose field shows the same
// for both values), under its area with its block, position and both values ("DTMF settings
// block 660 byte 2: 0xFF -> 0xFE"). Empty only when the images are the same byte for byte.
std::string imageDifferences(const RadioImage& a, const RadioImage& b);

// What differs between two adjustment files: each value the adjustment editor's pages show,
// under its page and labels as the window shows them ("发射功率（高） 130 - 179 MHZ 134MHZ: 8 ->
// 9", "Limit frequency range (MHz) VHF From: 136 -> 140"); then every other cell that differs,
// with its row, column and both values. Empty only when the tables are the same.
std::string alignmentDifferences(const AlignmentTable& a, const AlignmentTable& b);

// Two image files, or two adjustment files (".adj"): the differences to `out`, and the exit
// status 0 when the files are the same, kExitDiffers when they differ.
int runDiff(const std::string& first, const std::string& second, const Options& options,
            std::ostream& out, std::ostream& err);

}  // namespace tarvo::cli
