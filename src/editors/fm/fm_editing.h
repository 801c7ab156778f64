#pragma once

#include <string_view>

#include "core/app_state.h"
#include "editors/fm/fm_preset.h"

namespace tarvo::fm {

// The columns of the preset grid.
enum Column { kColNumber = 0, kColFrequency = 1, kColName = 2, kColumns = 3 };

// Whether a click on the column opens the text box (the frequency and the name; the preset
// number opens nothing).
bool opensTextBox(int column);

// The commits of the preset grid, run only when the text box was opened on the cell and its
// text changed. Each stores what the row becomes, then raises its message, and returns the row
// as the image now shows it. A preset outside 1..16 stores nothing and shows an empty row.

// The frequency cell (value v of the typed text):
//   87 <= v <= 108: the frequency cut to 10 Hz;
//   otherwise, text not blank: 87 MHz, then the receive-frequency message (an empty preset is
//   created so);
//   blank text: the preset is deleted (bytes 0-7 = 0, bytes 8-15 = 0xFF).
// The row is then stored whole (Fm_EncodeRow): the frequency and the name the row shows, placed
// by its length (a factory label at byte 8 moves to its place; a created preset has no name).
FmRow commitFrequency(AppState& state, int preset, std::string_view text);

// The name cell: the first six characters of the trimmed text in capitals, placed by length;
// on an empty preset nothing is stored (a name needs a frequency). More than six characters
// raise the name message after the store.
FmRow commitName(AppState& state, int preset, std::string_view text);

// The commit of the cell (preset, column); column 0 commits nothing.
FmRow commitCell(AppState& state, int preset, int column, std::string_view text);

}  // namespace tarvo::fm
