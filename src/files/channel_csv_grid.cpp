/*
 * Translates the grid layout of a channel list file. titles() pairs each grid column's English
 * title with its Chinese one, and row() writes a channel's cells without surrounding blanks.
 * read() copies every grid column of a parsed record through CsvColumns and then, only for a
 * numbered file, takes the channel number cell to place the row or to refuse it.
 */
#include "files/channel_csv_grid.h"

#include "core/text_number.h"
#include "files/channel_csv_texts.h"

namespace tarvo::files::grid_csv {

using namespace channels;

std::vector<std::vector<std::string>> titles() {
    const auto en = gridTitles(kGridFormat.en);
    const auto zh = gridTitles(kGridFormat.zh);
    std::vector<std::vector<std::string>> titles;
    for (std::size_t c = 0; c < en.size(); ++c)
        titles.push_back({en[c], c < zh.size() ? zh[c] : std::string()});
    return titles;
}

std::vector<std::string> row(const RowCells& cells) {
    std::vector<std::string> row;
    for (const std::string& cell : cells)
        row.emplace_back(trimmed(cell));
    return row;
}

ChannelCsvRow read(const CsvRecord& record, const CsvColumns& columns, Language language,
                   bool numbered) {
    ChannelCsvRow row;
    row.line = record.line;
    for (int c = 0; c < kColumns; ++c)
        row.cells[static_cast<std::size_t>(c)] = columns.cell(record, c);
    // An unnumbered row is placed by the caller, so its number cell is copied but never checked.
    if (!numbered) {
        row.placed = true;
        return row;
    }
    // The number column is required, so a file whose header passed has this cell.
    const CsvCell& number = *row.cells[kColNumber];
    if (const auto channel = channelNumber(number.text)) {
        row.channel = *channel;
        row.placed = true;
    } else {
        // The row stays unplaced with channel 0, and the refusal points at the number cell's own
        // column and text.
        row.refusals.push_back(
            refusalOf(record.line, number, csv_texts::kBadChannel.str(language)));
    }
    return row;
}

}  // namespace tarvo::files::grid_csv
