#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo {

// An editor's grid as the user edits it, without widgets: the cell texts, the grid's current
// cell, and the floating editor (a text box or a drop-down list) laid over one cell. The
// editor's rules decide what opens where and what a committed text stores; this state keeps
// the rules that hold for every grid:
// - an edit belongs to the cell the editor was opened on, whatever cell is current when it is
//   committed;
// - an editor opened and closed without a change of its text commits nothing;
// - a scroll hides the editor (text box and list alike) without closing it: leaving the cell
//   still commits it;
// - Escape closes the editor without a change.
class GridEdit {
public:
    enum class Editor { None, TextBox, List };
    // The editor that asks for the keyboard focus.
    enum class Focus { None, TextBox, List };

    // The text of a closed editor that differs from the text it was opened with: what the
    // rules commit, to the cell it was opened on.
    struct Edit {
        int row = 0;
        int column = 0;
        std::string text;
    };

    GridEdit(int rows, int columns);

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    // --- cells
    const std::string& cell(int r, int c) const;
    void setCell(int r, int c, std::string text);
    // The rows whose cell texts changed since the last call, ascending.
    std::vector<int> takeChangedRows();

    // --- the cursor
    int currentRow() const { return row_; }
    int currentColumn() const { return column_; }
    // The grid's cursor is at (r, c) (a click or a key moved it).
    void setCurrent(int r, int c);
    // A rule moves the cursor to (r, c); the grid's cursor is to follow.
    void moveCursor(int r, int c);
    // Whether a rule moved the cursor since the last call.
    bool takeCursorMove() { return std::exchange(cursorMoved_, false); }

    // --- the floating editor
    Editor editor() const { return editor_; }
    bool isOpen() const { return editor_ != Editor::None; }
    // The cell the open editor was opened on, and the text it was opened with.
    int editRow() const { return editRow_; }
    int editColumn() const { return editColumn_; }
    const std::string& openingText() const { return openingText_; }
    // The text the editor holds now.
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    bool textBoxVisible() const { return visible_ && editor_ == Editor::TextBox; }
    bool listVisible() const { return visible_ && editor_ == Editor::List; }

    // The items of the open (or last opened) list; the same vector for the same items.
    const std::vector<std::string>& listItems() const;
    bool listTakesTyping() const { return listTakesTyping_; }
    // What a list that takes no typing shows again when typed into: the item picked last, or
    // the text it was opened with.
    const std::string& pickedText() const { return picked_; }
    void setPickedText(std::string text) { picked_ = std::move(text); }

    // Opens the text box over cell (r, c), holding the cell's text, and asks for the focus.
    // An editor that was open is dropped without a commit.
    void openTextBox(int r, int c);
    // Opens the list of `items` (which must outlive its use) over cell (r, c), showing the
    // cell's text; `focus` asks for the keyboard focus.
    void openList(int r, int c, const std::vector<std::string>& items, bool takesTyping,
                  bool focus);
    // Closes the editor. Returns the edit to commit when its text differs from what it was
    // opened with; nothing when no editor was open or nothing changed.
    std::optional<Edit> close();
    // Closes the editor the user confirmed (Enter): its edit is committed even unchanged.
    std::optional<Edit> confirm();
    // Closes the editor without a commit (Escape, a refresh).
    void cancel();
    // Hides the editor without closing it (the grid scrolled, Enter in a text box).
    void hide() { visible_ = false; }
    // A rule keeps the open editor on its cell (a leave it refused): the editor is shown again,
    // its text as it is, and asks for the keyboard focus. Nothing happens without an editor.
    void refocus();

    // The editor that asked for the keyboard focus since the last call.
    Focus takeFocusRequest() { return std::exchange(focus_, Focus::None); }

private:
    void open(Editor editor, int r, int c);
    std::size_t index(int r, int c) const;

    int rows_;
    int columns_;
    std::vector<std::string> cells_;
    std::vector<bool> changed_;
    bool anyChanged_ = false;
    int row_ = 0;
    int column_ = 0;
    bool cursorMoved_ = false;

    Editor editor_ = Editor::None;
    bool visible_ = false;
    int editRow_ = 0;
    int editColumn_ = 0;
    std::string openingText_;
    std::string text_;
    std::string picked_;
    const std::vector<std::string>* listItems_ = nullptr;
    bool listTakesTyping_ = false;
    Focus focus_ = Focus::None;
};

}  // namespace tarvo
