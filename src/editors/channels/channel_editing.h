#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/address_map.h"
#include "core/app_state.h"
#include "editors/channels/channel_record.h"

namespace tarvo::channels {

inline constexpr int kRows = map::kChannelCount;

// A name per channel (or nothing to keep the cell as it is), as a read from the radio shows it.
using RadioNames = std::array<std::optional<std::string>, kRows>;

// The channel grid as the user edits it, without widgets: the cell texts of the 200 channel
// rows (row r shows channel r), the current cell, the two floating editors over it (the text
// box for the frequencies and the name, the drop-down list for the band and the settings) and
// what each grid or editor event does to the cells and the image. Every accepted value is
// written into the image at once; messages go through the state's prompt service in the
// language of the moment.
class ChannelEditing {
public:
    enum class Focus { None, TextBox, List };

    explicit ChannelEditing(AppState& state);

    // --- what the window shows
    const RowCells& row(int r) const { return cells_[static_cast<std::size_t>(r)]; }
    const std::string& cell(int r, int c) const { return row(r)[static_cast<std::size_t>(c)]; }
    int currentRow() const { return row_; }
    int currentColumn() const { return col_; }

    bool textBoxVisible() const { return textBoxVisible_; }
    const std::string& textBoxText() const { return textBoxText_; }
    bool listVisible() const { return listVisible_; }
    const std::string& listText() const { return listText_; }
    // The column whose items the list holds (-1 before any list was opened), its items, and
    // whether it takes typed text (the two tone columns).
    int listColumn() const { return listColumn_; }
    const std::vector<std::string>& listItems() const;
    bool listTakesTyping() const { return isToneColumn(listColumn_); }
    const std::string& savedText() const { return saved_; }

    // The editor that asked for the keyboard focus since the last call.
    Focus takeFocusRequest();
    // Whether the rules moved the cursor (Enter) since the last call: the grid's cursor is to
    // follow the current cell.
    bool takeCursorMove() { return std::exchange(cursorMoved_, false); }
    // The rows whose cell texts changed since the last call, ascending.
    std::vector<int> takeChangedRows();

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
    // The cursor leaves cell (r, c): commits it when its editor is open.
    void leaveCell(int r, int c);
    // The grid scrolled: the text box is hidden (its text is still committed on leaving).
    void scroll();
    // The text box text as the user types it.
    void setTextBoxText(std::string text);
    // Enter in the text box: confirms a frequency and moves the cursor.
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
    void setCell(int r, int c, std::string text);
    void setRow(int r, RowCells cells);
    void hideEditors();
    void moveTo(int r, int c);
    void commit();
    void chooseBand(const std::string& text);
    void commitRxFrequency();
    void commitTxFrequency();
    void commitTone();
    void commitName();
    void enterFrequency();
    void clearRow(int r);
    void deleteChannel(int r);
    void setNewChannel(int r);
    bool rangeOnLeave(double v) const;
    bool rangeOnEnter(double v) const;
    std::string limitText() const;
    int block() const { return channelBlock(row_); }

    AppState& state_;
    std::array<RowCells, kRows> cells_{};
    std::bitset<kRows> changed_;
    int row_ = 0;
    int col_ = 0;
    std::string saved_;
    // The cell whose editor is open and not yet committed (the text box may be hidden by a
    // scroll or an Enter meanwhile).
    bool editing_ = false;
    bool textBoxVisible_ = false;
    std::string textBoxText_;
    bool listVisible_ = false;
    std::string listText_;
    int listColumn_ = -1;
    Focus focus_ = Focus::None;
    bool cursorMoved_ = false;
};

// The texts of the channel editing messages.
namespace texts {
inline constexpr BilingualMessage kRxOutOfRange{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"接收频率超出范围 ！", "Over the range of receive frequency ."}};
inline constexpr BilingualMessage kTxOutOfRange{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"发射频率超出范围 ！", "Over the range of transmit frequency ."}};
inline constexpr BilingualMessage kRxFirst{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"请先输入接收频率 ！", "Please input the receive frequency in advance."}};
inline constexpr BilingualMessage kNameTooLong{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"信道名称的字符个数最大为 6 位 ！", "The letter of channel name max 6 bit . "}};
}  // namespace texts

}  // namespace tarvo::channels
