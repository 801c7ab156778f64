/*
 * Keeps a window's combo boxes from changing on keys or the wheel while closed. watch installs
 * this object as an event filter on a list and on its line edit, and with `fit` also records the
 * list in fitted_. On the list's Show event, fitToEntries measures the widest entry once per model
 * and font height, caching it in widest_, and sets the minimum widths of the list and its popup.
 * Key presses other than Tab and Backtab are consumed, and those that opensList accepts open the
 * popup.
 */
#include "editors/kit/list_policy.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "editors/kit/field_hooks.h"

namespace tarvo::editors {

void ListPolicy::watch(QComboBox* list, bool fit) {
    if (fit) {
        // Its width comes from fitToEntries, not from measuring every entry each time Qt asks.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        fitted_.insert(list);
        // The entry is erased when the list is destroyed, so a list created later at the same
        // address is not taken for a fitted one.
        QObject::connect(list, &QObject::destroyed, this, [this, list] { fitted_.erase(list); });
    }
    list->installEventFilter(this);
    if (list->lineEdit() != nullptr) list->lineEdit()->installEventFilter(this);
}

bool ListPolicy::opensList(int key, Qt::KeyboardModifiers modifiers) {
    const bool alt = modifiers & Qt::AltModifier;
    // The keypad modifier is ignored, so Space from the keypad also counts as plain.
    const bool plain = (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
    return (key == Qt::Key_F4 && plain) || (alt && (key == Qt::Key_Down || key == Qt::Key_Up)) ||
           (key == Qt::Key_Space && plain);
}

void ListPolicy::fitToEntries(QComboBox* list) {
    const QAbstractItemModel* model = list->model();
    const int rows = model->rowCount(list->rootModelIndex());
    // Lists of one font with one model share the measurement.
    Widest& w = widest_[{model, list->fontMetrics().height()}];
    // The cached width is measured again only when the row count differs from the count at the
    // last measurement.
    if (w.rows != rows) {
        w = {rows, 0};
        const QFontMetrics metrics = list->fontMetrics();
        for (int r = 0; r < rows; ++r) {
            const QString text = model->index(r, list->modelColumn(), list->rootModelIndex())
                                     .data(Qt::DisplayRole)
                                     .toString();
            w.width = std::max(w.width, metrics.horizontalAdvance(text));
        }
    }
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QSize text(w.width, list->fontMetrics().height());
    // The style adds the frame, margins and arrow button around the widest text.
    const int width =
        list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, list).width();
    // The list never gets narrower than a minimum width already set on it.
    list->setMinimumWidth(std::max(list->minimumWidth(), width));
    list->view()->setMinimumWidth(width);
}

bool ListPolicy::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* shown = qobject_cast<QComboBox*>(watched);
        if (shown != nullptr && fitted_.count(shown) != 0) fitToEntries(shown);
    }
    auto* list = qobject_cast<QComboBox*>(watched);
    // Events watched on the line edit are attributed to its parent combo box.
    if (list == nullptr && watched->parent() != nullptr)
        list = qobject_cast<QComboBox*>(watched->parent());
    if (list == nullptr) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Tab and Backtab pass through so that the focus moves on.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
            if (opensList(key->key(), key->modifiers()) && list->isEnabled()) list->showPopup();
            // Everything else a closed list would take as a change of its entry.
            return true;
        }
        case QEvent::ShortcutOverride:
            // The text of a list that takes typing leaves the undo keys to the application.
            return FieldHooks::isHistoryKey(static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            return false;
        case QEvent::Wheel:
            // Wheel events are always swallowed, so the wheel never changes the entry.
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
