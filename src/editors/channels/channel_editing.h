#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/address_map.h"
#include "core/app_state.h"
#include "editors/channels/channel_record.h"
#include "editors/kit/grid_edit.h"

namespace tarvo::channels {

inline constexpr int kRows = map::kChannelCount;

// A name per channel (or nothing to keep the cell as it is), as a read from the radio shows it.
using RadioNames = std::array<std::optional<std::string>, kRows>;

// The channel grid as the user edits it, without widgets: the cell texts of the 200 channel
// rows (row r shows channel r), the current cell, the two floating editors over it (the text
// box for the frequencies and the name, the drop-down list for the band and the settings) and
// what each grid or editor event does to the cells and the image. Every accepted value is
// written into the image at once; messages go through the state's prompt service in the
// language of the moment. The grid's own rules (an edit belongs to the cell it was opened on,
// no change commits nothing) are GridEdit's.
class ChannelEditing {
public:
    using Focus = GridEdit::Focus;

    explicit ChannelEditing(AppState& state);

    // --- what the window shows
    GridEdit& grid() { return grid_; }
    const std::string& cell(int r, int c) const { return grid_.cell(r, c); }
    int currentRow() const { return grid_.currentRow(); }
    int currentColumn() const { return grid_.currentColumn(); }

    bool textBoxVisible() const { return grid_.textBoxVisible(); }
    const std::string& textBoxText() const;
    bool listVisible() const { return grid_.listVisible(); }
    const std::string& listText() const;
    // The items the list holds, and whether it takes typed text (the two tone columns).
    const std::vector<std::string>& listItems() const { return grid_.listItems(); }
    bool listTakesTyping() const { return grid_.listTakesTyping(); }
    const std::string& savedText() const { return grid_.pickedText(); }

    // The editor that asked for the keyboard focus since the last call.
    Focus takeFocusRequest() { return grid_.takeFocusRequest(); }
    // Whether the rules moved the cursor (Enter) since the last call: the grid's cursor is to
    // follow the current cell.
    bool takeCursorMove() { return grid_.takeCursorMove(); }
    // The rows whose cell texts changed since the last call, ascending.
    std::vector<int> takeChangedRows() { return grid_.takeChangedRows(); }

    // --- the grid
    // Decodes all 200 rows from the image; the editors are hidden and an uncommitted edit is
    // dropped. An empty channel (byte 0 = 0xFF) resets its record and name record to 0xFF.
    void refresh();
    // Decodes one row from the image (same rule for empty channels).
    void decodeRow(int r);
    // Every channel emptied, in the grid and in the image (the Clear button).
    void clearAll();
    // Replaces the name cells for which `names` has a text (shown right after a radio read).
    void showRadioNames(const RadioNames& names);

    // --- grid and editor events
    // A cell was clicked: opens the editor of that cell.
    void openEditor(int r, int c);
    // The cursor leaves cell (r, c): an open editor commits to the cell it was opened on.
    void leaveCell(int r, int c);
    // The grid scrolled: the editors are hidden (an edit is still committed on leaving).
    void scroll();
    // The cursor goes to channel r's row, in its column (a comparison names the channel): an
    // open editor commits first, as leaving its cell does.
    void goToRow(int r);
    // The text box text as the user types it.
    void setTextBoxText(std::string text);
    // Enter in the text box: confirms a frequency and moves the cursor; commits the name and
    // keeps the cursor on it.
    void textBoxEnter();
    // A list item was picked: the value is written into the image at once.
    void pickListItem(int index);
    // A key typed into the list (an ASCII code): returns the key that the list takes, 0 when
    // it is discarded. Enter (13) moves the cursor in the setting columns.
    int listKey(int key);
    // The list text changed (typing); outside the tone columns the saved text comes back.
    void listTextChanged(std::string text);
    // The list got the focus: its text becomes the saved cell text.
    void listGotFocus();

    static bool isToneColumn(int c) { return c == kColRxTone || c == kColTxTone; }

private:
    void setCell(int r, int c, std::string text) { grid_.setCell(r, c, std::move(text)); }
    void setRow(int r, const RowCells& cells);
    void moveTo(int r, int c);
    void commit(const GridEdit::Edit& edit);
    void chooseBand(int r, const std::string& text);
    void commitRxFrequency(int r, const std::string& t);
    void commitTxFrequency(int r, const std::string& t);
    void commitTone(int r, int c, const std::string& text);
    void commitName(int r, const std::string& text);
    void enterFrequency(int r, int c);
    void clearRow(int r);
    void deleteChannel(int r);
    void setNewChannel(int r);
    void storeTone(int r, int c, int index);
    bool rangeOnLeave(double v) const;
    bool rangeOnEnter(double v) const;
    std::string limitText() const;

    AppState& state_;
    GridEdit grid_{kRows, kColumns};
};

}  // namespace tarvo::channels
