/*
 * Keeps the sixteen preset rows of the grid in step with the image: refresh redraws every row from
 * it, and each click or row move first commits the open text box to its own cell.
 */
#include "editors/fm/fm_grid.h"

#include <string>

#include "editors/fm/fm_defaults.h"

namespace tarvo::fm {

FmGrid::FmGrid(AppState& state) : state_(state) {
    for (int r = 0; r < kPresets; ++r)
        grid_.setCell(r, kColNumber, std::to_string(presetOfRow(r)));
}

void FmGrid::showRow(int r, const FmRow& row) {
    grid_.setCell(r, kColFrequency, row.frequency);
    grid_.setCell(r, kColName, row.name);
}

void FmGrid::refresh() {
    // Dropped before redrawing, so an edit begun before a Clear or Default never commits over the
    // new image.
    grid_.cancel();
    for (int r = 0; r < kPresets; ++r)
        showRow(r, Fm_DecodeRow(state_.image, presetOfRow(r)));
}

void FmGrid::commitOpenEdit() {
    if (auto edit = grid_.close()) {
        showRow(edit->row, commitCell(state_, presetOfRow(edit->row), edit->column, edit->text));
    }
}

void FmGrid::click(int r, int c) {
    if (r < 0 || r >= kPresets || !opensTextBox(c)) return;
    commitOpenEdit();
    grid_.setCurrent(r, c);
    grid_.openTextBox(r, c);
}

void FmGrid::goToRow(int r) {
    if (r < 0 || r >= kPresets) return;
    commitOpenEdit();
    grid_.moveCursor(r, grid_.currentColumn());
}

void FmGrid::clear() {
    Fm_Clear(state_.image);
    refresh();
}

void FmGrid::loadDefaults() {
    Fm_Defaults(state_.image);
    refresh();
}

}  // namespace tarvo::fm
