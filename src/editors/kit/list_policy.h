#pragma once

#include <QObject>

class QComboBox;

namespace tarvo::editors {

// The keyboard and the wheel on an editor's drop-down lists. A key pressed in a closed list
// never changes it: typing, the arrows, Page Up/Down, Home, End and the wheel are discarded.
// Tab and Shift+Tab move the focus on; F4, Alt+Down (or Alt+Up) and Space open the drop-down,
// where the arrows move and Enter chooses: a choice made there is a click on that entry (the
// list's `activated`), as a choice with the mouse is. One policy serves every list of a
// window.
class ListPolicy : public QObject {
public:
    explicit ListPolicy(QObject* parent) : QObject(parent) {}

    // Puts the list (and its text box, when it has one) under the policy.
    void watch(QComboBox* list);

    // Whether a key opens a list's drop-down.
    static bool opensList(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tarvo::editors
