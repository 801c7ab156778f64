/*
 * Opens the menu bar from the keyboard through an application-wide event filter. It reacts to key
 * presses, key releases and mouse presses aimed at the main window or the widgets inside it. F10,
 * or Alt pressed and released alone, makes the first visible, enabled menu the bar's active
 * action. altAlone_ carries an Alt press over to its release; another key press, a mouse press or
 * an event outside the main window clears it.
 */
#include "shell/menu_keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace tarvo::shell {

MenuKeyboard::MenuKeyboard(QWidget* mainWindow, QMenuBar* bar)
    : QObject(mainWindow), mainWindow_(mainWindow), bar_(bar) {
    // The filter is installed on the whole application, so keys meant for child widgets are seen
    // before those widgets get them.
    qApp->installEventFilter(this);
}

void MenuKeyboard::openMenuBar() {
    // When a menu is already active, nothing changes, so a second F10 does not move the highlight.
    if (bar_->activeAction() != nullptr) return;
    for (QAction* menu : bar_->actions()) {
        if (menu->isVisible() && menu->isEnabled()) {
            bar_->setActiveAction(menu);
            return;
        }
    }
}

bool MenuKeyboard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::MouseButtonPress) {
        return QObject::eventFilter(watched, event);
    }
    // Only the keys of the main window and of the windows inside it (not a dialog's, not those
    // of an open menu).
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != mainWindow_ ||
        QApplication::activePopupWidget() != nullptr ||
        QApplication::activeModalWidget() != nullptr) {
        altAlone_ = false;
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonPress) {
        altAlone_ = false;
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Auto-repeat is ignored, so holding Alt down keeps it alone.
    if (key->isAutoRepeat()) return QObject::eventFilter(watched, event);
    if (type == QEvent::KeyPress) {
        // Pressing Alt carries the AltModifier itself; any other modifier held with it means Alt
        // is not alone.
        altAlone_ = key->key() == Qt::Key_Alt && key->modifiers() == Qt::AltModifier;
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            openMenuBar();
            // Returning true consumes F10, so the focused widget never gets it.
            return true;
        }
    } else if (key->key() == Qt::Key_Alt && altAlone_) {
        altAlone_ = false;
        openMenuBar();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tarvo::shell
