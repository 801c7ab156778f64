#pragma once

#include <string>
#include <utility>

#include "core/app_state.h"
#include "editors/fm/fm_editing.h"
#include "editors/kit/grid_edit.h"

namespace tarvo::fm {

// The preset grid as the user edits it, without widgets. Grid row r (0..15) shows preset r + 1:
// column 0 its number ("1".."16"), column 1 the frequency, column 2 the name. The text box
// opens on columns 1 and 2; what it commits goes to the cell it was opened on, through the
// preset rules, and only when its text changed, so a row passed over is never stored again.
class FmGrid {
public:
    explicit FmGrid(AppState& state);

    GridEdit& grid() { return grid_; }
    const std::string& cell(int r, int c) const { return grid_.cell(r, c); }

    // Every row decoded from the image; an open text box is dropped.
    void refresh();
    // A click on cell (r, c): an open text box commits, then the cell's opens (columns 1, 2).
    void click(int r, int c);
    // The cursor left a cell: the open text box commits to the cell it was opened on.
    void leaveCell() { commitOpenEdit(); }
    // The grid scrolled: the text box is hidden; leaving the cell still commits it.
    void scroll() { grid_.hide(); }
    // The cursor goes to row r, in its column (a comparison names preset r + 1): the open text
    // box commits first, as leaving its cell does.
    void goToRow(int r);
    // The text box's text as the user types it.
    void setText(std::string text) { grid_.setText(std::move(text)); }

    // The Clear button: every byte of the 16 presets 0, the grid empty.
    void clear();
    // The Default button: the factory presets, shown.
    void loadDefaults();

    static int presetOfRow(int r) { return r + 1; }

private:
    void commitOpenEdit();
    void showRow(int r, const FmRow& row);

    AppState& state_;
    GridEdit grid_{kPresets, kColumns};
};

}  // namespace tarvo::fm
