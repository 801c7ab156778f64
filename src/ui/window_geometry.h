#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace tarvo::ui {

// Screen sizes in twips, as the sizing rules count them: 15 twips a pixel.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

// The inner (client) area of the main window that windows are sized and centred against:
// the MDI area when the main window has one, else the main window itself.
QRect mainClientArea(const QWidget* mainWindow);

// A size as a fraction of the main window's: width / widthDivisor, height / heightDivisor.
QSize sizeFromMain(const QWidget* mainWindow, double widthDivisor, double heightDivisor);

// The rectangle of a window of `size` centred in the main window's client area, in global
// coordinates (for top-level dialogs) or in client coordinates (for MDI children).
QRect centredInMain(const QWidget* mainWindow, QSize size, bool global);

}  // namespace tarvo::ui
