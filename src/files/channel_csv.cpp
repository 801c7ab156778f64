/*
 * Reads and writes channel tables as comma-separated text, handing each step to the Grid or Common
 * layout: its titles, required columns, row writer and row reader. Reading parses the whole text
 * first; a parse error, an empty file or a missing required column becomes a refusal of the whole
 * file, returned with no rows. Otherwise each record after the header goes through the layout's
 * reader, and with numbering on, a placed row whose channel an earlier placed row already took is
 * unplaced and refused. Refused rows are still returned, so the caller sees every row in file
 * order.
 */
#include "files/channel_csv.h"

#include <array>
#include <span>
#include <string>
#include <utility>

#include "core/address_map.h"
#include "files/channel_csv_cells.h"
#include "files/channel_csv_common.h"
#include "files/channel_csv_grid.h"
#include "files/channel_csv_texts.h"
#include "files/csv_text.h"

namespace tarvo::files {

namespace {

namespace t = csv_texts;

std::vector<std::vector<std::string>> titlesOf(CsvFormat format) {
    return format == CsvFormat::Grid ? grid_csv::titles() : common_csv::titles();
}

std::span<const int> requiredOf(CsvFormat format) {
    if (format == CsvFormat::Grid) return grid_csv::kRequired;
    return common_csv::kRequired;
}

}  // namespace

std::vector<std::string> csvHeader(CsvFormat format) {
    std::vector<std::string> header;
    for (const std::vector<std::string>& titles : titlesOf(format))
        header.push_back(titles.front());
    return header;
}

std::vector<std::string> csvRow(CsvFormat format, const channels::RowCells& cells) {
    return format == CsvFormat::Grid ? grid_csv::row(cells) : common_csv::row(cells);
}

ChannelCsvRows readChannelCsv(std::string_view text, CsvFormat format, Language language,
                              bool numbered) {
    ChannelCsvRows result;
    const CsvReadResult csv = parseCsv(text);
    if (csv.error) {
        // The parse error's line is kept; the other fields stay empty because no single cell is to
        // blame.
        result.refusals.push_back({csv.error->line, 0, {}, {}, csv.error->message(language)});
        return result;
    }
    if (csv.records.empty()) {
        result.refusals.push_back({1, 0, {}, {}, t::kNoHeader.str(language)});
        return result;
    }
    const CsvRecord& header = csv.records.front();
    const std::vector<std::vector<std::string>> titles = titlesOf(format);
    const CsvColumns columns(header, titles);
    for (int column : requiredOf(format)) {
        const int numberColumn =
            format == CsvFormat::Grid ? int{channels::kColNumber} : int{common_csv::kLocation};
        const bool number = column == numberColumn;
        // The channel-number column is required only when rows are numbered; every other required
        // column is needed either way.
        if (!columns.has(column) && (numbered || !number)) {
            result.refusals.push_back({header.line,
                                       0,
                                       titles[static_cast<std::size_t>(column)].front(),
                                       {},
                                       t::kMissingColumn.str(language)});
        }
    }
    // All missing columns are listed before giving up, so one reading reports every one of them.
    if (!result.refusals.empty()) return result;

    // Holds 0 for a channel no row has taken yet, otherwise the line of the row that took it.
    std::array<int, map::kChannelCount> lineOf{};  // the line that took each channel
    for (std::size_t i = 1; i < csv.records.size(); ++i) {
        const CsvRecord& record = csv.records[i];
        ChannelCsvRow row = format == CsvFormat::Grid
                                ? grid_csv::read(record, columns, language, numbered)
                                : common_csv::read(record, columns, language, numbered);
        if (numbered && row.placed) {
            int& first = lineOf[static_cast<std::size_t>(row.channel)];
            if (first != 0) {
                row.placed = false;
                row.refusals.push_back(refusalOf(row.line, *row.cells[channels::kColNumber],
                                                 t::kDuplicateChannel.str(language) +
                                                     std::to_string(first) +
                                                     t::kDuplicateChannelEnd.str(language)));
            } else {
                first = row.line;
            }
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

}  // namespace tarvo::files
