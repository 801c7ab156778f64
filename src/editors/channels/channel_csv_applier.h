#pragma once

#include <vector>

#include "core/app_state.h"
#include "core/band.h"
#include "core/language.h"
#include "core/prompt.h"
#include "editors/channels/channel_editing.h"
#include "files/channel_csv_row.h"

namespace tarvo::channels {

// Runs the cells of one row of a channel list through the channel grid as the window would:
// each text typed into its cell or its item picked from the list, the cell then left (the
// band first, the receive frequency and tone before the transmit frequency and tone, the
// settings, the name last). `prompt` is the grid state's prompt service: a message the grid
// raises refuses the cell, as does a cell the grid has no place for. Every cell is tried (a
// refused cell does not stop the others, only the cells that hang on it); the refusals are
// empty when the grid took every cell.
std::vector<files::CsvRefusal> applyCsvRow(const files::ChannelCsvRow& row, ChannelEditing& grid,
                                           RecordingPrompt& prompt, Language language);

// The channel grid of a scratch state over a copy of the image, with the band limits and the
// language of the moment: rows run through it first, and the image takes its copy only when
// the grid took every row.
struct ScratchGrid {
    ScratchGrid(const RadioImage& image, const BandLimits& limits, Language language);
    std::vector<files::CsvRefusal> apply(const files::ChannelCsvRow& row) {
        return applyCsvRow(row, grid, prompt, state.language);
    }

    RecordingPrompt prompt;
    AppState state{prompt};
    ChannelEditing grid{state};
};

}  // namespace tarvo::channels
