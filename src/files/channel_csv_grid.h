#pragma once

#include <string>
#include <vector>

#include "core/channel_layout.h"
#include "core/language.h"
#include "files/channel_csv_cells.h"
#include "files/channel_csv_row.h"
#include "files/csv_text.h"

// The grid layout of a channel list file: the channel grid's own columns, each cell as the
// grid shows it.
namespace tarvo::files::grid_csv {

// For each grid column, the titles a header gives it: the English one (the one written), and
// the Chinese one of a file saved from the Chinese grid.
std::vector<std::vector<std::string>> titles();

// The columns a file needs: the channel number and the receive frequency.
inline constexpr int kRequired[] = {channels::kColNumber, channels::kColRxFreq};

// A channel's row: its grid cells without the blanks around them.
std::vector<std::string> row(const channels::RowCells& cells);

// A row of the file (whose header has the required columns): every grid column the file has,
// its cell as it stands. `numbered`: the row goes to the channel it names (else the caller
// places it, and its channel number is not read).
ChannelCsvRow read(const CsvRecord& record, const CsvColumns& columns, Language language,
                   bool numbered);

}  // namespace tarvo::files::grid_csv
