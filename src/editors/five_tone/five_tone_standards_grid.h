#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "editors/five_tone/five_tone_standards.h"
#include "editors/kit/grid_edit.h"

namespace tarvo::signalling::five_tone {

// The grid `MSF_Chann` of the standards tab as the user edits it, without widgets: grid row r
// (0..14) shows standard r. A click on a period or digit cell opens the list `Combo_edit` with
// that column's entries; an entry chosen is stored at once, and the cell shows it when the
// cursor leaves. Typing into the list is undone (it takes no typing).
class StandardsGrid {
public:
    explicit StandardsGrid(AppState& state);

    GridEdit& grid() { return grid_; }
    const std::string& cell(int r, int c) const { return grid_.cell(r, c); }

    // All rows from the image; an open list is closed.
    void refresh();
    // A click on cell (r, c): opens the list over a setting cell, closes it over a name cell.
    // Returns the standard of the row, for the frequency viewer.
    std::optional<int> click(int r, int c);
    void leaveCell() { closeList(); }
    void scroll() { grid_.hide(); }
    // An entry chosen in `Combo_edit`.
    void entryPicked(int index);

private:
    void closeList();

    AppState& state_;
    GridEdit grid_;
    // The list's entries per column (periods, digits, digits).
    const std::array<std::vector<std::string>, kStandardColumns> entries_;
};

}  // namespace tarvo::signalling::five_tone
