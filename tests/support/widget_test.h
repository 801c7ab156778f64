#pragma once

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <ostream>
#include <string>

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
inline void clickCell(QTableWidget* grid, int row, int column) {
    const QRect r = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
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
