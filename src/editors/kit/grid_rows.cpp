/*
 * Row selection and row operations for a QTableWidget. The constructor builds the context menu and
 * the widget-scoped shortcut actions from kActions, and installs this object as an event filter on
 * the table and its viewport. Mouse and Shift+arrow events go to choose or extendTo, which move
 * the current cell and call show to select the rows as runs. Triggering an action calls run, which
 * collects selectedRows, fills the clipboard for Copy and Cut, closes any pending edit as its own
 * step, snapshots the image and passes the runs to apply, which calls the RowRules callbacks. On
 * success run refreshes the window and records one named step; on failure it restores the
 * snapshot. anchor_ is where Shift extensions start, and gesture_ marks a press whose moves and
 * release the filter also takes.
 */
#include "editors/kit/grid_rows.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <algorithm>

#include "ui/qt_text.h"

namespace tarvo::editors {

namespace {

// One menu entry: the operation it triggers, the QObject name its QAction gets, the caption in
// both languages and the shortcut.
struct ActionEntry {
    RowAction action;
    const char* name;
    Bilingual caption;
    QKeyCombination key;
};

// The constructor adds these in this order, leaving out FillDown when rules_.fill tests false.
const ActionEntry kActions[] = {
    {RowAction::Copy, "Row_Copy", {"复制", "Copy"}, Qt::CTRL | Qt::Key_C},
    {RowAction::Cut, "Row_Cut", {"剪切", "Cut"}, Qt::CTRL | Qt::Key_X},
    {RowAction::Paste, "Row_Paste", {"粘贴", "Paste"}, Qt::CTRL | Qt::Key_V},
    {RowAction::Insert, "Row_Insert", {"插入空行", "Insert blank row"}, Qt::CTRL | Qt::Key_I},
    {RowAction::Delete, "Row_Delete", {"删除行", "Delete rows"}, Qt::CTRL | Qt::Key_Delete},
    {RowAction::MoveUp, "Row_MoveUp", {"上移", "Move up"}, Qt::ALT | Qt::Key_Up},
    {RowAction::MoveDown, "Row_MoveDown", {"下移", "Move down"}, Qt::ALT | Qt::Key_Down},
    {RowAction::FillDown, "Row_FillDown", {"向下填充", "Fill down"}, Qt::CTRL | Qt::Key_D},
};

// The undo step of an operation over `n` rows: "粘贴 3 行" / "paste 3 rows".
StepName stepName(RowAction action, int n) {
    const std::string count = std::to_string(n);
    // The English noun follows the count: n = 1 gives "1 row", n = 3 gives "3 rows".
    const std::string rows = count + (n == 1 ? " row" : " rows");
    switch (action) {
        case RowAction::Cut:
            return {"剪切 " + count + " 行", "cut " + rows};
        case RowAction::Paste:
            return {"粘贴 " + count + " 行", "paste " + rows};
        case RowAction::Insert:
            // An insert always adds a single row, so its name carries no count.
            return {"插入空行", "insert blank row"};
        case RowAction::Delete:
            return {"删除 " + count + " 行", "delete " + rows};
        case RowAction::MoveUp:
            return {"上移 " + count + " 行", "move " + rows + " up"};
        case RowAction::MoveDown:
            return {"下移 " + count + " 行", "move " + rows + " down"};
        case RowAction::FillDown:
            return {"填充 " + count + " 行", "fill " + rows};
        // Copy stores nothing and never becomes an undo step, so it falls through to the empty
        // name.
        case RowAction::Copy:
            break;
    }
    return {};
}

// Ascending rows as runs of consecutive rows, first and last.
std::vector<std::pair<int, int>> runsOf(const std::vector<int>& rows) {
    std::vector<std::pair<int, int>> runs;
    for (int r : rows) {
        // A row extends the last run only if it directly follows it: {2, 3, 4, 7} gives (2, 4) and
        // (7, 7). The rows must be ascending.
        if (!runs.empty() && runs.back().second + 1 == r) {
            runs.back().second = r;
        } else {
            runs.emplace_back(r, r);
        }
    }
    return runs;
}

std::vector<int> range(int from, int to) {
    std::vector<int> rows;
    // Inclusive, in either order: range(5, 3) and range(3, 5) both give {3, 4, 5}.
    for (int r = std::min(from, to); r <= std::max(from, to); ++r)
        rows.push_back(r);
    return rows;
}

QClipboard* clipboard() {
    return QGuiApplication::clipboard();
}

}  // namespace

GridRows::GridRows(QTableWidget* table, AppState& state, const RowRules& rules,
                   std::function<void()> refresh)
    : QObject(table),
      table_(table),
      state_(state),
      rules_(rules),
      refresh_(std::move(refresh)),
      menu_(new QMenu(table)) {
    menu_->setObjectName(QStringLiteral("Menu_Rows"));
    for (const ActionEntry& item : kActions) {
        if (item.action == RowAction::FillDown && !rules_.fill) continue;
        // Separators split the menu into Copy/Cut/Paste, Insert/Delete, Move up/Move down and Fill
        // down.
        if (item.action == RowAction::Insert) menu_->addSeparator();
        if (item.action == RowAction::MoveUp || item.action == RowAction::FillDown)
            menu_->addSeparator();
        // The caption's language is read once, when the menu is built.
        auto* action = new QAction(ui::qs(item.caption, state.language), this);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(QKeySequence(item.key));
        // Only while the grid has the keyboard: in a floating editor the keys edit its text.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
        // The action is copied so that the lambda does not hold a reference to the loop's table
        // entry.
        const RowAction which = item.action;
        connect(action, &QAction::triggered, this, [this, which] { run(which); });
        // The shortcut only works once the action is on the table; on the menu alone it would fire
        // only from the menu.
        table_->addAction(action);
        menu_->addAction(action);
        // FillDown is missing here when it was skipped, and action() then returns nullptr for it.
        actions_.emplace_back(which, action);
    }
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(table_->viewport()->mapToGlobal(at)); });
    // After the floating grid's filters, so that these see the events first.
    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);
}

