#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/band.h"
#include "core/language.h"
#include "core/radio_image.h"

// The channel table as comma-separated text, in two layouts:
// - Grid: the channel grid itself, a header of its English column titles and one row per
//   programmed channel with the cells as the grid shows them (lossless for what the grid
//   edits);
// - Common: the channel interchange columns that other channel-list tools read and write
//   (Location, Name, Frequency, Duplex, Offset, Tone, rToneFreq, ...).
// An import runs every cell through the channel grid's own rules, as if typed or picked in the
// window, so a bad cell is refused with the window's own message; the image changes only when
// every row was taken.
namespace tarvo::channels {

enum class CsvFormat { Grid, Common };

// The column titles of each layout, in file order.
std::vector<std::string> csvHeader(CsvFormat format);

// The programmed channels of the image, in channel order, header first; CR LF line ends.
std::string exportChannelCsv(const RadioImage& image, CsvFormat format);

// A row, or a cell of it, that an import refused.
struct CsvRefusal {
    int line = 0;        // 1-based line of the file
    int column = 0;      // 1-based column of the cell; 0 when the whole row or file is meant
    std::string field;   // the column's title in the file
    std::string value;   // the cell's text
    std::string reason;  // the window's message, or why the cell has no place in the grid

    // One line: where, which field, what it holds and why it was refused.
    std::string text(Language language) const;
};

struct CsvImportResult {
    std::vector<CsvRefusal> refusals;  // empty when the image took the file
    int channels = 0;                  // channels programmed from the file
};

// Replaces the whole channel table (all 200 channels and their names) with the channels of
// the file; channels without a row stay empty. Frequencies are checked against `limits` as the
// grid checks them when a cell is left; the messages come in `language`. On any refusal the
// image is left exactly as it was.
CsvImportResult importChannelCsv(std::string_view text, CsvFormat format, RadioImage& image,
                                 const BandLimits& limits, Language language);

}  // namespace tarvo::channels
