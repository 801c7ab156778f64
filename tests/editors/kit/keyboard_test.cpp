// The keyboard policy every editor shares: lists that only a choice from their drop-down
// changes, text boxes whose key rules see typed characters, Backspace and Enter alone, and a
// leave that a message box does not cause.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <vector>

#include "editors/kit/controls.h"
#include "widget_test.h"

namespace tarvo::editors {
namespace {

// A window with a list, two text boxes and what their hooks saw.
struct Form {
    QWidget window;
    Controls controls{&window, Language::English};
    QComboBox* list = nullptr;
    QLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
    std::vector<int> chosen;
    std::vector<int> keys;
    int leaves = 0;
    // The key rule: takes digits and Backspace and Enter, discards everything else.
    std::function<int(int)> rule = [](int k) {
        return (k >= '0' && k <= '9') || k == 8 || k == 13 ? k : 0;
    };

    Form() {
        auto* layout = new QVBoxLayout(&window);
        list = controls.list(&window, "Combo_test", {"测试", "Test list"},
                             [this](int index) { chosen.push_back(index); });
        list->addItems({"one", "two", "three"});
        list->setCurrentIndex(1);
        box = controls.textBox(&window, "Text_test", {"框", "Test box"},
                               {[this](int k) {
                                    keys.push_back(k);
                                    return rule(k);
                                },
                                [this] { ++leaves; }});
        other = controls.textBox(&window, "Text_other", {"另", "Other"});
        layout->addWidget(list);
        layout->addWidget(box);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
    }
};

TEST(ListPolicy, AKeyInAClosedListNeverChangesIt) {
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"a letter", Qt::Key_T, Qt::NoModifier},   {"Down", Qt::Key_Down, Qt::NoModifier},
        {"Up", Qt::Key_Up, Qt::NoModifier},        {"Page Down", Qt::Key_PageDown, Qt::NoModifier},
        {"Home", Qt::Key_Home, Qt::NoModifier},    {"End", Qt::Key_End, Qt::NoModifier},
        {"Enter", Qt::Key_Return, Qt::NoModifier}, {"Delete", Qt::Key_Delete, Qt::NoModifier},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        Form f;
        f.list->setFocus();
        QTest::keyClick(f.list, k.key, k.modifiers);
        EXPECT_EQ(f.list->currentIndex(), 1);
        EXPECT_TRUE(f.chosen.empty());
        EXPECT_FALSE(f.list->view()->isVisible());
    }
    Form f;
    QWheelEvent wheel(QPointF(5, 5), f.list->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.list, &wheel);
    EXPECT_EQ(f.list->currentIndex(), 1);
}

TEST(ListPolicy, F4AltDownAndSpaceOpenTheDropDownWhereEnterChooses) {
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } openers[] = {{"F4", Qt::Key_F4, Qt::NoModifier},
                   {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
                   {"Space", Qt::Key_Space, Qt::NoModifier}};
    for (const auto& k : openers) {
        SCOPED_TRACE(k.what);
        Form f;
        f.list->setFocus();
        QTest::keyClick(f.list, k.key, k.modifiers);
        ASSERT_TRUE(f.list->view()->isVisible());
        // In the drop-down the arrows move and Enter chooses: a choice as with the mouse.
        QTest::keyClick(f.list->view(), Qt::Key_Down);
        QTest::keyClick(f.list->view(), Qt::Key_Return);
        EXPECT_FALSE(f.list->view()->isVisible());
        EXPECT_EQ(f.list->currentIndex(), 2);
        EXPECT_EQ(f.chosen, std::vector<int>{2});
    }
}

TEST(FieldHooks, TheKeyRuleSeesTypedCharactersBackspaceAndEnterOnly) {
    Form f;
    f.box->setFocus();
    QTest::keyClicks(f.box, "1a2");
    EXPECT_EQ(f.box->text(), "12");
    // Editing keys reach the box as they are, past the rule.
    QTest::keyClick(f.box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.box, Qt::Key_Delete);
    EXPECT_EQ(f.box->text(), "");
    QTest::keyClicks(f.box, "34");
    QTest::keyClick(f.box, Qt::Key_Home);
    QTest::keyClick(f.box, Qt::Key_Delete);
    QTest::keyClick(f.box, Qt::Key_End);
    QTest::keyClick(f.box, Qt::Key_Backspace);
    EXPECT_EQ(f.box->text(), "");
    QTest::keyClick(f.box, Qt::Key_Return);
    EXPECT_EQ(f.keys, (std::vector<int>{'1', 'a', '2', '3', '4', 8, 13}));

    // A rule that discards Backspace keeps the text; Tab always moves on, a leave.
    f.rule = [](int k) { return k == 8 ? 0 : k; };
    QTest::keyClicks(f.box, "5");
    QTest::keyClick(f.box, Qt::Key_Backspace);
    EXPECT_EQ(f.box->text(), "5");
    QTest::keyClick(f.box, Qt::Key_Tab);
    EXPECT_TRUE(f.other->hasFocus());
    EXPECT_EQ(f.leaves, 1);
    QTest::keyClick(f.other, Qt::Key_Backtab);
    EXPECT_TRUE(f.box->hasFocus());
}

TEST(FieldHooks, AMessageBoxOrAClosingWindowIsNoLeave) {
    Form f;
    f.box->setFocus();
    // A message box over the window takes the focus and gives it back.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    QMessageBox message(QMessageBox::Warning, "t", "x", QMessageBox::Ok, &f.window);
    message.exec();
    EXPECT_EQ(f.leaves, 0);
    f.window.close();
    EXPECT_EQ(f.leaves, 0);
}

TEST(FieldHooks, AnActionRunsOnceEvenWhenItMovesTheFocus) {
    Form f;
    int runs = 0;
    f.controls.fields().act([&] {
        ++runs;
        f.other->setFocus();  // a leave of the box would be an action inside this one
        f.controls.fields().act([&] { ++runs; });
    });
    EXPECT_EQ(runs, 1);
}

TEST(Controls, EveryControlIsNamedForAScreenReader) {
    for (const Language language : {Language::Chinese, Language::English}) {
        QWidget window;
        Controls c(&window, language);
        const auto* list = c.list(&window, "Combo_x", {"静噪 等级", "Squelch\nlevel"});
        const auto* box = c.textBox(&window, "Text_x", {"发射 频率", "TX  frequency"});
        EXPECT_EQ(list->objectName(), "Combo_x");
        EXPECT_EQ(list->accessibleName(),
                  language == Language::Chinese ? "静噪等级" : "Squelch level");
        EXPECT_EQ(box->accessibleName(),
                  language == Language::Chinese ? "发射频率" : "TX frequency");
    }
}

}  // namespace
}  // namespace tarvo::editors
