#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <functional>
#include <map>

class QKeyEvent;
class QLineEdit;

namespace tarvo::editors {

// The text boxes of an editor window: one key translation and one policy for leaving a box,
// for every editor.
//
// Keys. A typed character, Backspace and Enter go to the box's key rule as their ASCII code
// (13 for Enter, 8 for Backspace); the rule gives back the code to let through, or 0 to
// discard the key. Every other key reaches the box as it is: Tab and Shift+Tab move the focus
// on, and Delete, the arrows, Home, End and the shortcuts (select all, copy, paste) edit as
// in any box.
//
// Leaving. A box is left when the focus goes to another control of the application. A message
// box or another dialog taking the focus is not a leave, nor is the box's window going away,
// another program becoming active, or the box's own context menu.
//
// Undo and redo. Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z are the application's undo and redo of the
// image wherever the focus is: a box does not take them for an undo of its own typing (nor does
// a list that takes typing, under the list policy).
//
// Re-entry. The rules a window runs from a user action may show a message, which moves the
// focus; `act` runs an action once, so that a leave (or any other action) that comes from
// inside it is not run again.
class FieldHooks : public QObject {
public:
    struct Box {
        std::function<int(int keyAscii)> key;
        std::function<void()> leave;
    };

    explicit FieldHooks(QObject* parent);

    void watch(QLineEdit* box, Box hooks);

    template <class Action>
    void act(Action&& action) {
        if (acting_) return;
        acting_ = true;
        action();
        acting_ = false;
    }
    bool acting() const { return acting_; }

    // The keys of the application's undo (Ctrl+Z) and redo (Ctrl+Y, Ctrl+Shift+Z).
    static QList<QKeySequence> undoKeys();
    static QList<QKeySequence> redoKeys();
    // Whether a shortcut check of this key must reach the application's undo or redo.
    static bool isHistoryKey(const QKeyEvent* key);

    // Whether losing the focus with this reason, at this moment, is a leave of `box`.
    static bool isLeave(const QLineEdit* box, Qt::FocusReason reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<const QObject*, Box> boxes_;
    bool acting_ = false;
};

}  // namespace tarvo::editors
