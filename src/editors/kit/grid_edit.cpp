/*
 * Keeps the cell texts row-major in one flat vector, with bounds-checked indexing. A per-row
 * change flag plus `anyChanged_` lets `takeChangedRows` report and clear the rows to repaint. The
 * floating editor is tracked alongside: `open` records the cell and its opening text, and `close`,
 * `confirm` and `cancel` end it with or without an edit.
 */
#include "editors/kit/grid_edit.h"

#include <stdexcept>

namespace tarvo {

// Every row starts flagged, so the first `takeChangedRows` returns all rows (0, 1, 2 for a 3×4
// grid).
GridEdit::GridEdit(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      cells_(static_cast<std::size_t>(rows * columns)),
      changed_(static_cast<std::size_t>(rows), true),
      anyChanged_(true) {}

std::size_t GridEdit::index(int r, int c) const {
    if (r < 0 || r >= rows_ || c < 0 || c >= columns_) {
        throw std::out_of_range("no such grid cell");
    }
    // In a 3×4 grid, cell (1, 2) is at 1*4+2 = 6.
    return static_cast<std::size_t>(r * columns_ + c);
}

const std::string& GridEdit::cell(int r, int c) const {
    return cells_[index(r, c)];
}

void GridEdit::setCell(int r, int c, std::string text) {
    std::string& cell = cells_[index(r, c)];
    // An equal text leaves the row unflagged, so a sync rewrites nothing for it.
    if (cell == text) return;
    cell = std::move(text);
    changed_[static_cast<std::size_t>(r)] = true;
    anyChanged_ = true;
}

std::vector<int> GridEdit::takeChangedRows() {
    std::vector<int> rows;
    // Skips the scan of every row when nothing changed since the last call.
    if (!anyChanged_) return rows;
    for (int r = 0; r < rows_; ++r) {
        if (changed_[static_cast<std::size_t>(r)]) rows.push_back(r);
    }
    changed_.assign(changed_.size(), false);
    anyChanged_ = false;
    return rows;
}

void GridEdit::setCurrent(int r, int c) {
    // Called only for its bounds check: a bad cell throws before the cursor moves.
    index(r, c);
    row_ = r;
    column_ = c;
}

void GridEdit::moveCursor(int r, int c) {
    setCurrent(r, c);
    cursorMoved_ = true;
}

const std::vector<std::string>& GridEdit::listItems() const {
    static const std::vector<std::string> none;
    return listItems_ != nullptr ? *listItems_ : none;
}

void GridEdit::open(Editor editor, int r, int c) {
    openingText_ = cell(r, c);
    editor_ = editor;
    visible_ = true;
    editRow_ = r;
    editColumn_ = c;
    text_ = openingText_;
    picked_ = openingText_;
}

void GridEdit::openTextBox(int r, int c) {
    open(Editor::TextBox, r, c);
    focus_ = Focus::TextBox;
}

void GridEdit::openList(int r, int c, const std::vector<std::string>& items, bool takesTyping,
                        bool focus) {
    open(Editor::List, r, c);
    listItems_ = &items;
    listTakesTyping_ = takesTyping;
    if (focus) focus_ = Focus::List;
}

std::optional<GridEdit::Edit> GridEdit::close() {
    if (editor_ == Editor::None) return std::nullopt;
    // Compared before `text_` is moved out below.
    const bool changed = text_ != openingText_;
    editor_ = Editor::None;
    visible_ = false;
    if (!changed) return std::nullopt;
    return Edit{editRow_, editColumn_, std::move(text_)};
}

std::optional<GridEdit::Edit> GridEdit::confirm() {
    if (editor_ == Editor::None) return std::nullopt;
    // Unlike `close`, this returns the edit even when the text is unchanged.
    Edit edit{editRow_, editColumn_, std::move(text_)};
    cancel();
    return edit;
}

void GridEdit::refocus() {
    if (editor_ == Editor::None) return;
    visible_ = true;
    focus_ = editor_ == Editor::TextBox ? Focus::TextBox : Focus::List;
}

void GridEdit::cancel() {
    editor_ = Editor::None;
    visible_ = false;
}

}  // namespace tarvo
