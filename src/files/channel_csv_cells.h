#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/channel_csv_row.h"
#include "files/csv_text.h"

// How both layouts read the cells of a channel list file.
namespace tarvo::files {

// The header of a file matched with the columns of a layout.
class CsvColumns {
public:
    // `wanted` holds, for each column of the layout, the titles it goes by. A header title
    // matches when it is the same word (trimmed, in any case); the first header column that
    // matches counts, and header columns that match none are left out.
    CsvColumns(const CsvRecord& header, const std::vector<std::vector<std::string>>& wanted);

    bool has(int column) const { return columns_.contains(column); }

    // The cell of `record` in a column of the layout, titled as the header titles it (a record
    // shorter than the header has empty cells at its end); none when the file lacks the column.
    std::optional<CsvCell> cell(const CsvRecord& record, int column) const;

private:
    // For each column of the layout the file has: its 0-based column and title in the file.
    std::map<int, std::pair<std::size_t, std::string>> columns_;
};

// A cell computed from another cell: it reports as the cell it came from.
CsvCell derivedCell(const CsvCell& from, std::string text);

// The channel a cell names: a whole number from 0 to 199, blanks around it, nothing else.
std::optional<int> channelNumber(std::string_view text);

}  // namespace tarvo::files
