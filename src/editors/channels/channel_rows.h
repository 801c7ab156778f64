#pragma once

#include <string>
#include <string_view>

#include "core/app_state.h"
#include "editors/row_blocks.h"

// Row operations of the channel grid on the image. A row is a channel: its record and its name
// record go together wherever the row goes. Messages go through the state's prompt service in
// the language of the moment; an operation that raises one changes nothing.
namespace tarvo::channels {

// Channels first..last as text for the clipboard: one line per channel (CR LF), its grid cells
// in the grid layout of a channel list file, the channel number first, separated by tabs.
std::string copyRows(const RadioImage& image, int first, int last);

// Pastes lines of text (as copyRows writes them, or rows of a spreadsheet) onto the channels
// from `row` on, one channel per line: each line replaces its channel, every cell run through
// the grid's rules as if typed or picked and left (the channel number column is ignored). A
// refused cell, or a line beyond the last channel, refuses the whole paste with a message
// naming it. Returns the number of channels pasted (0: nothing changed).
int pasteRows(AppState& state, int row, std::string_view text);

// Fill down: the cell of channel `first` in `column` goes into channels first + 1 .. last, as if
// typed or picked there and left; the channel number column fills whole rows (each as a paste
// of channel `first`). A refused cell refuses the whole fill with a message naming it.
bool fillDown(AppState& state, int first, int last, int column);

// The row operations of the channel grid: copy, paste and fill down above; insert blank row
// (refused while channel 199 is programmed), delete rows (the freed channels at the end
// emptied as Clear empties a channel) and move rows, each moving channel and name records.
const editors::RowRules& rowRules();

}  // namespace tarvo::channels
