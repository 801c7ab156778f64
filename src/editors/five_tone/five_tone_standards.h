#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "editors/five_tone/five_tone_layout.h"

// The standards tab of the 5-tone editor: the grid `MSF_Chann` (row s + 1 is standard s, block
// 576 + s) with its floating list `Combo_edit`, and the frequency viewer (`Combo_stxh`,
// `Label_code`, `Label_freq`).
namespace tarvo::signalling::five_tone {

enum StandardColumn {
    kColName = 0,
    kColPeriod = 1,
    kColGroupCall = 2,
    kColRepeat = 3,
    kStandardColumns = 4,
};
using StandardRow = std::array<std::string, kStandardColumns>;

// The fifteen standard names in index order (every list of standards).
std::vector<std::string> standardNames();

// Row of standard s (0..14): its name, the period 20 + 10 * byte 0 without a range check
// (0xFF shows 2570), and the group-call and repeat digits (above 15 a single space).
StandardRow standardRow(const RadioImage& image, int standard);

// The entries `Combo_edit` is refilled with over a column: the periods "20" .. "200", or the
// digits "0" .. "F"; nothing for the name column.
std::vector<std::string> standardCellEntries(int column);

// An entry chosen in `Combo_edit` over (row, column), rows 1..15: its position is stored into
// byte column - 1 of block 576 + row - 1. Returns the text the cell shows; a cell or position
// outside the grid and its list stores nothing.
std::string standardSettingChosen(AppState& state, int row, int column, int index);

// The frequency viewer: "0" .. "F" for `Label_code` index d, and the digit frequencies of a
// standard for `Label_freq` index d ("1981.0"; empty for an index that is no standard).
std::array<std::string, kFiveToneDigits> digitLabels();
std::array<std::string, kFiveToneDigits> digitFrequencies(int standard);

}  // namespace tarvo::signalling::five_tone
