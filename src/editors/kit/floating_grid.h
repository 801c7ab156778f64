#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "editors/kit/grid_edit.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace tarvo::editors {

// The object names of a grid and of its floating editors (nullptr: the grid has no such
// editor): "MSF_Chann" with "Text_Edit" and "Combo_edit", "MSF_Encode" with "Text_Encode".
struct GridNames {
    const char* grid;
    const char* textBox = nullptr;
    const char* list = nullptr;
};

// The window's handlers of the grid's events, under the names the window gives them
// (`MSF_Chann_Click`, `MSF_Chann_LeaveCell`, ...). Key handlers take the ASCII code of the key
// and return the key the editor takes: 0 discards it.
struct GridHandlers {
    std::function<void(int row, int column)> click{};
    std::function<void(int row, int column)> doubleClick{};
    std::function<void(int row, int column)> leaveCell{};
    std::function<void()> scroll{};
    std::function<int(int key)> textKeyPress{};
    std::function<void(const std::string& text)> textChange{};
    std::function<void(int index)> listClick{};
    std::function<int(int key)> listKeyPress{};
    std::function<void(const std::string& text)> listChange{};
    std::function<void()> listGotFocus{};
};

// A grid with floating editors over a GridEdit: the table (a fixed header row from a format
// text, cells painted plainly), the text box and the drop-down list laid over the cell an
// editor is open on, and the keys. After every handler the widgets follow the edit state.
//
// Keys on the grid: F2 or Enter opens the editor that a click opens; typing a character opens
// it and starts it with that character. Escape in an editor closes it without a change. A
// list that takes typing opens with its text selected, so typing replaces it. Columns grow to
// fit their texts and a list's drop-down is as wide as its longest entry.
class FloatingGrid : public QObject {
public:
    FloatingGrid(QWidget* window, GridEdit& edit, const GridNames& names, const QString& format,
                 GridHandlers handlers);

    QTableWidget* table() const { return table_; }
    QLineEdit* textBox() const { return textBox_; }
    QComboBox* list() const { return list_; }

    // Brings the widgets in line with the edit state: the rows that changed, the cursor, the
    // editors and the focus.
    void sync();
    // Called after every sync (the window notes what it shows).
    std::function<void()> synced;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void syncTextBox(bool focus);
    void syncList(bool focus);
    void fitColumn(int column, const QString& text);
    QRect cellRect(int row, int column) const;
    bool gridKey(QKeyEvent* key);
    bool textBoxKey(QKeyEvent* key);
    bool listKey(QKeyEvent* key);
    void escape();
    // Runs a handler, then follows its changes.
    template <class F>
    void handle(F&& f) {
        f();
        sync();
    }

    QWidget* window_;
    GridEdit& edit_;
    GridHandlers handlers_;
    QTableWidget* table_;
    QLineEdit* textBox_ = nullptr;
    QComboBox* list_ = nullptr;
    // Widths of texts already measured (a refresh shows mostly the texts it showed before).
    QHash<QString, int> textWidths_;
    // The items the list holds now.
    const std::vector<std::string>* listItems_ = nullptr;
    // Set while the widgets are written from the edit state (their signals are not input).
    bool syncing_ = false;
    bool fitted_ = false;
};

}  // namespace tarvo::editors
