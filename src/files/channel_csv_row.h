#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/channel_layout.h"
#include "files/channel_csv_refusal.h"

// A row of a channel list file as it is read: the texts the channel grid's cells are to get.
namespace tarvo::files {

// The text a grid cell is to get from the file, and where it came from.
struct CsvCell {
    std::string text;      // what goes into the grid cell
    int column = 0;        // 1-based column of the file; 0 for a column the file lacks
    std::string field;     // the column's title
    std::string original;  // the cell as the file has it

    friend bool operator==(const CsvCell&, const CsvCell&) = default;
};

// The refusal of a cell of the row that starts on `line`.
inline CsvRefusal refusalOf(int line, const CsvCell& cell, std::string reason) {
    return {line, cell.column, cell.field, cell.original, std::move(reason)};
}

// A row of the file as grid cell inputs: the channel it programs and, for each grid column,
// the text of the cell (none: the cell is not touched).
struct ChannelCsvRow {
    int line = 0;  // the line the row starts on
    // Whether the row names a channel of its own (a number in range, not taken by an earlier
    // row); `channel` means nothing otherwise.
    bool placed = false;
    int channel = 0;
    std::array<std::optional<CsvCell>, channels::kColumns> cells;
    // Every cell of the row that has no place in the channel table (the cells that do have
    // one are in `cells`).
    std::vector<CsvRefusal> refusals;
};

}  // namespace tarvo::files
