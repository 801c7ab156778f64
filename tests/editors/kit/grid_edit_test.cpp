/*
 * Checks GridEdit, the state behind a grid's cell editor: which cell an open text box or list
 * edits, the text it opened with and holds now, and what close, confirm or cancel hand back as an
 * Edit of row, column and text. Each rule case starts from the 4 x 3 grid built by grid(), acts
 * through a lambda and compares the returned optional Edit. Every case then requires that no
 * editor is left open or visible. Further tests cover the one-shot reports a view drains: focus
 * requests, changed rows and cursor moves, each cleared once taken.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editors/kit/grid_edit.h"

namespace tarvo {
namespace {

using Edit = GridEdit::Edit;

// A 4 x 3 grid whose cell (r, c) shows "rc".
GridEdit grid() {
    GridEdit g(4, 3);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c)
            g.setCell(r, c, std::to_string(r) + std::to_string(c));
    }
    // Drains the rows reported by the twelve setCell calls, so each test sees only the changes it
    // makes itself.
    g.takeChangedRows();
    return g;
}

const std::vector<std::string> kItems{"A", "B", "C"};

TEST(GridEdit, TheRulesEveryGridKeeps) {
    struct Case {
        const char* what;
        std::function<std::optional<Edit>(GridEdit&)> act;
        // nullopt when the act should commit nothing.
        std::optional<Edit> committed;
    };
    const Case cases[] = {
        {"a changed text commits to its cell",
         [](GridEdit& g) {
             g.openTextBox(1, 2);
             g.setText("x");
             return g.close();
         },
         Edit{1, 2, "x"}},
        {"opened and left without a change: nothing",
         [](GridEdit& g) {
             g.openTextBox(1, 2);
             return g.close();
         },
         std::nullopt},
        {"typed back to what it opened with: nothing",
         [](GridEdit& g) {
             g.openList(2, 1, kItems, true, true);
             g.setText("x");
             // The text equals the opening "21" again, so close sees no change even though it was
             // edited in between.
             g.setText("21");
             return g.close();
         },
         std::nullopt},
        {"the cursor moved on: the edit still belongs to the cell it was opened on",
         [](GridEdit& g) {
             g.openTextBox(0, 1);
             g.setText("y");
             // Moving the cursor to (3, 2) does not move the edit: the commit still names (0, 1).
             g.setCurrent(3, 2);
             return g.close();
         },
         Edit{0, 1, "y"}},
        {"a scroll hides the editor; leaving still commits it",
         [](GridEdit& g) {
             g.openList(2, 0, kItems, false, true);
             g.setText("B");
             g.hide();
             EXPECT_FALSE(g.listVisible());
             EXPECT_TRUE(g.isOpen());
             return g.close();
         },
         Edit{2, 0, "B"}},
        {"Escape closes without a change",
         [](GridEdit& g) {
             g.openTextBox(1, 1);
             g.setText("z");
             g.cancel();
             return g.close();
         },
         std::nullopt},
        {"Enter confirms even an unchanged editor",
         [](GridEdit& g) {
             g.openTextBox(3, 0);
             // confirm hands back the unchanged opening text "30", where close on the same editor
             // would return nothing.
             return g.confirm();
         },
         Edit{3, 0, "30"}},
        {"opening another editor drops the first's text",
         [](GridEdit& g) {
             g.openTextBox(0, 0);
             g.setText("lost");
             g.openTextBox(1, 0);
             return g.close();
         },
         std::nullopt},
        {"no editor, nothing to commit",
         [](GridEdit& g) {
             g.setCurrent(1, 1);
             return g.close();
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridEdit g = grid();
        const std::optional<Edit> edit = c.act(g);
        ASSERT_EQ(edit.has_value(), c.committed.has_value());
        if (edit) {
            EXPECT_EQ(edit->row, c.committed->row);
            EXPECT_EQ(edit->column, c.committed->column);
            EXPECT_EQ(edit->text, c.committed->text);
        }
        // Every path, cancel and confirm included, must leave the grid closed with neither editor
        // shown.
        EXPECT_FALSE(g.isOpen());
        EXPECT_FALSE(g.textBoxVisible() || g.listVisible());
    }
}

TEST(GridEdit, EditorsOpenWithTheCellTextAndAskForTheFocus) {
    GridEdit g = grid();
    g.openTextBox(2, 2);
    EXPECT_EQ(g.editor(), GridEdit::Editor::TextBox);
    EXPECT_EQ(g.text(), "22");
    EXPECT_EQ(g.openingText(), "22");
    EXPECT_TRUE(g.textBoxVisible());
    EXPECT_EQ(g.takeFocusRequest(), GridEdit::Focus::TextBox);
    // A focus request is handed out once; the second take finds None.
    EXPECT_EQ(g.takeFocusRequest(), GridEdit::Focus::None);

    // A list opened without the focus (the channel band) asks for none.
    g.openList(1, 0, kItems, false, false);
    EXPECT_EQ(g.takeFocusRequest(), GridEdit::Focus::None);
    EXPECT_EQ(g.pickedText(), "10");
    // Compared by address: the list keeps referring to kItems itself.
    EXPECT_EQ(&g.listItems(), &kItems);
    EXPECT_FALSE(g.listTakesTyping());
}

TEST(GridEdit, ARefusedLeaveKeepsTheEditorOnItsCellWithItsText) {
    GridEdit g = grid();
    g.refocus();  // no editor: nothing to show
    EXPECT_EQ(g.takeFocusRequest(), GridEdit::Focus::None);
    EXPECT_FALSE(g.isOpen());

    g.openTextBox(1, 2);
    g.takeFocusRequest();
    g.setText("1x");
    g.hide();
    g.setCurrent(3, 0);  // the cursor went on; the rule refuses to let the editor go
    // refocus shows the hidden box again on its own cell (1, 2) and asks for the focus, with the
    // typed "1x" kept and still committed by close.
    g.refocus();
    EXPECT_TRUE(g.textBoxVisible());
    EXPECT_EQ(g.takeFocusRequest(), GridEdit::Focus::TextBox);
    EXPECT_EQ(g.text(), "1x");
    EXPECT_EQ(g.editRow(), 1);
    EXPECT_EQ(g.editColumn(), 2);
    const std::optional<Edit> edit = g.close();
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->text, "1x");

    g.openList(2, 1, kItems, false, false);
    g.refocus();
    // Even a list opened without asking for the focus asks for it on refocus.
    EXPECT_EQ(g.takeFocusRequest(), GridEdit::Focus::List);
}

TEST(GridEdit, ChangedRowsAndCursorMovesAreReportedOnce) {
    GridEdit g = grid();
    g.setCell(2, 0, "new");
    // Same text as the cell already holds, so row 0 is not reported.
    g.setCell(0, 1, "01");  // unchanged text: not a change
    g.setCell(2, 2, "other");
    // Two changed cells in row 2 give a single entry.
    EXPECT_EQ(g.takeChangedRows(), std::vector<int>{2});
    EXPECT_TRUE(g.takeChangedRows().empty());

    g.moveCursor(3, 1);
    EXPECT_EQ(g.currentRow(), 3);
    EXPECT_EQ(g.currentColumn(), 1);
    EXPECT_TRUE(g.takeCursorMove());
    EXPECT_FALSE(g.takeCursorMove());
    g.setCurrent(0, 0);
    // setCurrent moves without a report; only moveCursor is reported.
    EXPECT_FALSE(g.takeCursorMove());
    // Row 4 lies past the last row, 3, of the 4-row grid.
    EXPECT_THROW(g.setCurrent(4, 0), std::out_of_range);
}

}  // namespace
}  // namespace tarvo
