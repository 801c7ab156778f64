#pragma once

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/undo_history.h"
#include "editors/kit/grid_edit.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace tarvo::editors {

class FieldHooks;
class ListPolicy;

// The object names of a grid and of its floating editors (nullptr: the grid has no such
// editor): "MSF_Chann" with "Text_Edit" and "Combo_edit", "MSF_Encode" with "Text_Encode".
struct GridNames {
    const char* grid;
    const char* textBox = nullptr;
    const char* list = nullptr;
};

// The window's handlers of the grid's events, under the names the window gives them
// (`MSF_Chann_Click`, `MSF_Chann_LeaveCell`, ...). Key handlers take the ASCII code of a typed
// character, Backspace (8) or Enter (13) and return the key the editor takes: 0 discards it.
// An Enter that the handler lets through (or any Enter, without a handler) commits the cell as
// leaving it does.
struct GridHandlers {
    std::function<void(int row, int column)> click{};
    std::function<void(int row, int column)> doubleClick{};
    std::function<void(int row, int column)> leaveCell{};
    std::function<void()> scroll{};
    std::function<int(int key)> textKeyPress{};
    std::function<void(const std::string& text)> textChange{};
    std::function<void(int index)> listClick{};
    std::function<int(int key)> listKeyPress{};
    std::function<void(const std::string& text)> listChange{};
    std::function<void()> listGotFocus{};
};

// A grid with floating editors over a GridEdit: the table (a fixed header row from a format
// text, cells painted plainly, rows as high as their text needs), the text box and the
// drop-down list laid over the cell an editor is open on, and the keys. After every handler the
// widgets follow the edit state. Columns grow to fit their texts and a list's drop-down is as
// wide as its longest entry.
//
// Keys on the grid: the arrows move the cursor; F2 or Enter opens the editor that a click opens
// (or takes the user into one that a click showed); typing a character opens it and starts it
// with that character; Tab and Shift+Tab move the focus on, out of the grid.
// Keys in an editor:
// - Escape closes it without a change; the grid keeps the focus.
// - Tab and Shift+Tab commit the cell as leaving it does and move the focus on (unless the
//   window's rules keep the editor open on its cell).
// - The text box is under the field hooks: typed characters, Backspace and Enter go to the
//   window's key rule, every other key (Delete, Home, End, selection, select all) edits.
// - The list is under the list policy: no key changes the closed list; F4, Alt+Down and Space
//   open its drop-down, where the arrows and Enter choose, a choice counting as a click on
//   that entry. Typed characters, Backspace and Enter go to the window's key rule; a list that
//   takes typing takes the characters the rule lets through, and the keys that edit its text
//   without changing the choice (Delete, Home, End, Left, Right, selection).
// When an editor that has the focus closes, the focus goes back to the grid.
//
// Every handler that ran is the end of a user action: a step of the undo history, named by the
// title of the column of the cell it committed, when it changed the image.
class FloatingGrid : public QObject {
public:
    // The headers come from the format text in `language`.
    FloatingGrid(QWidget* window, GridEdit& edit, const GridNames& names, const Bilingual& format,
                 Language language, GridHandlers handlers);

    QTableWidget* table() const { return table_; }
    QLineEdit* textBox() const { return textBox_; }
    QComboBox* list() const { return list_; }

    // Brings the widgets in line with the edit state: the rows that changed, the cursor, the
    // editors and the focus.
    void sync();
    // Called after every sync (the window notes what it shows).
    std::function<void()> synced;

    // Rows that share `maxHeight` (each at least the least room its text needs, at most twice
    // the room it is given otherwise). Returns the size of the grid that shows every row and
    // every column without a scroll bar.
    QSize fitRows(int maxHeight);
    // The columns take the room the grid has to the right of its last column, a share each.
    void fillWidth();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void syncTextBox(bool focus);
    void syncList(bool focus);
    void fitColumn(int column, const QString& text);
    QRect cellRect(int row, int column) const;
    QString columnTitle(int column) const;
    // The height of the grid that shows every row.
    int allRowsHeight() const;
    void hideEditor(QWidget* editor);
    void focusEditor();
    bool gridKey(QKeyEvent* key);
    bool textBoxKey(QKeyEvent* key);
    int textBoxRule(int key);
    bool listKey(QKeyEvent* key);
    void escape();
    // The cell is left as a move of the cursor leaves it: the open editor commits.
    void commitCell();
    // Tab or Shift+Tab: an open editor commits; true when the rules kept it open (the key
    // then moves nothing).
    bool tabOut();
    // Runs a handler, then follows its changes and ends the user action.
    template <class F>
    void handle(F&& f) {
        const int column = actionColumn();
        f();
        sync();
        endStep(column);
    }
    // The column of the cell a handler acts on: the open editor's, else the cursor's.
    int actionColumn() const;
    void endStep(int column);

    QWidget* window_;
    GridEdit& edit_;
    GridHandlers handlers_;
    QTableWidget* table_;
    QLineEdit* textBox_ = nullptr;
    QComboBox* list_ = nullptr;
    // The name of a step ended in each column: its title in both languages.
    std::vector<StepName> columnSteps_;
    FieldHooks* fields_;
    ListPolicy* lists_;
    // Widths of texts already measured (a refresh shows mostly the texts it showed before).
    QHash<QString, int> textWidths_;
    // The items the list holds now.
    const std::vector<std::string>* listItems_ = nullptr;
    // Set while the widgets are written from the edit state (their signals are not input).
    bool syncing_ = false;
    bool fitted_ = false;
};

}  // namespace tarvo::editors
