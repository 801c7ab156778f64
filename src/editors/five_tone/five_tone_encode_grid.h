#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"
#include "editors/five_tone/five_tone_encode.h"
#include "editors/kit/grid_edit.h"

namespace tarvo::signalling::five_tone {

// The grid `MSF_Encode` as the user edits it, without widgets: grid row r (0..14) shows code
// r + 1. The frame cells open the text box `Text_Encode`, whose every change is stored at once
// into the frame it was opened on; the standard cell opens the list `Combo_Encode`, whose every
// choice is stored at once. The grid's own rules (an edit belongs to the cell it was opened on,
// an unchanged editor stores nothing) are GridEdit's.
class EncodeGrid {
public:
    explicit EncodeGrid(AppState& state);

    GridEdit& grid() { return grid_; }
    const std::string& cell(int r, int c) const { return grid_.cell(r, c); }

    // All rows from the image; an open editor is closed (its typing is already stored).
    void refresh();

    // A click on cell (r, c) opens its editor (frames 2, 3 and the standard only while the
    // row's frame-1 cell is not empty). While a refused leave keeps an editor open, a click
    // gives that editor the focus back instead.
    void click(int r, int c);
    // The cursor leaves cell (r, c): the open editor's cell is checked (a short frame keeps the
    // editor and the cursor there), the row shows the image again, and a row without frame 1 is
    // blanked on screen.
    void leaveCell(int r, int c);
    void scroll() { grid_.hide(); }
    // A key typed into `Text_Encode`: the key it takes, 0 when discarded.
    int textKey(int key) const;
    // The text of `Text_Encode` changed (typing, a paste).
    void textChanged(std::string text);
    // An entry chosen in `Combo_Encode`.
    void standardPicked(int index);
    // A double-click on a code's number clears the code, in the image too.
    void doubleClick(int r, int c);
    // The tab is switched: the editors are hidden and the grid shows the image.
    void closeEditors() { refresh(); }

private:
    void showRow(int r);

    AppState& state_;
    GridEdit grid_;
    const std::vector<std::string> names_;
};

}  // namespace tarvo::signalling::five_tone
