// The steps of the undo history that the kit ends: each user action on a list, a check box, a
// text box, a grid cell or a frame button is one step named by its control, as is a read from
// the radio; and the undo keys reach the application from a text box and a list that takes
// typing.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>

#include "editors/fm/fm_plan.h"
#include "editors/kit/editor_frame.h"
#include "editors/kit/field_hooks.h"
#include "editors/kit/floating_grid.h"
#include "editors/kit/list_policy.h"
#include "link/region_exchange.h"
#include "radio_editor_host.h"
#include "widget_test.h"

namespace tarvo::editors {
namespace {

constexpr FrameSetup kSetup{"frm_steps", {"步骤", "Steps"}, 1.5, 1.5};
constexpr int kBlock = 768;  // the FM region, which the editor's read brings

// An editor with one control of each kind, each storing into block 768 at once (the text box
// on every change, so its leave ends the step), and a Default button.
class StepsEditor : public EditorFrame {
public:
    explicit StepsEditor(const EditorContext& context)
        : EditorFrame(
              context, kSetup,
              std::make_unique<link::RegionExchange>(context.state, context.link, fm::kPlan)),
          grid_(this, edit_, {"MSF_Steps", "Text_Steps"}, {"^编号|^ 名 称 ", "^Number|^Name"},
                context.state.language,
                {.click =
                     [this](int r, int c) {
                         edit_.setCurrent(r, c);
                         if (c == 1) edit_.openTextBox(r, c);
                     },
                 .leaveCell =
                     [this](int, int) {
                         if (auto e = edit_.close()) store(3, static_cast<int>(e->text.size()));
                     },
                 .textChange = [this](const std::string& t) { edit_.setText(t); }}) {
        Controls& c = controls();
        list = c.list(this, "Combo_Level", {"等 级", "Level"}, [this](int i) { store(0, i); });
        list->addItems({"0", "1", "2"});
        check = c.check(this, "Check_Beep", {"提示\n音", "Beep"},
                        [this] { store(1, this->check->isChecked()); });
        box = c.textBox(this, "Text_Name", {"名称", "Name"}, {},
                        [this](const QString& t) { store(2, static_cast<int>(t.size())); });
        addButtons({
            {"Command_read", {"读 取", "Read"}, [this] { exchange().read(); }},
            {"Command_def",
             {"默 认", "Default"},
             [this] { store(4, 9); },
             WhileBusy::Refused,
             false,
             true},
            {"Command_none", {"无", "Nothing"}, [] {}},
        });
        for (int r = 0; r < 3; ++r)
            edit_.setCell(r, 1, "x");
        grid_.sync();
        watchBlocks(kBlock, kBlock);
        noteShown();
    }
    link::RegionExchange& exchange() { return static_cast<link::RegionExchange&>(transfer()); }
    QTableWidget* table() const { return grid_.table(); }

