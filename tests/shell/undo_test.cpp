// Undo and redo in the main window with every editor, against the virtual radio in virtual
// time: edits in different editors taken back and done again byte for byte, a read from the
// radio as one step, the Edit menu's entries, and Ctrl+Z from a control of each editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "editors/editor_catalogue.h"
#include "link/ui/comm_dialogs.h"
#include "shell_fixture.h"
#include "temp_dir.h"
#include "ui/grid_format.h"
#include "widget_test.h"

namespace tarvo::shell::test {
namespace {

struct UndoTest : ::testing::Test, ShellFixture {
    TempDir backups;

    UndoTest() {
        state.settings.backupFolder = backups.path().string();
        for (const editors::CatalogueEntry& e : editors::editorCatalogue())
            window->registerEditor(e.id, e.make);
        radioOn(8);
        load();
        EXPECT_TRUE(identified());
        QApplication::setActiveWindow(window.get());
    }

    QWidget* open(const char* menu, EditorId id) {
        trigger(menu);
        QWidget* editor = window->editor(id);
        EXPECT_NE(editor, nullptr) << menu;
        return editor;
    }

    // What a control of an editor shows of the value an edit changed, and what it showed
    // before.
    struct Edited {
        std::function<QString()> shown;
        QString before;
    };
    // Chooses another entry in the first list of the editor whose choice changes the image;
    // the focus stays in the list.
    Edited chooseAnother(QWidget* editor) {
        for (QComboBox* list : editor->findChildren<QComboBox*>()) {
            if (!list->isVisible() || !list->isEnabled() || list->count() < 2) continue;
            const std::size_t steps = state.history.undoSteps();
            const QString before = list->currentText();
            list->setFocus();
            const int other = (list->currentIndex() + 1) % list->count();
            list->setCurrentIndex(other);
            emit list->activated(other);
            if (state.history.undoSteps() == steps + 1)
                return {[list] { return list->currentText(); }, before};
            list->setCurrentIndex(list->findText(before));
        }
        ADD_FAILURE() << "no list of " << editor->objectName().toStdString() << " changes";
        return {[] { return QString(); }, {}};
    }
    // The 5-tone editor's lists that store are on its second tab.
    Edited chooseInEncodeTab(QWidget* editor) {
        editor->findChild<QTabWidget*>()->setCurrentIndex(1);
        return chooseAnother(editor);
    }
    // Types `text` into a grid cell from the keyboard and commits it with Enter; the focus
    // stays in the grid.
    static Edited typeInCell(QWidget* editor, int row, int column, const char* text) {
        auto* grid = tarvo::test::child<QTableWidget>(editor, "MSF_Chann");
        const auto shown = [grid, row, column] { return ui::cellText(grid, row, column); };
        const QString before = shown();
        grid->setFocus();
        grid->setCurrentCell(row, column);
        tarvo::test::typeKeys(QString::fromLatin1(text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return {shown, before};
    }
    // Types `text` into a text box and leaves it for the box `next`.
    static Edited typeInBox(QWidget* editor, const char* box, const char* text, const char* next) {
        auto* edit = tarvo::test::child<QLineEdit>(editor, box);
        const QString before = edit->text();
        edit->setFocus();
        edit->selectAll();
        tarvo::test::typeKeys(QString::fromLatin1(text));
        tarvo::test::child<QLineEdit>(editor, next)->setFocus();
        return {[edit] { return edit->text(); }, before};
    }

    QString text(const char* entry) const { return action(entry)->text(); }
};

TEST_F(UndoTest, FiveEditsInFiveEditorsAreTakenBackByteForByteAndDoneAgain) {
    const EditSnapshot start = state.snapshot();
    EXPECT_EQ(text("Edit_undo"), "撤销");
    EXPECT_FALSE(action("Edit_undo")->isEnabled());
    EXPECT_FALSE(action("Edit_redo")->isEnabled());

    std::vector<Edited> edits;
    edits.push_back(chooseAnother(window->editor(EditorId::Options)));
    edits.push_back(chooseAnother(open("Sig_dtmf", EditorId::Dtmf)));
    edits.push_back(chooseAnother(open("Sig_2tone", EditorId::TwoTone)));
    edits.push_back(chooseInEncodeTab(open("Sig_5tone", EditorId::FiveTone)));
    edits.push_back(typeInCell(open("chann_edit", EditorId::Channels), 0, 15, "AB"));
    ASSERT_EQ(state.history.undoSteps(), 5u);
    EXPECT_EQ(text("Edit_undo"), "撤销 信道名称");
    const EditSnapshot end = state.snapshot();
    std::vector<QString> after;
    for (const Edited& e : edits)
        after.push_back(e.shown());

    for (int i = 0; i < 5; ++i)
        trigger("Edit_undo");
    EXPECT_TRUE(state.snapshot() == start);
    EXPECT_FALSE(action("Edit_undo")->isEnabled());
    // Every open editor shows the image as it now is.
    for (const Edited& e : edits)
        EXPECT_EQ(e.shown(), e.before);
    trigger("Language_eng");
    EXPECT_EQ(text("Edit_undo"), "Undo");
    EXPECT_TRUE(text("Edit_redo").startsWith("Redo ")) << text("Edit_redo").toStdString();

    for (int i = 0; i < 5; ++i)
        trigger("Edit_redo");
    EXPECT_TRUE(state.snapshot() == end);
    for (std::size_t i = 0; i < edits.size(); ++i)
        EXPECT_EQ(edits[i].shown(), after[i]);
    EXPECT_EQ(text("Edit_undo"), "Undo CH-Name");
    EXPECT_FALSE(action("Edit_redo")->isEnabled());
    EXPECT_EQ(text("Edit_redo"), "Redo");
}

TEST_F(UndoTest, AReadFromTheRadioIsOneStep) {
    for (int a = 0; a < 16; ++a)
        radio.setMemory(16 * 5 + a, 0x11);  // channel 5: something the image does not hold
    chooseAnother(window->editor(EditorId::Options));
    const EditSnapshot before = state.snapshot();
    trigger("Prog_read");
    auto* dialog = window->findChild<link::ui::Form_Comm_Read*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(press(dialog, "Command_read"));
    ASSERT_NE(state.image, before.image);
    EXPECT_EQ(state.history.undoSteps(), 2u);
    EXPECT_EQ(text("Edit_undo"), "撤销 从对讲机读取");
    trigger("Language_eng");
    EXPECT_EQ(text("Edit_undo"), "Undo read from radio");
    trigger("Edit_undo");
    EXPECT_TRUE(state.snapshot() == before);
    EXPECT_EQ(text("Edit_redo"), "Redo read from radio");
}

// Ctrl+Z with the focus in a control of each editor, after an edit there: the image as before
// the edit, and the editor shows it.
TEST_F(UndoTest, CtrlZReachesEveryEditor) {
    struct Row {
        const char* menu;
        EditorId id;
        std::function<Edited(UndoTest&, QWidget*)> edit;
    };
    const auto list = [](UndoTest& t, QWidget* e) { return t.chooseAnother(e); };
    const Row rows[] = {
        {"chann_edit", EditorId::Channels,
         [](UndoTest&, QWidget* e) { return typeInCell(e, 3, 15, "XY"); }},
        {"sys_edit", EditorId::Options, list},
        {"fm_chann_edit", EditorId::Fm,
         [](UndoTest&, QWidget* e) { return typeInCell(e, 2, 1, "90.1"); }},
        {"Sig_dtmf", EditorId::Dtmf, list},
        {"Sig_2tone", EditorId::TwoTone, list},
        {"Sig_5tone", EditorId::FiveTone,
         [](UndoTest& t, QWidget* e) { return t.chooseInEncodeTab(e); }},
        {"frm_adj", EditorId::Adjust,
         [](UndoTest&, QWidget* e) {
             return typeInBox(e, "Text_Freq_L_0", "140", "Text_Freq_H_0");
         }},
    };
    for (const Row& row : rows) {
        QWidget* editor = open(row.menu, row.id);
        ASSERT_NE(editor, nullptr);
        const EditSnapshot before = state.snapshot();
        const Edited edited = row.edit(*this, editor);
        EXPECT_FALSE(state.snapshot() == before) << row.menu;
        EXPECT_NE(edited.shown(), edited.before) << row.menu;
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus != nullptr && editor->isAncestorOf(focus)) << row.menu;
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(state.snapshot() == before) << row.menu;
        EXPECT_EQ(edited.shown(), edited.before) << row.menu;
    }
}

}  // namespace
}  // namespace tarvo::shell::test
