#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app_state.h"

class QAction;
class QMenu;
class QTableWidget;

namespace tarvo::editors {

// A grid's row operations on the image (rows counted from 0), as the editor's rules give
// them. Each that stores returns whether it did (a refusal raised its message and changed
// nothing); paste returns the number of rows it pasted.
struct RowOperations {
    std::function<std::string(const RadioImage& image, int first, int last)> copy;
    std::function<int(AppState& state, int row, std::string_view text)> paste;
    std::function<bool(AppState& state, int row)> insert;
    std::function<bool(AppState& state, int first, int last)> remove;
    std::function<bool(AppState& state, int first, int last, int step)> move;
    // Fill down column `column` (the number column: whole rows); none: the grid has no Fill down.
    std::function<bool(AppState& state, int first, int last, int column)> fill{};
    // The window shows the image again.
    std::function<void()> refresh;
};

// The operations of the grid's row menu, in menu order.
enum class RowAction { Copy, Cut, Paste, Insert, Delete, MoveUp, MoveDown, FillDown };

// Row editing on a grid (the table of a FloatingGrid whose column 0 holds the row's number):
// - Selection: a click on the number column selects the row, Shift+click selects the rows
//   from the first one chosen to this one, Ctrl+click adds or takes away a row, and dragging
//   over the number column selects the rows passed. Shift+click and Ctrl+click on another
//   column select that column's cells in those rows (the column Fill down fills), and
//   Shift+Up / Shift+Down extend the selection from the keyboard. Without a selection the
//   operations take the current row.
// - The actions, on the grid's context menu with their shortcuts, and the shortcuts while the
//   grid has the keyboard: Copy (Ctrl+C), Cut (Ctrl+X), Paste (Ctrl+V) through the system
//   clipboard as tab-separated lines; Insert blank row (Ctrl+I); Delete rows (Ctrl+Delete);
//   Move up and Move down (Alt+Up, Alt+Down); Fill down (Ctrl+D) when the grid has it.
// After an operation that stored, the window shows the image, the operation is one undo step
// of the state's history, named for it ("粘贴 3 行" / "paste 3 rows"), the rows it produced are
// selected and the grid keeps the keyboard. An operation over several separate runs of rows
// changes nothing when one of them is refused.
class GridRows : public QObject {
public:
    GridRows(QTableWidget* table, AppState& state, RowOperations operations);

    // The rows the operations act on, ascending: the selected rows, or the current row.
    std::vector<int> selectedRows() const;
    // Selects rows first..last: whole rows, or the cells of `column` when it is not 0; the
    // current cell goes to (first, column).
    void select(int first, int last, int column);

    QMenu* menu() const { return menu_; }
    QAction* action(RowAction action) const;
    void run(RowAction action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Runs = std::vector<std::pair<int, int>>;
    void addAction(RowAction action);
    bool mouse(QEvent* event);
    bool key(QEvent* event);
    // Selects `rows` in `column` (0: whole rows) without moving the current cell.
    void show(const std::vector<int>& rows, int column);
    // A selection gesture on (row, column): the current cell moves there (an open editor
    // commits as leaving its cell does) and the rows are selected.
    void choose(int row, int column, Qt::KeyboardModifiers modifiers);
    void extendTo(int row, int column);
    // Runs the operation over the runs of rows; the rows to select afterwards, and whether it
    // stored anything.
    bool apply(RowAction action, const Runs& runs, std::vector<int>& after);

    QTableWidget* table_;
    AppState& state_;
    RowOperations operations_;
    QMenu* menu_;
    std::vector<std::pair<RowAction, QAction*>> actions_;
    int anchor_ = -1;
    // A press taken for a selection gesture: its moves and release are the gesture's too.
    bool gesture_ = false;
};

}  // namespace tarvo::editors
