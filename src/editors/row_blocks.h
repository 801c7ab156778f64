#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/app_state.h"
#include "core/language.h"
#include "core/radio_image.h"

// The rows of a grid whose row r is one image block in each of its tables (the channel grid:
// the channel record and the name record; the FM grid: the preset block). Inserting, deleting
// and moving rows moves those blocks whole, so everything a row holds travels with it.
namespace tarvo::editors {

struct RowBlocks {
    std::span<const int> tables;  // the block of row 0 in each table
    int rows = 0;
    int firstNumber = 0;  // the number the grid shows on row 0
    Bilingual unit;       // what a row holds, as messages name it: "信道" / "channel"
    std::function<bool(const RadioImage& image, int row)> isEmpty;
    // Empties a freed row as the editor empties one.
    std::function<void(RadioImage& image, int row)> empty;
};

// An editor's row operations on the image (rows counted from 0), as the grid's row menu runs
// them. Each that stores returns whether it did (a refusal raised its message through the
// state's prompt and changed nothing); paste returns the number of rows it pasted.
struct RowRules {
    std::function<std::string(const RadioImage& image, int first, int last)> copy;
    std::function<int(AppState& state, int row, std::string_view text)> paste;
    // Insert blank row: the rows from `row` on move down one and `row` is emptied; refused
    // with a message while the last row holds data.
    std::function<bool(AppState& state, int row)> insert;
    // Delete rows: the rows below move up, and as many rows at the end are emptied.
    std::function<bool(AppState& state, int first, int last)> remove;
    // Rows first..last move one up (step -1) or down (+1), the row they pass taking the place
    // they leave; false at the edge of the grid.
    std::function<bool(AppState& state, int first, int last, int step)> move;
    // Fill down column `column` (the number column: whole rows); none: the grid has no Fill down.
    std::function<bool(AppState& state, int first, int last, int column)> fill{};
};

// The rules of a grid of `grid`'s rows: insert, delete and move as its blocks, with the
// editor's own copy, paste and fill.
RowRules rowRules(const RowBlocks& grid, decltype(RowRules::copy) copy,
                  decltype(RowRules::paste) paste, decltype(RowRules::fill) fill = {});

}  // namespace tarvo::editors
