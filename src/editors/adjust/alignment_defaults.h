#pragma once

#include "core/alignment_table.h"

namespace tarvo {
class AppState;
}

namespace tarvo::adjust {

// Row of the frequency limits in the alignment tables.
inline constexpr int kLimitsRow = 9;

// The factory alignment table: rows 0..9 from constants, every other cell 0.
AlignmentTable factoryAlignmentTable();

// Copies rows 0..15, columns 0..15 of the factory table into the working table; column 16
// and rows 16..32 of the working table stay as they are.
void copyFactoryToWorking(const AlignmentTable& factory, AlignmentTable& working);

// The Default button: the factory table is rebuilt and copied into the working table.
void restoreFactoryAlignment(AppState& state);

}  // namespace tarvo::adjust
