#pragma once

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

#include "ui/keys.h"

namespace tarvo::ui {

// Makes drop-down lists take no typing, so a value can only be chosen from the list. One
// filter serves every list of a window: install it on each list (and on the text box of an
// editable one).
class ListTypingFilter : public QObject {
public:
    enum class Keys {
        // Typed characters are discarded; the arrows still move through the entries.
        Characters,
        // Every key is discarded (Tab still moves the focus), and so is the wheel.
        All,
    };

    explicit ListTypingFilter(QObject* parent, Keys keys = Keys::Characters)
        : QObject(parent), keys_(keys) {}

    // Installs the filter on the list and, when it has one, on its text box.
    void watch(QComboBox* list) {
        list->installEventFilter(this);
        if (list->lineEdit() != nullptr) list->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (keys_ == Keys::Characters) return typesCharacter(key);
            return key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
        }
        if (keys_ == Keys::All && event->type() == QEvent::Wheel) return true;
        return QObject::eventFilter(watched, event);
    }

private:
    Keys keys_;
};

}  // namespace tarvo::ui
