#pragma once

#include <string_view>
#include <vector>

#include "core/band.h"
#include "core/language.h"
#include "core/radio_image.h"
#include "files/channel_csv.h"

// A channel list file into the channel table: every cell runs through the channel grid's own
// rules, as if typed or picked in the window, so a bad cell is refused with the window's own
// message; the image changes only when the import as a whole is taken.
namespace tarvo::channels {

// Where the rows of the file go.
enum class CsvPlacement {
    Replace,  // each to the channel its row names; channels without a row are emptied
    At,       // in file order to consecutive channels from `at` on; the other channels stay
    Merge,    // in file order to the empty channels, lowest first; the other channels stay
};

struct CsvImportOptions {
    CsvPlacement placement = CsvPlacement::Replace;
    int at = 0;                // the first channel, for At
    bool skipRefused = false;  // rows with a refused cell are left out instead of refusing all
};

// Where a row of the file went, or why not.
struct CsvRowOutcome {
    int line = 0;
    int channel = -1;  // the channel it went (or would go) to; -1 none
    enum class Status { Taken, Skipped, Refused, NoRoom } status = Status::Taken;
    std::vector<files::CsvRefusal> refusals;  // its refused cells (Skipped, Refused, NoRoom)
    std::vector<files::CsvRefusal> notices;   // what was changed on the way (a cut name)
};

struct CsvImportResult {
    // Empty when the image took the file. A file-wide fault, every refused cell of every row,
    // and rows that found no channel are all named; rows left out by skipRefused are not
    // refusals (they are in `rows`).
    std::vector<files::CsvRefusal> refusals;
    std::vector<CsvRowOutcome> rows;  // every row of the file, in file order
    int channels = 0;                 // channels programmed from the file
    int skipped = 0;                  // rows left out (skipRefused)
    // A line per notice and per row left out, for the user.
    std::vector<files::CsvRefusal> notices() const;
};

// Imports the channels of the file into `image` as `options` place them. Frequencies are
// checked against `limits` as the grid checks them when a cell is left; the messages come in
// `language`. A name longer than six characters is cut to six, with a notice. A cell whose
// text the channel already shows stores nothing, so an export imported back changes no byte.
// On any refusal the image is left exactly as it was.
CsvImportResult importChannelCsv(std::string_view text, files::CsvFormat format, RadioImage& image,
                                 const BandLimits& limits, Language language,
                                 const CsvImportOptions& options = {});

}  // namespace tarvo::channels
