#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "editors/row_blocks.h"

class QAction;
class QMenu;
class QMouseEvent;
class QTableWidget;

namespace tarvo::editors {

// The operations of the grid's row menu, in menu order.
enum class RowAction { Copy, Cut, Paste, Insert, Delete, MoveUp, MoveDown, FillDown };

// Row editing on a grid with the editor's row rules (the table of a FloatingGrid whose column 0
// holds the row's number):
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
    // `refresh` shows the image in the window again.
    GridRows(QTableWidget* table, AppState& state, const RowRules& rules,
             std::function<void()> refresh);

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
    bool mouse(const QMouseEvent* event);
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
    const RowRules& rules_;
    std::function<void()> refresh_;
    QMenu* menu_;
    std::vector<std::pair<RowAction, QAction*>> actions_;
    int anchor_ = -1;
    // A press taken for a selection gesture: its moves and release are the gesture's too.
    bool gesture_ = false;
};

}  // namespace tarvo::editors
