#include "editors/five_tone/five_tone_encode_grid.h"

#include <utility>

#include "editors/five_tone/five_tone_standards.h"

namespace tarvo::signalling::five_tone {

EncodeGrid::EncodeGrid(AppState& state)
    : state_(state), grid_(kCodes, kEncodeColumns), names_(standardNames()) {}

void EncodeGrid::showRow(int r) {
    const EncodeRow row = encodeRow(state_.image, r + 1);
    for (int c = 0; c < kEncodeColumns; ++c)
        grid_.setCell(r, c, row[static_cast<std::size_t>(c)]);
}

void EncodeGrid::refresh() {
    grid_.cancel();
    for (int r = 0; r < kCodes; ++r)
        showRow(r);
}

void EncodeGrid::click(int r, int c) {
    if (grid_.isOpen()) {
        // Only a refused leave keeps an editor open across a click on another cell: the
        // cursor goes back to the editor's cell, and the editor takes the focus again.
        if (r != grid_.editRow() || c != grid_.editColumn()) {
            grid_.moveCursor(grid_.editRow(), grid_.editColumn());
        }
        grid_.refocus();
        return;
    }
    if (r < 0 || r >= kCodes || !opensEncodeCell(c, cell(r, kColFrame1))) return;
    grid_.setCurrent(r, c);
    if (c == kColStandard) {
        grid_.openList(r, c, names_, /*takesTyping=*/false, /*focus=*/true);
        // The stored standard is preselected, or no entry.
        const std::optional<int> stored = storedStandard(state_.image, r + 1);
        grid_.setText(stored ? names_[static_cast<std::size_t>(*stored)] : std::string());
        grid_.setPickedText(grid_.text());
    } else {
        grid_.openTextBox(r, c);
    }
}

void EncodeGrid::leaveCell(int r, int c) {
    // The cell left is the one the open editor was opened on.
    const bool open = grid_.isOpen();
    const int row = open ? grid_.editRow() : r;
    const int column = open ? grid_.editColumn() : c;
    if (row < 0 || row >= kCodes) return;
    std::optional<std::string_view> text;
    if (open) text = grid_.text();
    const EncodeLeave leave = leaveEncodeCell(state_, row + 1, column, text);
    if (leave.refused) {
        grid_.moveCursor(row, column);
        grid_.refocus();
        return;
    }
    grid_.close();  // everything typed or chosen is stored already
    showRow(row);
    if (leave.blankRow) {
        for (int col = kColFrame1; col <= kColStandard; ++col)
            grid_.setCell(row, col, {});
    }
}

int EncodeGrid::textKey(int key) const {
    return frameBoxKey(grid_.text(), key);
}

void EncodeGrid::textChanged(std::string text) {
    if (grid_.editor() != GridEdit::Editor::TextBox) return;
    frameTextChanged(state_, grid_.editRow() + 1, grid_.editColumn(), text);
    grid_.setText(std::move(text));
}

void EncodeGrid::standardPicked(int index) {
    if (grid_.editor() != GridEdit::Editor::List) return;
    grid_.setText(standardChosen(state_, grid_.editRow() + 1, index));
    grid_.setPickedText(grid_.text());
}

void EncodeGrid::doubleClick(int r, int c) {
    if (grid_.isOpen() || c != kColCode || r < 0 || r >= kCodes) return;
    clearCode(state_, r + 1);
    refresh();
}

}  // namespace tarvo::signalling::five_tone
