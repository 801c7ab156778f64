#pragma once

#include <string>
#include <string_view>

#include "core/app_state.h"
#include "editors/row_blocks.h"

// Row operations of the FM preset grid on the image; grid row r (0..15) is preset r + 1, and a
// row moves as its whole block (frequency and name). Messages go through the state's prompt
// service in the language of the moment; an operation that raises one changes nothing.
namespace tarvo::fm {

// Rows first..last as text for the clipboard: one line per preset (CR LF), its three grid
// cells (number, frequency, name) separated by tabs.
std::string copyRows(const RadioImage& image, int first, int last);

// Pastes lines of text onto the presets from row `row` on, one preset per line (the number
// column is ignored): the frequency and then the name of each line committed through the preset
// rules, as if typed and left. A cell that raises a message, or a line beyond the last preset,
// refuses the whole paste with a message naming it. Returns the number of presets pasted.
int pasteRows(AppState& state, int row, std::string_view text);

// The row operations of the preset grid: copy and paste above; insert blank row (refused
// while preset 16 has a frequency), delete rows (the freed presets at the end emptied as
// emptying a frequency cell empties one) and move rows, each moving whole preset blocks.
const editors::RowRules& rowRules();

}  // namespace tarvo::fm
