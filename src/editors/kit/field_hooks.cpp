#include "editors/kit/field_hooks.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/keys.h"

namespace tarvo::editors {

FieldHooks::FieldHooks(QObject* parent) : QObject(parent) {}

void FieldHooks::watch(QLineEdit* box, Box hooks) {
    boxes_[box] = std::move(hooks);
    box->installEventFilter(this);
    QObject::connect(box, &QObject::destroyed, this, [this, box] { boxes_.erase(box); });
}

QList<QKeySequence> FieldHooks::undoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Z)};
}

QList<QKeySequence> FieldHooks::redoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

bool FieldHooks::isHistoryKey(const QKeyEvent* key) {
    const QKeySequence pressed(key->keyCombination());
    return undoKeys().contains(pressed) || redoKeys().contains(pressed);
}

bool FieldHooks::isLeave(const QLineEdit* box, Qt::FocusReason reason) {
    if (reason == Qt::PopupFocusReason) return false;
    // Another window takes the activation: a message box or another dialog over the
    // application, or another program. (Another editor of the same main window is a leave.)
    if (QApplication::activeModalWidget() != nullptr) return false;
    if (reason == Qt::ActiveWindowFocusReason && QApplication::activeWindow() != box->window())
        return false;
    // The window is going away.
    return box->isVisible() && box->window()->isVisible();
}

bool FieldHooks::eventFilter(QObject* watched, QEvent* event) {
    const auto it = boxes_.find(watched);
    if (it == boxes_.end()) return QObject::eventFilter(watched, event);
    const Box& hooks = it->second;
    // The box would take the key for its own undo; left alone, the application's shortcut runs.
    if (event->type() == QEvent::ShortcutOverride && isHistoryKey(static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress && hooks.key) {
        const int ascii = ui::handledKey(static_cast<QKeyEvent*>(event));
        if (ascii == 0) return false;
        const int taken = hooks.key(ascii);
        if (taken == 0) return true;
        if (taken != ascii) {
            static_cast<QLineEdit*>(watched)->insert(QString(QChar(taken)));
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut && hooks.leave &&
        isLeave(static_cast<QLineEdit*>(watched), static_cast<QFocusEvent*>(event)->reason())) {
        act(hooks.leave);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tarvo::editors
