#include "editors/channels/channel_rows.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/channel_layout.h"
#include "editors/channels/channel_csv_applier.h"
#include "editors/channels/channel_editing.h"
#include "editors/channels/channel_record.h"
#include "editors/channels/channel_texts.h"
#include "editors/row_blocks.h"
#include "editors/row_messages.h"
#include "files/channel_csv.h"
#include "files/channel_csv_cells.h"
#include "files/channel_csv_grid.h"
#include "files/csv_text.h"

namespace tarvo::channels {

namespace {

namespace messages = editors::row_messages;
using files::ChannelCsvRow;
using files::CsvCell;

constexpr int kLast = kRows - 1;
constexpr int kTables[] = {map::kChannelFirstBlock, map::kNameFirstBlock};

// The grid's columns as a header in the language of the moment: a pasted line is a row of the
// grid layout without its header, and a refused cell is named by its column's title.
files::CsvColumns gridColumns(Language language) {
    files::CsvRecord header;
    for (const std::vector<std::string>& titles : files::grid_csv::titles())
        header.fields.push_back(language == Language::Chinese ? titles.back() : titles.front());
    return files::CsvColumns(header, files::grid_csv::titles());
}

// A row to run through the grid: whether it replaces the whole channel (a paste) or gives a
// few cells (a fill), and the pasted line it came from.
struct RowInput {
    ChannelCsvRow row;
    bool whole = true;
    std::optional<int> pastedRow;
};

// Runs the rows through the grid of a scratch state; the image takes the result only when
// every cell was taken. A whole row empties its channel first, so that it replaces it.
bool applyRows(AppState& state, const std::vector<RowInput>& rows) {
    ScratchGrid scratch(state.image, state.bandLimits, state.language);
    for (const RowInput& input : rows) {
        const int channel = input.row.channel;
        if (input.whole) {
            clearChannel(scratch.state.image, channel);
            scratch.grid.decodeRow(channel);
        }
        const std::vector<files::CsvRefusal> refusals = scratch.apply(input.row);
        if (refusals.empty()) continue;
        const files::CsvRefusal& refused = refusals.front();
        state.prompt().show(messages::cellRefused(state.language, texts::kRowUnit,
                                                  {input.pastedRow, channel, refused.column - 1,
                                                   refused.field, refused.value, refused.reason}));
        return false;
    }
    state.image = scratch.state.image;
    return true;
}

// The cell of a grid column, as a row of the grid layout would give it.
CsvCell gridCell(const files::CsvColumns& columns, int column, const std::string& text) {
    files::CsvRecord record;
    record.fields.assign(kColumns, std::string());
    record.fields[static_cast<std::size_t>(column)] = text;
    return *columns.cell(record, column);
}

}  // namespace

std::string copyRows(const RadioImage& image, int first, int last) {
    std::string text;
    for (int channel = first; channel <= last; ++channel) {
        text += files::formatCsvLine(
            files::csvRow(files::CsvFormat::Grid, decodeChannel(image, channel)), '\t');
    }
    return text;
}

int pasteRows(AppState& state, int row, std::string_view text) {
    const files::CsvReadResult csv = files::parseCsv(text);
    if (csv.error) {
        state.prompt().show({PromptIcon::Warning, titles::kPromptLower.str(state.language),
                             csv.error->message(state.language)});
        return 0;
    }
    const files::CsvColumns columns = gridColumns(state.language);
    std::vector<RowInput> rows;
    for (std::size_t i = 0; i < csv.records.size(); ++i) {
        const int pasted = static_cast<int>(i) + 1;
        const int channel = row + pasted - 1;
        if (channel > kLast) {
            state.prompt().show(
                messages::pastLastRow(state.language, texts::kRowUnit, pasted, kLast));
            return 0;
        }
        // The channel number column is not read: the lines go to consecutive channels.
        ChannelCsvRow input =
            files::grid_csv::read(csv.records[i], columns, state.language, /*numbered=*/false);
        input.channel = channel;
        input.line = pasted;
        rows.push_back({std::move(input), true, pasted});
    }
    if (rows.empty() || !applyRows(state, rows)) return 0;
    return static_cast<int>(rows.size());
}

bool fillDown(AppState& state, int first, int last, int column) {
    if (last <= first) return false;
    const files::CsvColumns columns = gridColumns(state.language);
    const std::vector<std::string> source =
        files::csvRow(files::CsvFormat::Grid, decodeChannel(state.image, first));
    std::vector<RowInput> rows;
    for (int channel = first + 1; channel <= last; ++channel) {
        RowInput input;
        input.row.channel = channel;
        input.whole = column == kColNumber;
        if (input.whole) {
            for (int c = kColBand; c < kColumns; ++c)
                input.row.cells[c] = gridCell(columns, c, source[c]);
        } else {
            // The cell as typed into a channel that keeps its receive frequency (a channel
            // without one takes nothing but a receive frequency).
            const std::string rx = decodeChannel(state.image, channel)[kColRxFreq];
            input.row.cells[kColRxFreq] = gridCell(columns, kColRxFreq, rx);
            input.row.cells[column] = gridCell(columns, column, source[column]);
        }
        rows.push_back(std::move(input));
    }
    return applyRows(state, rows);
}

const editors::RowRules& rowRules() {
    static const editors::RowRules rules =
        editors::rowRules({kTables, kRows, 0, texts::kRowUnit, isEmptyChannel, clearChannel},
                          copyRows, pasteRows, fillDown);
    return rules;
}

}  // namespace tarvo::channels
