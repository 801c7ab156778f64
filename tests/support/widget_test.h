#pragma once

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

#include "core/prompt.h"

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Small helpers of the window tests.
namespace tarvo::test {

// The child widget of that object name and type; a failure when there is none.
template <class W>
W* child(const QWidget* parent, const char* name) {
    W* w = parent->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Windows closed with delete-on-close go away on the next turn of the event loop.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A grid cell's rectangle in the coordinates of the window that holds the grid (where a
// floating editor is laid over it), and a mouse click on the cell.
inline QRect cellRect(const QTableWidget* grid, const QWidget* window, int row, int column) {
    const QRect r = grid->visualRect(grid->model()->index(row, column));
    return {grid->viewport()->mapTo(window, r.topLeft()), r.size()};
}
inline void clickCell(QTableWidget* grid, int row, int column,
                      Qt::KeyboardModifiers modifiers = {}) {
    const QRect r = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, r.center());
}

// A shortcut typed on a grid; the grid keeps the keyboard.
inline void gridShortcut(QTableWidget* grid, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(grid, key, modifiers);
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

// A menu's entries as "text shortcut", separators left out.
inline std::vector<std::string> menuEntries(const QMenu* menu) {
    std::vector<std::string> entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries.push_back((action->text() + " " + action->shortcut().toString()).toStdString());
    }
    return entries;
}

// The keyboard is on a grid of the active window `window`, at cell (row, column).
inline void keyboardOn(QWidget* window, QTableWidget* grid, int row, int column) {
    QApplication::setActiveWindow(window);
    grid->setFocus();
    grid->setCurrentCell(row, column);
}
// Keys typed as a user types them: each goes where the focus is.
inline void typeKeys(const QString& text) {
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

// The grid shows every row and every column whole, without a scroll bar, and its columns
// take its whole width.
inline void expectEveryCellShown(QTableWidget* grid) {
    QCoreApplication::processEvents();
    const int lastRow = grid->rowCount() - 1;
    const int lastColumn = grid->columnCount() - 1;
    EXPECT_LE(grid->rowViewportPosition(lastRow) + grid->rowHeight(lastRow),
              grid->viewport()->height());
    EXPECT_EQ(grid->columnViewportPosition(lastColumn) + grid->columnWidth(lastColumn),
              grid->viewport()->width());
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
}

// The window becomes the active window again (as when a message box over it closes).
inline void activate(QWidget* window) {
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activation);
}

inline PromptMessage warning(const std::string& title, const std::string& text) {
    return {PromptIcon::Warning, title, text};
}

}  // namespace tarvo::test
