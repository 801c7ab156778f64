#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/alignment_table.h"
#include "core/radio_image.h"
#include "editors/editor_id.h"

// What differs between two images (or two alignment tables), named as the editors show it.
// The command line's diff prints these lines; the application lists them and opens the editor
// that shows each.
namespace tarvo::compare {

// Where the application shows a difference: an editor and, in a grid, its row (counted from 0:
// a channel number, an FM preset less one).
struct Place {
    EditorId editor;
    int row = -1;
    friend bool operator==(const Place&, const Place&) = default;
};

struct Difference {
    std::string text;
    std::optional<Place> place;  // none for bytes no editor shows
    friend bool operator==(const Difference&, const Difference&) = default;
};
using Differences = std::vector<Difference>;

// Each channel field as the channel grid shows it ("Channel 5 RX Frequency: 145.00000 ->
// 146.00000"), each FM preset, each setting of the options, 5-tone, DTMF and 2-tone editors
// under its window's label with the values the window shows ("Optional features Squelch Level:
// 5 -> 3"); then every byte that differs in bits no line above has shown, under its area with
// its block, position and both values. Empty only when every byte is the same.
Differences imageDifferences(const RadioImage& a, const RadioImage& b);

// Each value the adjustment editor's pages show, under its page and labels as the window shows
// them ("发射功率（高） 130 - 179 MHZ 134MHZ: 8 -> 9", "Limit frequency range (MHz) VHF From:
// 136 -> 140"); then every other cell of the first 16 rows and columns that differs.
Differences alignmentDifferences(const AlignmentTable& a, const AlignmentTable& b);

// The differences as text, a line each.
std::string linesOf(const Differences& differences);

}  // namespace tarvo::compare
