#pragma once

#include <functional>
#include <span>

#include "core/radio_image.h"

// The rows of a grid whose row r is one image block in each of its tables (the channel grid:
// the channel record and the name record; the FM grid: the preset block). Inserting, deleting
// and moving rows moves those blocks whole, so everything a row holds travels with it.
namespace tarvo::editors {

struct RowBlocks {
    std::span<const int> tables;  // the block of row 0 in each table
    int rows = 0;
    // Empties a freed row as the editor empties one.
    std::function<void(RadioImage& image, int row)> empty;
};

// Rows row .. rows - 2 move down one (the last row's blocks are overwritten: the caller checks
// that it is free); row is emptied.
void insertRow(RadioImage& image, const RowBlocks& grid, int row);

// Rows first..last go: the rows below move up, and as many rows at the end are emptied.
void deleteRows(RadioImage& image, const RowBlocks& grid, int first, int last);

// Rows first..last move one row up (step -1) or down (+1); the row they pass takes the place
// they leave. False, and nothing moves, when they are at the edge of the grid already.
bool moveRows(RadioImage& image, const RowBlocks& grid, int first, int last, int step);

}  // namespace tarvo::editors
