/*
 * Implements insert, delete and move for grids stored as one image block per row in each table.
 * Every step works block by block across all the tables, so a row's parts in each table move
 * together. rowRules binds these to a copy of the RowBlocks, next to the editor's own copy, paste
 * and fill.
 */
#include "editors/row_blocks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "editors/row_messages.h"

namespace tarvo::editors {

namespace {

void copyRow(RadioImage& image, const RowBlocks& grid, int from, int to) {
    // Row r of a table is block first + r; copying whole blocks carries every field of the row.
    for (int first : grid.tables)
        image.setBlock(first + to, image.block(first + from));
}

bool insertRow(AppState& state, const RowBlocks& grid, int row) {
    const int last = grid.rows - 1;
    // The number shown is last + firstNumber: with 200 rows numbered from 1, the message names row
    // 200.
    if (!grid.isEmpty(state.image, last)) {
        state.prompt().show(
            row_messages::lastRowInUse(state.language, grid.unit, last + grid.firstNumber));
        return false;
    }
    // Going from the bottom up, each row is copied before it is overwritten.
    for (int r = last; r > row; --r)
        copyRow(state.image, grid, r - 1, r);
    grid.empty(state.image, row);
    return true;
}

bool deleteRows(AppState& state, const RowBlocks& grid, int first, int last) {
    const int count = last - first + 1;
    // With first 2, last 4 and 10 rows, count is 3: rows 5..9 go to 2..6, then rows 7..9 are
    // emptied.
    for (int r = first; r + count < grid.rows; ++r)
        copyRow(state.image, grid, r + count, r);
    for (int r = grid.rows - count; r < grid.rows; ++r)
        grid.empty(state.image, r);
    return true;
}

bool moveRows(AppState& state, const RowBlocks& grid, int first, int last, int step) {
    const int low = std::min(first, first + step);
    const int high = std::max(last, last + step);
    // With step -1 on rows 3..5, low is 2 and high is 5; rotating [2,3,4,5] left gives [3,4,5,2],
    // so the old row 2 ends up below them.
    if (low < 0 || high >= grid.rows) return false;
    for (int table : grid.tables) {
        std::vector<RadioImage::Block> blocks;
        for (int r = low; r <= high; ++r)
            blocks.push_back(state.image.block(table + r));
        // Up: the row above the moved ones goes to the end; down: the row below to the front.
        if (step < 0) {
            std::rotate(blocks.begin(), blocks.begin() + 1, blocks.end());
        } else {
            // With step +1 on rows 3..5, the span is 3..6; rotating right gives [6,3,4,5].
            std::rotate(blocks.rbegin(), blocks.rbegin() + 1, blocks.rend());
        }
        for (int r = low; r <= high; ++r)
            state.image.setBlock(table + r, blocks[static_cast<std::size_t>(r - low)]);
    }
    return true;
}

}  // namespace

RowRules rowRules(const RowBlocks& grid, decltype(RowRules::copy) copy,
                  decltype(RowRules::paste) paste, decltype(RowRules::fill) fill) {
    // Each lambda keeps its own copy of grid, but tables is a span, so the table array it views
    // must outlive the rules.
    return {std::move(copy),
            std::move(paste),
            [grid](AppState& state, int row) { return insertRow(state, grid, row); },
            [grid](AppState& state, int first, int last) {
                return deleteRows(state, grid, first, last);
            },
            [grid](AppState& state, int first, int last, int step) {
                return moveRows(state, grid, first, last, step);
            },
            std::move(fill)};
}

}  // namespace tarvo::editors
