#include "editors/kit/list_policy.h"

#include <QChildEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace tarvo::editors {

void ListPolicy::watch(QComboBox* list) {
    list->installEventFilter(this);
    if (list->lineEdit() != nullptr) list->lineEdit()->installEventFilter(this);
}

bool ListPolicy::opensList(int key, Qt::KeyboardModifiers modifiers) {
    const bool alt = modifiers & Qt::AltModifier;
    const bool plain = (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
    return (key == Qt::Key_F4 && plain) || (alt && (key == Qt::Key_Down || key == Qt::Key_Up)) ||
           (key == Qt::Key_Space && plain);
}

bool ListPolicy::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QComboBox*>(watched);
    if (list == nullptr && watched->parent() != nullptr)
        list = qobject_cast<QComboBox*>(watched->parent());
    if (list == nullptr) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
            if (opensList(key->key(), key->modifiers()) && list->isEnabled()) list->showPopup();
            // Everything else a closed list would take as a change of its entry.
            return true;
        }
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return false;
        case QEvent::Wheel:
            return true;
        case QEvent::ChildAdded:
            // A list made editable afterwards gets its text box now.
            if (auto* edit = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(event)->child()))
                edit->installEventFilter(this);
            return false;
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace tarvo::editors
