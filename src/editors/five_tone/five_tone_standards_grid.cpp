/*
 * Holds the cells of MSF_Chann in a GridEdit and drives its single list. click closes any open
 * list and opens a new one over a setting column. entryPicked stores the choice through
 * standardSettingChosen and puts its text into the open editor. closeList copies the editor's text
 * into the cell the list was opened on. Each column's entries are built once, in the constructor.
 */
#include "editors/five_tone/five_tone_standards_grid.h"

namespace tarvo::signalling::five_tone {

StandardsGrid::StandardsGrid(AppState& state)
    : state_(state),
      grid_(kFiveToneStandards, kStandardColumns),
      entries_{standardCellEntries(kColName), standardCellEntries(kColPeriod),
               standardCellEntries(kColGroupCall), standardCellEntries(kColRepeat)} {}

void StandardsGrid::refresh() {
    grid_.cancel();
    for (int s = 0; s < kFiveToneStandards; ++s) {
        const StandardRow row = standardRow(state_.image, s);
        for (int c = 0; c < kStandardColumns; ++c)
            grid_.setCell(s, c, row[static_cast<std::size_t>(c)]);
    }
}

std::optional<int> StandardsGrid::click(int r, int c) {
    // An out-of-range cell returns nullopt, so the panel leaves the frequency viewer unchanged.
    if (r < 0 || r >= kFiveToneStandards || c < 0 || c >= kStandardColumns) return std::nullopt;
    grid_.setCurrent(r, c);
    // The previous cell gets its chosen text before a new list opens. This also happens on a click
    // on a name cell, which opens nothing.
    closeList();
    if (c != kColName) {
        grid_.openList(r, c, entries_[static_cast<std::size_t>(c)], /*takesTyping=*/false,
                       /*focus=*/true);
    }
    return r;
}

// The cell the list was opened on shows the entry chosen in it.
void StandardsGrid::closeList() {
    if (const auto edit = grid_.close()) grid_.setCell(edit->row, edit->column, edit->text);
}

void StandardsGrid::entryPicked(int index) {
    if (grid_.editor() != GridEdit::Editor::List) return;
    const std::string shown =
        standardSettingChosen(state_, grid_.editRow() + 1, grid_.editColumn(), index);
    // An empty result means nothing was stored, so the editor keeps its text.
    if (shown.empty()) return;
    grid_.setText(shown);
    grid_.setPickedText(shown);
}

}  // namespace tarvo::signalling::five_tone
