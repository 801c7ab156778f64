#pragma once

#include <vector>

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

}  // namespace tarvo::channels
