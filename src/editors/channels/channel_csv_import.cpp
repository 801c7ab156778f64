/*
 * Runs a channel list file through the channel grid's own editing rules on a scratch copy of the
 * image. The file is read into rows first, and a file-wide refusal stops everything. Each row is
 * then applied to a grid that has been emptied the way the Clear button empties it. The caller's
 * image takes the scratch image only when no row left a refusal.
 */
#include "editors/channels/channel_csv_import.h"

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
    // A file-wide fault ends the import before any row is tried, so the image is untouched.
    if (!file.refusals.empty()) {
        result.refusals = std::move(file.refusals);
        return result;
    }

    // The grid of a scratch state, emptied as the Clear button empties it.
    RecordingPrompt prompt;
    // The scratch state works on a copy of the image, so rows that fail never reach the caller's
    // image.
    AppState scratch(prompt);
    scratch.image = image;
    scratch.bandLimits = limits;
    scratch.language = language;
    ChannelEditing grid(scratch);
    grid.refresh();
    // Refreshing and then clearing every channel means each row lands on an empty table.
    grid.clearAll();
    for (files::ChannelCsvRow& row : file.rows) {
        std::vector<files::CsvRefusal> refusals = std::move(row.refusals);
        // A row the reader already refused is not applied; its refusals are passed on as they are.
        if (refusals.empty()) {
            refusals = applyCsvRow(row, grid, prompt, language);
            // A row counts only if it applied cleanly and its channel is programmed afterwards.
            if (refusals.empty() && !isEmptyChannel(scratch.image, row.channel)) ++result.channels;
        }
        for (files::CsvRefusal& r : refusals)
            result.refusals.push_back(std::move(r));
    }
    // The import is all or nothing: any refusal keeps the old image and reports no channels.
    if (result.refusals.empty()) {
        image = scratch.image;
    } else {
        result.channels = 0;
    }
    return result;
}

}  // namespace tarvo::channels
