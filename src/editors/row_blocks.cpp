#include "editors/row_blocks.h"

#include <algorithm>
#include <vector>

namespace tarvo::editors {

namespace {

void copyRow(RadioImage& image, const RowBlocks& grid, int from, int to) {
    for (int first : grid.tables)
        image.setBlock(first + to, image.block(first + from));
}

}  // namespace

void insertRow(RadioImage& image, const RowBlocks& grid, int row) {
    for (int r = grid.rows - 1; r > row; --r)
        copyRow(image, grid, r - 1, r);
    grid.empty(image, row);
}

void deleteRows(RadioImage& image, const RowBlocks& grid, int first, int last) {
    const int count = last - first + 1;
    for (int r = first; r + count < grid.rows; ++r)
        copyRow(image, grid, r + count, r);
    for (int r = grid.rows - count; r < grid.rows; ++r)
        grid.empty(image, r);
}

bool moveRows(RadioImage& image, const RowBlocks& grid, int first, int last, int step) {
    const int low = std::min(first, first + step);
    const int high = std::max(last, last + step);
    if (low < 0 || high >= grid.rows) return false;
    for (int table : grid.tables) {
        std::vector<RadioImage::Block> blocks;
        for (int r = low; r <= high; ++r)
            blocks.push_back(image.block(table + r));
        // Up: the row above the moved ones goes to the end; down: the row below to the front.
        if (step < 0) {
            std::rotate(blocks.begin(), blocks.begin() + 1, blocks.end());
        } else {
            std::rotate(blocks.rbegin(), blocks.rbegin() + 1, blocks.rend());
        }
        for (int r = low; r <= high; ++r)
            image.setBlock(table + r, blocks[static_cast<std::size_t>(r - low)]);
    }
    return true;
}

}  // namespace tarvo::editors
