#pragma once

#include <QKeyEvent>

#include "core/key_codes.h"

namespace tarvo::ui {

// The ASCII code of a typed key: Enter is 13, Backspace 8; a key without a single-byte
// character (arrows, function keys) gives 0.
inline int keyAscii(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return kEnter;
    if (key->key() == Qt::Key_Backspace) return kBackspace;
    const QString text = key->text();
    if (text.size() != 1 || text[0].unicode() > 0xFF) return 0;
    return text[0].unicode();
}

// Whether the key types a printable character (no Ctrl or Alt held).
inline bool typesCharacter(const QKeyEvent* key) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const int ascii = keyAscii(key);
    return ascii >= 32 && ascii != 127;
}

// The key a text box's key handler takes: a typed character, Backspace or Enter, as its ASCII
// code; 0 for the keys that go to the box as they are (Delete, the arrows, shortcuts such as a
// paste).
inline int handledKey(const QKeyEvent* key) {
    const int ascii = keyAscii(key);
    return typesCharacter(key) || ascii == kBackspace || ascii == kEnter ? ascii : 0;
}

}  // namespace tarvo::ui
