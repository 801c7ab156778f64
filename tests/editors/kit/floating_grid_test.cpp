#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "editors/kit/floating_grid.h"
#include "editors/kit/grid_edit.h"
#include "ui/grid_format.h"
#include "widget_test.h"

namespace tarvo::editors {
namespace {

// A window with a grid of 50 rows: column 1 opens the text box, column 2 a list that takes
// typing, column 0 nothing. What the grid commits is recorded and shown in the cell.
struct GridWindow {
    QWidget window;
    GridEdit edit{50, 3};
    std::vector<std::string> items{"OFF", "67.0", "A MUCH LONGER ENTRY THAN THE CELL"};
    std::vector<GridEdit::Edit> commits;
    std::vector<std::pair<int, int>> doubleClicks;
    FloatingGrid grid{
        &window,
        edit,
        {"MSF_Test", "Text_Test", "Combo_Test"},
        "^Number|^Text|^List",
        {.click =
             [this](int r, int c) {
                 edit.setCurrent(r, c);
                 edit.cancel();
                 if (c == 1) edit.openTextBox(r, c);
                 if (c == 2) edit.openList(r, c, items, true, true);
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
         .textChange = [this](const std::string& t) { edit.setText(t); },
         .listClick = [this](int i) { edit.setText(items[static_cast<std::size_t>(i)]); },
         .listChange = [this](const std::string& t) { edit.setText(t); }}};

    GridWindow() {
        for (int r = 0; r < 50; ++r) {
            edit.setCell(r, 0, std::to_string(r));
            edit.setCell(r, 1, "text");
            edit.setCell(r, 2, "OFF");
        }
        window.resize(400, 300);
        grid.table()->setGeometry(0, 0, 400, 300);
        grid.sync();
        window.show();
        grid.table()->setFocus();
    }
    QTableWidget* table() const { return grid.table(); }
    void click(int r, int c) const {
        const QRect rect = table()->visualRect(table()->model()->index(r, c));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QString cell(int r, int c) const { return ui::cellText(table(), r, c); }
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
