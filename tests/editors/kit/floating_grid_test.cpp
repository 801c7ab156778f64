#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editors/kit/floating_grid.h"
#include "editors/kit/grid_edit.h"
#include "ui/grid_format.h"
#include "widget_test.h"

namespace tarvo::editors {
namespace {

// A window with a grid of 50 rows between two buttons: column 1 opens the text box, column 2 a
// list that takes typing, column 3 a list that takes none and is shown without the focus (as a
// click shows it), column 0 nothing. The key rules take what `textRule` and `listRule` let
// through and record what they saw. What the grid commits is recorded and shown in the cell.
struct GridWindow {
    QWidget window;
    QPushButton* before = new QPushButton("before", &window);
    GridEdit edit{50, 4};
    std::vector<std::string> items{"OFF", "67.0", "A MUCH LONGER ENTRY THAN THE CELL"};
    std::vector<std::string> settings{"LOW", "MIDDLE", "HIGH"};
    std::vector<GridEdit::Edit> commits;
    std::vector<std::pair<int, int>> doubleClicks;
    std::vector<int> picks;
    std::vector<int> textKeys;
    std::vector<int> listKeys;
    std::function<int(int)> textRule = [](int k) { return k; };
    // Digits, ".", Backspace and Enter; "d" as "D"; nothing else.
    std::function<int(int)> listRule = [](int k) {
        if ((k >= '0' && k <= '9') || k == '.' || k == 8 || k == 13) return k;
        return k == 'd' ? int{'D'} : 0;
    };
    FloatingGrid grid{&window,
                      edit,
                      {"MSF_Test", "Text_Test", "Combo_Test"},
                      {"^编号|^文本|^列表|^设置", "^Number|^Text|^List|^Setting"},
                      Language::English,
                      {.click =
                           [this](int r, int c) {
                               edit.setCurrent(r, c);
                               edit.cancel();
                               if (c == 1) edit.openTextBox(r, c);
                               if (c == 2) edit.openList(r, c, items, true, true);
                               if (c == 3) edit.openList(r, c, settings, false, false);
                           },
                       .doubleClick =
                           [this](int r, int c) {
                               doubleClicks.emplace_back(r, c);
                               edit.setCell(r, 0, "cleared");
                           },
                       .leaveCell =
                           [this](int, int) {
                               if (auto e = edit.close()) {
                                   commits.push_back(*e);
                                   edit.setCell(e->row, e->column, e->text);
                               }
                           },
                       .scroll = [this] { edit.hide(); },
                       .textKeyPress =
                           [this](int k) {
                               textKeys.push_back(k);
                               return textRule(k);
                           },
                       .textChange = [this](const std::string& t) { edit.setText(t); },
                       .listClick =
                           [this](int i) {
                               picks.push_back(i);
                               const auto& list = edit.editColumn() == 3 ? settings : items;
                               edit.setText(list[static_cast<std::size_t>(i)]);
                           },
                       .listKeyPress =
                           [this](int k) {
                               listKeys.push_back(k);
                               return listRule(k);
                           },
                       .listChange = [this](const std::string& t) { edit.setText(t); }}};
    QPushButton* after = new QPushButton("after", &window);

