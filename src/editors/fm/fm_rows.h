#pragma once

#include <string>
#include <string_view>

#include "core/app_state.h"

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

// Inserts an empty preset at row `row`: the presets from there on move down one. Refused with
// a message while the last preset (16) has a frequency.
bool insertBlankRow(AppState& state, int row);

// Deletes rows first..last: the presets below move up, and as many presets at the end are
// emptied as emptying a frequency cell empties a preset.
bool deleteRows(AppState& state, int first, int last);

// Moves rows first..last one up (step -1) or down (+1); false at the top or the bottom.
bool moveRows(AppState& state, int first, int last, int step);

}  // namespace tarvo::fm
