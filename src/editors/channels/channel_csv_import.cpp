#include "editors/channels/channel_csv_import.h"

#include <array>
#include <utility>

#include "core/app_state.h"
#include "core/prompt.h"
#include "editors/channels/channel_csv_applier.h"
#include "editors/channels/channel_editing.h"

namespace tarvo::channels {

CsvImportResult importChannelCsv(std::string_view text, files::CsvFormat format, RadioImage& image,
                                 const BandLimits& limits, Language language) {
    CsvImportResult result;
    files::ChannelCsvRows file = files::readChannelCsv(text, format, language);
    if (!file.refusals.empty()) {
        result.refusals = std::move(file.refusals);
        return result;
    }

    // The grid of a scratch state. The channels the file has no row for are emptied, as
    // deleting their receive frequency empties them; a channel with a row keeps every byte
    // that its cells, as the grid already shows them, leave alone.
    RecordingPrompt prompt;
    AppState scratch(prompt);
    scratch.image = image;
    scratch.bandLimits = limits;
    scratch.language = language;
    ChannelEditing grid(scratch);
    grid.refresh();
    std::array<bool, kRows> inFile{};
    for (const files::ChannelCsvRow& row : file.rows) {
        if (row.placed) inFile[static_cast<std::size_t>(row.channel)] = true;
    }
    for (int r = 0; r < kRows; ++r) {
        if (inFile[static_cast<std::size_t>(r)] || grid.cell(r, kColRxFreq).empty()) continue;
        grid.openEditor(r, kColRxFreq);
        grid.setTextBoxText("");
        grid.leaveCell(r, kColRxFreq);
    }
    for (files::ChannelCsvRow& row : file.rows) {
        // The cells that translated go to the grid even when others did not, so that one
        // import names every refused cell of every row.
        std::vector<files::CsvRefusal> refusals = std::move(row.refusals);
        if (row.placed) {
            const bool whole = refusals.empty();
            for (files::CsvRefusal& r : applyCsvRow(row, grid, prompt, language))
                refusals.push_back(std::move(r));
            if (whole && refusals.empty() && !isEmptyChannel(scratch.image, row.channel))
                ++result.channels;
        }
        for (files::CsvRefusal& r : refusals)
            result.refusals.push_back(std::move(r));
    }
    if (result.refusals.empty()) {
        image = scratch.image;
    } else {
        result.channels = 0;
    }
    return result;
}

}  // namespace tarvo::channels