QAction* GridRows::action(RowAction action) const {
    for (const auto& entry : actions_) {
        if (entry.first == action) return entry.second;
    }
    return nullptr;
}

// --- selection ------------------------------------------------------------------------------

std::vector<int> GridRows::selectedRows() const {
    std::vector<int> rows;
    // selectedIndexes lists every selected cell, so a row selected across several columns appears
    // many times; the sort and unique keep one entry per row.
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // With no selection the current row stands in; with neither, the result is empty and run does
    // nothing.
    if (rows.empty() && table_->currentRow() >= 0) rows.push_back(table_->currentRow());
    return rows;
}

void GridRows::show(const std::vector<int>& rows, int column) {
    const QAbstractItemModel* model = table_->model();
    const int lastColumn = table_->columnCount() - 1;
    QItemSelection selection;
    for (const auto& run : runsOf(rows)) {
        selection.select(model->index(run.first, column == 0 ? 0 : column),
                         model->index(run.second, column == 0 ? lastColumn : column));
    }
    // ClearAndSelect replaces the whole selection with the runs, so an earlier selection on other
    // columns does not stay.
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void GridRows::select(int first, int last, int column) {
    // The current cell is set first, and show then replaces whatever selection that move made.
    table_->setCurrentCell(first, column);
    show(range(first, last), column);
}

void GridRows::choose(int row, int column, Qt::KeyboardModifiers modifiers) {
    std::vector<int> rows;
    if (modifiers & Qt::ControlModifier) {
        rows = selectedRows();
        const auto at = std::find(rows.begin(), rows.end(), row);
        if (at != rows.end()) {
            rows.erase(at);
        } else {
            // Inserting at upper_bound keeps the rows ascending for runsOf: {2, 5} with Ctrl+click
            // on 3 gives {2, 3, 5}, and Ctrl+click on 5 gives {2}. Taking away the last row leaves
            // nothing selected, and selectedRows then falls back to the current row, the one just
            // clicked.
            rows.insert(std::upper_bound(rows.begin(), rows.end(), row), row);
        }
        anchor_ = row;
    } else if (modifiers & Qt::ShiftModifier) {
        extendTo(row, column);
        return;
    } else {
        rows = {row};
        anchor_ = row;
    }
    table_->setCurrentCell(row, column);
    show(rows, column);
    table_->setFocus();
}

void GridRows::extendTo(int row, int column) {
    // The rows run from the row the selection started on (the current row when only one row
    // is selected).
    const int current = table_->currentRow();
    // Example: a click on row 4 sets anchor_ to 4, and Shift+click on 7 selects 4..7. A later
    // Shift+click on 2 still starts from 4, because more than one row is selected, and selects
    // 2..4.
    const int from = selectedRows().size() > 1 && anchor_ >= 0 ? anchor_
                     : current >= 0                            ? current
                                                               : row;
    // Storing the start keeps later extensions of the same selection on it.
    anchor_ = from;
    table_->setCurrentCell(row, column);
    show(range(from, row), column);
    table_->setFocus();
}

bool GridRows::mouse(const QMouseEvent* m) {
    switch (m->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // The filter sits on the viewport, so the event position is already in the coordinates
            // indexAt expects.
            const QModelIndex index = table_->indexAt(m->position().toPoint());
            if (!index.isValid()) return false;
            const std::vector<int> rows = selectedRows();
            if (m->button() == Qt::RightButton) {
                // The context menu of a selected row acts on the selection as it is.
                return std::find(rows.begin(), rows.end(), index.row()) != rows.end();
            }
            if (m->button() != Qt::LeftButton) return false;
            const Qt::KeyboardModifiers modifiers =
                m->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
            // anchor_ is still set, so a later Shift+click extends from the row of this edit.
            if (index.column() != 0 && modifiers == Qt::NoModifier) {
                // A click that edits the cell: the floating grid's.
                anchor_ = index.row();
                return false;
            }
            // A double-click on the number column does not choose again, but it is swallowed and
            // starts a gesture like a press.
            if (m->type() == QEvent::MouseButtonPress)
                choose(index.row(), index.column(), modifiers);
            gesture_ = true;
            return true;
        }
        case QEvent::MouseMove: {
            if (!gesture_) return false;
            const QModelIndex index = table_->indexAt(m->position().toPoint());
            // A drag extends only when it reaches another row, and it keeps the column chosen at
            // the press.
            if ((m->buttons() & Qt::LeftButton) && index.isValid() &&
                index.row() != table_->currentRow())
                extendTo(index.row(), table_->currentColumn());
            return true;
        }
        case QEvent::MouseButtonRelease:
            // Returns whether a gesture was active and ends it, so only releases that belong to a
            // gesture are swallowed.
            return std::exchange(gesture_, false);
        default:
            return false;
    }
}

