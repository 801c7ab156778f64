#pragma once

#include <QObject>
#include <map>
#include <set>
#include <utility>

class QAbstractItemModel;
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

    // Puts the list (and its text box, when it has one) under the policy. With `fit`, the list
    // is made as wide as its longest entry when it is shown; lists that share their entries (one
    // model) have them measured once. (A list whose place and width another piece sets, such as
    // a grid's floating list, is watched without.)
    void watch(QComboBox* list, bool fit = false);

    // Whether a key opens a list's drop-down.
    static bool opensList(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToEntries(QComboBox* list);

    // The widest entry of each model measured, with the rows it had then.
    struct Widest {
        int rows = -1;
        int width = 0;
    };
    std::map<std::pair<const QAbstractItemModel*, int>, Widest> widest_;
    std::set<const QComboBox*> fitted_;
};

}  // namespace tarvo::editors