    GridWindow() {
        for (int r = 0; r < 50; ++r) {
            edit.setCell(r, 0, std::to_string(r));
            edit.setCell(r, 1, "text");
            edit.setCell(r, 2, "OFF");
            edit.setCell(r, 3, "MIDDLE");
        }
        window.resize(500, 300);
        before->setGeometry(0, 270, 80, 30);
        after->setGeometry(100, 270, 80, 30);
        grid.table()->setGeometry(0, 0, 500, 260);
        grid.sync();
        window.show();
        QApplication::setActiveWindow(&window);
        grid.table()->setFocus();
    }
    QTableWidget* table() const { return grid.table(); }
    void click(int r, int c) const {
        const QRect rect = table()->visualRect(table()->model()->index(r, c));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QString cell(int r, int c) const { return ui::cellText(table(), r, c); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    void type(const QString& text) const { tarvo::test::typeKeys(text); }
    // The keyboard on cell (r, c), and the editor that F2 opens there.
    void openWithF2(int r, int c) const {
        table()->setCurrentCell(r, c);
        QTest::keyClick(table(), Qt::Key_F2);
    }
};

TEST(FloatingGrid, AScrollHidesEveryEditorAndLeavingStillCommits) {
    for (int column : {1, 2}) {
        SCOPED_TRACE(column);
        GridWindow w;
        w.click(2, column);
        QWidget* editor = column == 1 ? static_cast<QWidget*>(w.grid.textBox()) : w.grid.list();
        ASSERT_TRUE(editor->isVisible());
        w.edit.setText("new");
        w.table()->verticalScrollBar()->setValue(10);
        EXPECT_FALSE(editor->isVisible());
        // The cursor moves on (a key, a click elsewhere): the edit goes to the cell it was
        // opened on.
        w.table()->setCurrentCell(20, 0);
        ASSERT_EQ(w.commits.size(), 1u);
        EXPECT_EQ(w.commits[0].row, 2);
        EXPECT_EQ(w.commits[0].column, column);
        EXPECT_EQ(w.cell(2, column), "new");
        EXPECT_EQ(w.cell(20, column), column == 1 ? "text" : "OFF");
    }
}

TEST(FloatingGrid, KeysOpenEditorsAndEscapeClosesWithoutAChange) {
    struct Case {
        const char* what;
        int column;
        std::vector<Qt::Key> keys;  // on the grid, then typed into whatever opened
        const char* typed;
        bool escape;
        const char* committed;  // nullptr: nothing committed
    };
    const Case cases[] = {
        {"F2 opens the text box with the cell's text", 1, {Qt::Key_F2}, "", false, nullptr},
        {"Enter opens it too", 1, {Qt::Key_Return}, "", false, nullptr},
        {"typing opens the text box and starts it", 1, {}, "xy", false, "xy"},
        {"typing opens the list and replaces its text", 2, {}, "88.5", false, "88.5"},
        {"Escape drops what was typed", 1, {}, "xy", true, nullptr},
        {"nothing opens on column 0", 0, {}, "5", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridWindow w;
        w.table()->setCurrentCell(4, c.column);
        for (Qt::Key key : c.keys)
            QTest::keyClick(w.table(), key);
        if (c.keys.empty()) {
            // The first character goes to the grid, the rest to the editor it opened.
            const std::string typed = c.typed;
            QTest::keyClicks(w.table(), QString::fromStdString(typed.substr(0, 1)));
            QWidget* editor = w.grid.textBox()->isVisible()
                                  ? static_cast<QWidget*>(w.grid.textBox())
                              : w.grid.list()->isVisible() ? w.grid.list()
                                                           : nullptr;
            if (editor != nullptr)
                QTest::keyClicks(editor, QString::fromStdString(typed.substr(1)));
        }
        if (c.column == 1) {
            EXPECT_TRUE(w.grid.textBox()->isVisible());
            EXPECT_EQ(w.grid.textBox()->text(), c.keys.empty() ? c.typed : "text");
        }
        if (c.column == 2) {
            EXPECT_EQ(w.grid.list()->currentText(), c.typed);
        }
        if (c.escape) {
            QTest::keyClick(w.grid.textBox(), Qt::Key_Escape);
            EXPECT_FALSE(w.grid.textBox()->isVisible());
        }
        w.table()->setCurrentCell(30, 0);
        if (c.committed == nullptr) {
            EXPECT_TRUE(w.commits.empty());
        } else {
            ASSERT_EQ(w.commits.size(), 1u);
            EXPECT_EQ(w.commits[0].text, c.committed);
            EXPECT_EQ(w.commits[0].row, 4);
        }
    }
}

// Tab and Shift+Tab commit the cell as leaving it does and move the focus on, whatever the key
// rule takes; Enter that the rule lets through commits and leaves the keyboard on the grid;
// Escape drops the edit.
TEST(FloatingGrid, TabEnterAndEscapeInAnEditor) {
    struct Case {
        const char* what;
        int column;
        bool byClick;  // the editor was opened with the mouse, not F2
        std::function<void(GridWindow&)> rule;
        Qt::Key key;
        bool committed;
        const char* focus;  // "grid", "editor", "before", "after"
    };
    const auto takesNothing = [](GridWindow& w) { w.textRule = [](int) { return 0; }; };
    const Case cases[] = {
        {"Tab in the text box", 1, false, {}, Qt::Key_Tab, true, "after"},
        {"Shift+Tab in the text box", 1, false, {}, Qt::Key_Backtab, true, "before"},
        {"Tab where the key rule takes nothing", 1, false, takesNothing, Qt::Key_Tab, true,
         "after"},
        {"Enter in the text box", 1, false, {}, Qt::Key_Return, true, "grid"},
        {"an Enter that the rule discards", 1, false, takesNothing, Qt::Key_Return, false,
         "editor"},
        {"Escape in the text box", 1, false, {}, Qt::Key_Escape, false, "grid"},
        {"Tab in a list", 2, false, {}, Qt::Key_Tab, true, "after"},
        {"Shift+Tab in a list", 2, false, {}, Qt::Key_Backtab, true, "before"},
        {"Enter in a list", 2, false, {}, Qt::Key_Return, true, "grid"},
        {"Escape in a list", 2, false, {}, Qt::Key_Escape, false, "grid"},
        {"Tab after a choice from the drop-down", 3, false, {}, Qt::Key_Tab, true, "after"},
        {"Enter after a choice from the drop-down", 3, false, {}, Qt::Key_Return, true, "grid"},
        {"Tab on the grid beside a list a click showed", 3, true, {}, Qt::Key_Tab, false, "after"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridWindow w;
        if (c.byClick) {
            w.click(4, c.column);
            ASSERT_TRUE(w.grid.list()->isVisible());
            ASSERT_EQ(w.focus(), w.table());
        } else {
            w.openWithF2(4, c.column);
            if (c.column == 3) {
                // Into the list that a click would show without the focus, and a choice.
                ASSERT_EQ(w.focus(), w.grid.list());
                QTest::keyClick(w.grid.list(), Qt::Key_F4);
                QTest::keyClick(w.grid.list()->view(), Qt::Key_Down);
                QTest::keyClick(w.grid.list()->view(), Qt::Key_Return);
            } else {
                w.type("9");
            }
        }
        if (c.rule) c.rule(w);
        const QWidget* editor = c.column == 1 ? static_cast<QWidget*>(w.grid.textBox())
                                              : static_cast<QWidget*>(w.grid.list());
        QTest::keyClick(w.focus(), c.key,
                        c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        const std::map<std::string, const QWidget*> focus{
            {"grid", w.table()}, {"editor", editor}, {"before", w.before}, {"after", w.after}};
        EXPECT_EQ(w.focus(), focus.at(c.focus));
        EXPECT_EQ(editor->isVisible(), std::string(c.focus) == "editor");
        EXPECT_EQ(w.table()->currentRow(), 4);
        EXPECT_EQ(w.table()->currentColumn(), c.column);
        ASSERT_EQ(w.commits.size(), c.committed ? 1u : 0u);
        if (c.committed) {
            EXPECT_EQ(w.commits[0].row, 4);
            EXPECT_EQ(w.commits[0].column, c.column);
            EXPECT_EQ(w.cell(4, c.column), c.column == 3 ? "HIGH" : "9");
        }
    }
}

// The text box is under the field hooks: its key rule sees typed characters, Backspace and
// Enter; every other key edits the text as in any box.
TEST(FloatingGrid, TheTextBoxTakesEveryEditingKey) {
    GridWindow w;
    w.openWithF2(4, 1);
    QLineEdit* box = w.grid.textBox();
    ASSERT_EQ(w.focus(), box);
    w.type("abc");
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "b");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "");
    // A rule that takes no key keeps the text from typing, not from the editing keys.
    w.type("xy");
    w.textRule = [](int) { return 0; };
    w.type("z");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "xy");
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "x");
    EXPECT_EQ(w.textKeys, (std::vector<int>{'a', 'b', 'c', 8, 'x', 'y', 'z', 8}));
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(w.commits.empty());
}

// Neither a key nor the wheel changes a closed list; F4, Alt+Down and Space open its drop-down,
// where the arrows move and Enter chooses: a choice counts as a click on that entry.
TEST(FloatingGrid, AListChangesOnlyByAChoiceFromItsDropDown) {
    for (const int column : {2, 3}) {
        SCOPED_TRACE(column);
        const QString shown = column == 2 ? "OFF" : "MIDDLE";
        GridWindow w;
        w.openWithF2(4, column);
        QComboBox* list = w.grid.list();
        ASSERT_EQ(w.focus(), list);
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown,
                                  Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}) {
            QTest::keyClick(list, key);
        }
        QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list, &wheel);
        EXPECT_EQ(list->currentText(), shown);
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_TRUE(w.picks.empty());

        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } openers[] = {{Qt::Key_F4, Qt::NoModifier},
                       {Qt::Key_Down, Qt::AltModifier},
                       {Qt::Key_Space, Qt::NoModifier}};
        int index = list->currentIndex();
        for (const auto& opener : openers) {
            QTest::keyClick(list, opener.key, opener.modifiers);
            ASSERT_TRUE(list->view()->isVisible());
            QTest::keyClick(list->view(), Qt::Key_Up);
            QTest::keyClick(list->view(), Qt::Key_Return);
            EXPECT_FALSE(list->view()->isVisible());
            index = std::max(0, index - 1);
            EXPECT_EQ(w.picks.back(), index);
        }
        EXPECT_EQ(w.picks.size(), 3u);
        EXPECT_EQ(w.edit.text(), column == 2 ? "OFF" : "LOW");
    }
}