bool GridRows::key(QEvent* event) {
    const auto* k = static_cast<QKeyEvent*>(event);
    // Only Shift on its own with Up or Down is taken; any other key reaches the table.
    if (k->modifiers() != Qt::ShiftModifier || (k->key() != Qt::Key_Up && k->key() != Qt::Key_Down))
        return false;
    // The clamp holds the row at the grid's ends; with no current row (-1), Up gives -2, which
    // clamps to row 0.
    const int row = std::clamp(table_->currentRow() + (k->key() == Qt::Key_Up ? -1 : 1), 0,
                               table_->rowCount() - 1);
    extendTo(row, std::max(table_->currentColumn(), 0));
    return true;
}

bool GridRows::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport()) {
        // Only mouse events are QMouseEvents (the viewport gets paint, resize, ... too).
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
                return mouse(static_cast<const QMouseEvent*>(event));
            default:
                return false;
        }
    }
    // Key presses on the table itself come here; the actions' shortcuts do not pass through this
    // path.
    if (watched == table_ && event->type() == QEvent::KeyPress) return key(event);
    return QObject::eventFilter(watched, event);
}

// --- operations -----------------------------------------------------------------------------

bool GridRows::apply(RowAction action, const Runs& runs, std::vector<int>& after) {
    // run returns early on an empty selection, so runs always has at least one run here.
    const int first = runs.front().first;
    switch (action) {
        case RowAction::Copy:
            return false;
        case RowAction::Cut:
        case RowAction::Delete:
            // From the bottom up, so that each run is still where it was selected.
            for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
                if (!rules_.remove(state_, run->first, run->second)) return false;
            }
            // After the removal, the row that moved up into the first removed place is the one
            // selected.
            after = {first};
            return true;
        case RowAction::Paste: {
            const int pasted = rules_.paste(state_, first, ui::str(clipboard()->text()));
            // rules_.paste returns how many rows it stored: 3 rows at row 5 select rows 5..7. A
            // paste of nothing stores no step.
            after = pasted > 0 ? range(first, first + pasted - 1) : std::vector<int>{};
            return pasted > 0;
        }
        case RowAction::Insert:
            after = {first};
            return rules_.insert(state_, first);
        case RowAction::MoveUp:
        case RowAction::MoveDown: {
            const int step = action == RowAction::MoveUp ? -1 : 1;
            // The run ahead moves first, so that each run moves into a row that is not moving.
            std::vector<std::pair<int, int>> order = runs;
            // Moving down, the runs are reversed so that the lowest run moves first.
            if (step > 0) std::reverse(order.begin(), order.end());
            for (const auto& run : order) {
                if (!rules_.move(state_, run.first, run.second, step)) return false;
            }
            // `after` holds the rows selected before; each moves with its row: {3, 4} moving up
            // gives {2, 3}.
            for (int& r : after)
                r += step;
            return true;
        }
        case RowAction::FillDown: {
            const int column = std::max(table_->currentColumn(), 0);
            bool filled = false;
            for (const auto& run : runs) {
                // A one-row run has nothing below it to fill. If every run has a single row,
                // filled stays false and run restores the image and records no step.
                if (run.first == run.second) continue;
                if (!rules_.fill(state_, run.first, run.second, column)) return false;
                filled = true;
            }
            return filled;
        }
    }
    return false;
}

