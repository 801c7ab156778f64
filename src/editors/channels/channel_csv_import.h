#pragma once

#include <string_view>
#include <vector>

#include "core/band.h"
#include "core/language.h"
#include "core/radio_image.h"
#include "files/channel_csv.h"

// A channel list file into the channel table: every cell runs through the channel grid's own
// rules, as if typed or picked in the window, so a bad cell is refused with the window's own
// message; the image changes only when every row was taken.
namespace tarvo::channels {

struct CsvImportResult {
    std::vector<files::CsvRefusal> refusals;  // empty when the image took the file
    int channels = 0;                         // channels programmed from the file
};

// Replaces the whole channel table (all 200 channels and their names) with the channels of
// the file; channels without a row are emptied. A cell whose text the channel already shows
// stores nothing, so an export imported back changes no byte. Frequencies are checked against `limits` as the
// grid checks them when a cell is left; the messages come in `language`. On any refusal the
// image is left exactly as it was.
CsvImportResult importChannelCsv(std::string_view text, files::CsvFormat format, RadioImage& image,
                                 const BandLimits& limits, Language language);

}  // namespace tarvo::channels
