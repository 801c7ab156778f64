/*
 * Sizes and places windows against the main window. Its client area is the central widget of a
 * QMainWindow, or the widget itself when there is no central widget; with no main window at all, a
 * 1024 by 768 area at the origin is used.
 */
#include "ui/window_geometry.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QWidget>

namespace tarvo::ui {

namespace {
const QWidget* clientWidget(const QWidget* mainWindow) {
    if (const auto* mw = qobject_cast<const QMainWindow*>(mainWindow)) {
        if (const QWidget* central = mw->centralWidget()) return central;
    }
    return mainWindow;
}
}  // namespace

QRect mainClientArea(const QWidget* mainWindow) {
    if (mainWindow == nullptr) return {0, 0, 1024, 768};
    return clientWidget(mainWindow)->rect();
}

QSize sizeFromMain(const QWidget* mainWindow, double widthDivisor, double heightDivisor) {
    // The size counts from the whole main window, not its client area: 1200 by 900 with divisors 2
    // and 3 gives 600 by 300, with any fraction cut off.
    const QSize s = mainWindow != nullptr ? mainWindow->size() : QSize(1024, 768);
    return {static_cast<int>(s.width() / widthDivisor),
            static_cast<int>(s.height() / heightDivisor)};
}

QRect centredInMain(const QWidget* mainWindow, QSize size, bool global) {
    const QRect area = mainClientArea(mainWindow);
    QRect r(QPoint(0, 0), size);
    r.moveCenter(area.center());
    // A window larger than the area would centre at a negative corner; moving that corner to 0
    // keeps the window's top left inside the area.
    if (r.top() < 0) r.moveTop(0);
    if (r.left() < 0) r.moveLeft(0);
    if (global && mainWindow != nullptr) {
        r.moveTopLeft(clientWidget(mainWindow)->mapToGlobal(r.topLeft()));
    }
    return r;
}

}  // namespace tarvo::ui