void GridRows::run(RowAction action) {
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) return;
    const Runs runs = runsOf(rows);
    // The text is copied before apply, so a Cut puts on the clipboard the rows it is about to
    // remove.
    if (action == RowAction::Copy || action == RowAction::Cut) {
        std::string text;
        for (const auto& run : runs)
            text += rules_.copy(state_.image, run.first, run.second);
        clipboard()->setText(ui::qs(text));
    }
    // Kept from before the operation, to place the current cell on the resulting rows afterwards.
    const int column = std::max(table_->currentColumn(), 0);
    // Edits not yet ended are a step of their own, before the operation's.
    state_.noteEdit(tarvo::stepName(steps::kEdit));
    const RadioImage before = state_.image;
    // Moves shift these rows in apply, and Fill down leaves them as they are, so the same rows
    // stay selected.
    std::vector<int> after = rows;
    if (apply(action, runs, after)) {
        refresh_();
        // Paste and Insert are named after the rows they produced, the others after the rows
        // selected: three pasted lines over one selected row give "paste 3 rows".
        const int count = action == RowAction::Paste || action == RowAction::Insert
                              ? static_cast<int>(after.size())
                              : static_cast<int>(rows.size());
        state_.noteEdit(stepName(action, count));
        if (!after.empty()) {
            table_->setCurrentCell(after.front(), column);
            show(after, column);
        }
    } else {
        // A run refused after others were done: nothing of the operation stays.
        state_.image = before;
    }
    table_->setFocus();
}

}  // namespace tarvo::editors
