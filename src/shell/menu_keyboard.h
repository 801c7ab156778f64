#pragma once

#include <QObject>

class QMenuBar;
class QWidget;

namespace tarvo::shell {

// The menu bar from the keyboard, without a change to any caption: F10, or Alt pressed and
// released alone, opens the first menu of the bar, where the arrows move between the menus
// and their entries and Enter chooses (Escape leaves). It listens to the keys of the main
// window and its child windows; a dialog of its own keeps its keys.
class MenuKeyboard : public QObject {
public:
    MenuKeyboard(QWidget* mainWindow, QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openMenuBar();

    QWidget* mainWindow_;
    QMenuBar* bar_;
    // Alt went down with nothing else pressed since.
    bool altAlone_ = false;
};

}  // namespace tarvo::shell
