#pragma once

#include <array>
#include <cstdint>

namespace tarvo {

// The adjustment editor's tables, held outside the radio image: 33 rows of 17 cells. Rows
// 0..8 are the alignment values, row 9 the frequency limits of the radio; column 16 is an
// extra cell that only a radio read fills.
inline constexpr int kAlignmentRows = 33;
inline constexpr int kAlignmentColumns = 17;
using AlignmentRow = std::array<std::uint8_t, kAlignmentColumns>;
using AlignmentTable = std::array<AlignmentRow, kAlignmentRows>;
// Row 9, columns 12..15: cells of the radio that the editor carries without using them.
using CarriedCells = std::array<std::uint8_t, 4>;

}  // namespace tarvo