    QComboBox* list;
    QCheckBox* check;
    QLineEdit* box;
    int refreshes = 0;

protected:
    void refresh() override { ++refreshes; }
    void layoutContent(const QRect& area) override {
        list->setGeometry(10, 10, 100, 25);
        check->setGeometry(120, 10, 100, 25);
        box->setGeometry(230, 10, 100, 25);
        grid_.table()->setGeometry(10, 50, 300, std::max(60, area.height() - 60));
    }

private:
    void store(int byte, int value) {
        state_.image.set(kBlock, byte, static_cast<std::uint8_t>(value));
    }
    GridEdit edit_{3, 2};
    FloatingGrid grid_;
};

struct Host : tarvo::test::RadioEditorHost<StepsEditor> {
    Host() {
        open(RadioImage(), {1000, 800});
        QApplication::setActiveWindow(&main);
        state.startHistory();
    }
    StepsEditor& w() const { return *window; }
    // The names of the steps, oldest first, as the history would take them back.
    std::vector<std::string> steps() {
        std::vector<std::string> names;
        UndoHistory copy = state.history;
        EditSnapshot now = state.snapshot();
        while (const StepName* n = copy.undoName()) {
            names.insert(names.begin(), n->zh + "/" + n->en);
            now = *copy.undo(now, {});
        }
        return names;
    }
};

struct Case {
    const char* what;
    std::function<void(Host&)> act;
    std::vector<std::string> steps;
};

TEST(UndoSteps, EachUserActionIsOneStepNamedByItsControl) {
    const Case cases[] = {
        {"a list chosen",
         [](Host& h) {
             h.w().list->setCurrentIndex(2);
             emit h.w().list->activated(2);
         },
         {"等级/Level"}},
        {"a check box clicked (twice: two steps)",
         [](Host& h) {
             h.w().check->click();
             h.w().check->click();
         },
         {"提示音/Beep", "提示音/Beep"}},
        {"a text box left: what was typed is one step",
         [](Host& h) {
             h.w().box->setFocus();
             QTest::keyClicks(h.w().box, "abc");
             h.w().list->setFocus();
         },
         {"名称/Name"}},
        {"a grid cell committed, named by its column",
         [](Host& h) {
             h.w().table()->setFocus();
             tarvo::test::clickCell(h.w().table(), 1, 1);
             tarvo::test::typeKeys("long name");
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         {"名称/Name"}},
        {"a button that changed the image; typing not yet left is a step before it",
         [](Host& h) {
             h.w().box->setFocus();
             QTest::keyClicks(h.w().box, "ab");
             h.w().findChild<QPushButton*>("Command_def")->click();
         },
         {"编辑/edit", "默认/Default"}},
        {"a button that changed nothing, a list choice of the entry stored",
         [](Host& h) {
             emit h.w().list->activated(1);
             h.w().findChild<QPushButton*>("Command_none")->click();
             emit h.w().list->activated(1);
         },
         {"等级/Level"}},
        {"a write: what was changed before it is a step of its own, the write none",
         [](Host& h) {
             h.w().box->setFocus();
             QTest::keyClicks(h.w().box, "ab");
             h.w().exchange().write();
             ASSERT_TRUE(h.clock.runUntilIdle(60'000));
         },
         {"编辑/edit"}},
        {"a read from the radio",
         [](Host& h) {
             for (int a = 0; a < 16; ++a)
                 h.radio.setMemory(kBlock * 16 + a, 0x21);
             h.w().findChild<QPushButton*>("Command_read")->click();
             ASSERT_TRUE(h.clock.runUntilIdle(60'000));
         },
         {"从对讲机读取/read from radio"}},
    };
    for (const Case& c : cases) {
        Host h;
        c.act(h);
        EXPECT_EQ(h.steps(), c.steps) << c.what;
        // Every step taken back gives the image it started from.
        while (h.state.undo({}))
            ;
        EXPECT_EQ(h.state.image, RadioImage()) << c.what;
    }
}

TEST(UndoSteps, AnUndoShowsTheImageAgainInEveryShownEditor) {
    Host h;
    emit h.w().list->activated(1);
    const int before = h.w().refreshes;
    // Also when the window noted nothing new since (it showed the image as it was).
    h.w().findChild<QPushButton*>("Command_none")->click();
    ASSERT_TRUE(h.state.undo({}));
    EXPECT_EQ(h.w().refreshes, before + 1);
    ASSERT_TRUE(h.state.redo({}));
    EXPECT_EQ(h.w().refreshes, before + 2);
}

// The undo keys in a text box under the field hooks, and in a list that takes typing under the
// list policy, reach an action of the application; the box does not undo its own typing.
TEST(UndoSteps, TheUndoKeysReachTheApplicationFromATextBoxAndAList) {
    QWidget window;
    FieldHooks fields(&window);
    ListPolicy lists(&window);
    auto* box = new QLineEdit(&window);
    fields.watch(box, {});
    auto* list = new QComboBox(&window);
    list->setEditable(true);
    lists.watch(list);
    box->setGeometry(0, 0, 100, 25);
    list->setGeometry(0, 40, 100, 25);
    int undos = 0;
    int redos = 0;
    QAction undo(&window);
    undo.setShortcuts(FieldHooks::undoKeys());
    undo.setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(&undo, &QAction::triggered, [&] { ++undos; });
    QAction redo(&window);
    redo.setShortcuts(FieldHooks::redoKeys());
    redo.setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(&redo, &QAction::triggered, [&] { ++redos; });
    window.addAction(&undo);
    window.addAction(&redo);
    window.show();
    QApplication::setActiveWindow(&window);

    box->setFocus();
    QTest::keyClicks(box, "typed");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "typed");
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undos, 2);
    EXPECT_EQ(redos, 2);
}

}  // namespace
}  // namespace tarvo::editors