// A list that takes typing takes the characters its key rule lets through (changed as the
// rule changes them), and the keys that edit its text without changing the choice.
TEST(FloatingGrid, AListThatTakesTypingTakesWhatItsRuleLetsThrough) {
    GridWindow w;
    w.openWithF2(4, 2);
    QComboBox* list = w.grid.list();
    w.type("x8d8.5q");
    EXPECT_EQ(list->currentText(), "8D8.5");
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Backspace);
    QTest::keyClick(list, Qt::Key_Left);
    QTest::keyClick(list, Qt::Key_Down);
    w.type("0");
    EXPECT_EQ(list->currentText(), "D80.");
    EXPECT_EQ(w.listKeys, (std::vector<int>{'x', '8', 'd', '8', '.', '5', 'q', 8, '0'}));
    EXPECT_TRUE(w.picks.empty());
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(w.commits.size(), 1u);
    EXPECT_EQ(w.cell(4, 2), "D80.");
}

// Fitted to show every row, the grid shows them all and every column whole; the columns take
// the room to the right of the last one.
TEST(FloatingGrid, AFittedGridShowsEveryRowAndColumn) {
    GridWindow w;
    QTableWidget* table = w.table();
    const int text = table->fontMetrics().height();
    const int frame = 2 * table->frameWidth();
    const int header = table->horizontalHeader()->sizeHint().height();
    struct Case {
        const char* what;
        int maxHeight;
        int rowHeight;
        int extraWidth;  // the grid is that much wider than its columns
    };
    const Case cases[] = {
        {"the rows share the height", frame + header + 50 * (text + 6), text + 6, 0},
        {"never higher than twice the room of their text", 10000, text + 16, 0},
        {"never lower than the least room", 100, text + 4, 0},
        {"the columns take the room to the right", 10000, text + 16, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> widths;
        for (int col = 0; col < 4; ++col)
            widths.push_back(table->columnWidth(col));
        const QSize size = w.grid.fitRows(c.maxHeight);
        EXPECT_EQ(table->rowHeight(49), c.rowHeight);
        EXPECT_EQ(size.height(), frame + header + 50 * c.rowHeight);
        EXPECT_EQ(size.width(), frame + widths[0] + widths[1] + widths[2] + widths[3]);
        table->setGeometry(0, 0, size.width() + c.extraWidth, size.height());
        w.grid.fillWidth();
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(table->columnWidth(col), widths[col] + c.extraWidth / 4, 1) << col;
        tarvo::test::expectEveryCellShown(table);
    }
}

// A double click reaches the window's handler with its cell, and the grid shows what it did.
TEST(FloatingGrid, ADoubleClickReachesItsHandler) {
    GridWindow w;
    const QRect rect = w.table()->visualRect(w.table()->model()->index(7, 0));
    // A double click as the platform delivers it: a click, then the double click.
    QTest::mouseClick(w.table()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(w.table()->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(w.doubleClicks, (std::vector<std::pair<int, int>>{{7, 0}}));
    EXPECT_EQ(w.cell(7, 0), "cleared");
}

TEST(FloatingGrid, TextsAreNotClipped) {
    GridWindow w;
    const QFontMetrics metrics = w.table()->fontMetrics();
    // A cell text wider than its column widens the column.
    w.edit.setCell(3, 1, "A CELL TEXT FAR WIDER THAN THE COLUMN");
    w.grid.sync();
    EXPECT_GT(w.table()->columnWidth(1),
              metrics.horizontalAdvance("A CELL TEXT FAR WIDER THAN THE COLUMN"));
    // The list over a cell is as wide as the cell, the column as wide as the list needs, and
    // the drop-down as wide as its longest entry.
    w.click(1, 2);
    QComboBox* list = w.grid.list();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->width(), w.table()->visualRect(w.table()->model()->index(1, 2)).width());
    EXPECT_GE(list->width(), list->minimumSizeHint().width());
    EXPECT_GT(list->view()->minimumWidth(),
              metrics.horizontalAdvance("A MUCH LONGER ENTRY THAN THE CELL"));
}

}  // namespace
}  // namespace tarvo::editors
