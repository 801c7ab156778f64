#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/channel_layout.h"
#include "core/language.h"
#include "files/channel_csv_refusal.h"
#include "files/channel_csv_row.h"

// The channel table as comma-separated text, in two layouts:
// - Grid: the channel grid itself, a header of its English column titles and one row per
//   programmed channel with the cells as the grid shows them (lossless for what the grid
//   edits);
// - Common: the channel interchange columns that other channel-list tools read and write
//   (Location, Name, Frequency, Duplex, Offset, Tone, rToneFreq, ...).
// The format turns a channel's grid cells into a row of the file, and a row of the file into
// the texts its grid cells are to get; what the grid makes of those texts is the channel
// editor's to say.
namespace tarvo::files {

enum class CsvFormat { Grid, Common };

// The column titles of each layout, in file order.
std::vector<std::string> csvHeader(CsvFormat format);

// A programmed channel as a row of the file, from its grid cells (the channel number first).
std::vector<std::string> csvRow(CsvFormat format, const channels::RowCells& cells);

struct ChannelCsvRows {
    // The file as a whole: not readable as comma-separated text, no header, a column missing
    // that the layout needs. There are no rows then.
    std::vector<CsvRefusal> refusals;
    std::vector<ChannelCsvRow> rows;  // in file order
};

// Reads a channel list: the header's titles are matched with the layout's (trimmed, in any
// case; the grid layout takes the Chinese grid titles too; other columns are left out), each
// row after it becomes a channel's cell inputs, and a channel number taken by an earlier row
// refuses the row. Reasons come in `language`. Without `numbered` the rows' channel numbers
// are not read (nor needed): the caller places the rows.
ChannelCsvRows readChannelCsv(std::string_view text, CsvFormat format, Language language,
                              bool numbered = true);

}  // namespace tarvo::files
