// The menu tree, toolbar and status bar, and what the language switch rewrites.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "editors/two_tone/two_tone_texts.h"
#include "shell/shell_texts.h"
#include "shell_fixture.h"

namespace tarvo::shell::test {
namespace {

// Every test starts with the radio on and the window loaded, so the captions read first are those
// after start-up.
class LanguageTest : public ::testing::Test, public ShellFixture {
protected:
    LanguageTest() {
        radioOn(8);
        load();
    }
};

// What each caption reads after start-up, after switching to English and after switching back
// to Chinese.
struct CaptionRow {
    const char* kind;  // "menu", "panel", "tip" (toolbar tooltip) or "title"
    const char* name;
    // startup holds the text right after load; english and chinese hold it after each switch. They
    // differ only where start-up shows something other than what the Chinese switch writes, as for
    // frm_adj.
    const char* startup;
    const char* english;
    const char* chinese;
};

// One row per checked caption. Some entries, such as the DTMF or language names, read the same in
// every state, and Panel11 stays empty in all three.
const std::vector<CaptionRow> kCaptions = {
    {"menu", "File", "文件", "File", "文件"},
    {"menu", "File_New", "新建", "New", "新建"},
    {"menu", "File_Open", "打开", "Open", "打开"},
    {"menu", "File_save", "保存", "Save", "保存"},
    {"menu", "File_saveas", "另存为", "Save As", "另存为"},
    {"menu", "File_exit", "退出", "Exit", "退出"},
    {"menu", "fm_chann_edit", "FM-频道", "FM-Radio", "FM-频道"},
    {"menu", "chann_edit", "信道编辑", "Channel", "信道编辑"},
    {"menu", "sys_edit", "可选参数", "Option", "可选参数"},
    {"menu", "sig_edit", "信令编辑", "Signal", "信令编辑"},
    {"menu", "Sig_dtmf", "DTMF", "DTMF", "DTMF"},
    {"menu", "Sig_2tone", "2 TONE", "2 TONE", "2 TONE"},
    {"menu", "Sig_5tone", "5 TONE", "5 TONE", "5 TONE"},
    {"menu", "Sig_WDC1200", "WDC1200", "WDC1200", "WDC1200"},
    {"menu", "Sig_WDC2400", "WDC2400", "WDC2400", "WDC2400"},
    {"menu", "frm_adj", "其他", "Adjust", "调整参数"},
    {"menu", "Program", "编程", "Program", "编程"},
    {"menu", "Prog_read", "从对讲机读取数据", "Read from radio", "从对讲机读取数据"},
    {"menu", "Prog_write", "向对讲机写入数据", "Write to radio", "向对讲机写入数据"},
    {"menu", "proc_setup", "端口设置", "Communication", "端口设置"},
    {"menu", "Language_Setup", "语言", "Language", "语言"},
    {"menu", "Language_chn", "中文", "中文", "中文"},
    {"menu", "Language_eng", "English", "English", "English"},
    {"menu", "Edit", "编辑", "Edit", "编辑"},
    {"menu", "Edit_undo", "撤销", "Undo", "撤销"},
    {"menu", "Edit_redo", "重做", "Redo", "重做"},
    {"menu", "about", "关于", "About", "关于"},
    {"menu", "Menu_Exit", "退出", "Exit", "退出"},
    {"title", "", "Tarvo 双段车载电台编程软件 ( Onyx 客户版 )",
     "Tarvo Series Program Software.( Onyx Version ) ",
     "Tarvo 双段车载电台编程软件 ( Onyx 客户版 )"},
    {"panel", "Panel1", "机  型:", "Model:", "机  型:"},
    {"panel", "Panel3", "序列号:", "S I M:", "序列号:"},
    {"panel", "Panel5", "固体版本:", "MCU-Version:", "固体版本:"},
    {"panel", "Panel7", "频段-A", "Band-A", "频段-A"},
    {"panel", "Panel9", "频段-B", "Band-B", "频段-B"},
    {"panel", "Panel11", "", "", ""},
    {"tip", "open", "打开文件", "Open file", "打开文件"},
    {"tip", "save", "保存文件", "Save file", "保存文件"},
    {"tip", "edit_option", "可选参数", "Option", "可选参数"},
    {"tip", "edit_chann", "信道编辑", "Channel", "信道编辑"},
    {"tip", "edit_dtmf", "DTMF 信令", "DTMF signalling", "DTMF 信令"},
    {"tip", "read", "从对讲机读取数据", "Read from radio", "从对讲机读取数据"},
    {"tip", "write", "向对讲机写入数据", "Write to radio", "向对讲机写入数据"},
    {"tip", "exit", "退出", "Exit", "退出"},
};

TEST_F(LanguageTest, CaptionsAfterStartupAndEachSwitch) {
    // Reads the caption from where each kind lives: the window title, a status panel label found
    // by name, a toolbar action's tooltip, or a menu action's text.
    const auto caption = [this](const CaptionRow& row) -> QString {
        const std::string kind = row.kind;
        if (kind == "title") return window->windowTitle();
        if (kind == "panel") return window->findChild<QLabel*>(row.name)->text();
        if (kind == "tip") return action(row.name)->toolTip();
        return action(row.name)->text();
    };
    // column points to one of the three text members, so one loop checks a whole state. The two
    // language entries must also act as a pair, with exactly one checked.
    const auto check = [&](const char* step, const char* CaptionRow::*column, bool chinese) {
        for (const auto& row : kCaptions) {
            EXPECT_EQ(caption(row), QString::fromUtf8(row.*column)) << step << ": " << row.name;
        }
        EXPECT_EQ(action("Language_chn")->isChecked(), chinese) << step;
        EXPECT_EQ(action("Language_eng")->isChecked(), !chinese) << step;
    };
    check("start-up", &CaptionRow::startup, true);
    trigger("Language_eng");
    EXPECT_EQ(state.language, Language::English);
    check("English", &CaptionRow::english, false);
    trigger("Language_eng");  // again: nothing changes, the check mark stays
    check("English again", &CaptionRow::english, false);
    trigger("Language_chn");
    EXPECT_EQ(state.language, Language::Chinese);
    check("Chinese", &CaptionRow::chinese, true);
}

// Switching language rewrites the captions but not the panels that hold the radio's values.
// Panel11 is emptied even when it held text.
TEST_F(LanguageTest, SwitchLeavesTheRadioValuesAndClearsPanel11) {
    ASSERT_TRUE(identified());
    window->panel(11)->setText("x");
    trigger("Language_eng");
    EXPECT_EQ(valuePanels(), radioValues());
    EXPECT_EQ(panel(11), "");
}

// The 2-tone decode response list has four entries numbered 0 to 3 in both languages.
TEST(LanguageLists, DecodeResponseFollowsTheLanguage) {
    using List = std::array<std::string_view, 4>;
    EXPECT_EQ(signalling::decodeResponseList(Language::Chinese),
              (List{"0.无", "1.提醒", "2.回复", "3.提醒并回"}));
    EXPECT_EQ(signalling::decodeResponseList(Language::English),
              (List{"0.None", "1.Alert", "2.Transpond", "3.Alert+Transpond"}));
}

TEST_F(LanguageTest, MenuTreeToolbarAndStatusBar) {
    // Where each entry sits, and the entries that are there but cannot be chosen.
    const std::vector<std::pair<const char*, const char*>> parents = {
        {"File_New", "File"},
        {"File_Open", "File"},
        {"File_save", "File"},
        {"File_saveas", "File"},
        {"File_exit", "File"},
        {"Sig_dtmf", "sig_edit"},
        {"Sig_2tone", "sig_edit"},
        {"Sig_WDC2400", "sig_edit"},
        {"Prog_read", "Program"},
        {"Prog_write", "Program"},
        {"Language_chn", "Language_Setup"},
        {"Language_eng", "Language_Setup"},
        {"Edit_undo", "Edit"},
        {"Edit_redo", "Edit"},
    };
    // Each entry must be one of the actions of the menu with the parent's object name.
    for (const auto& [name, parent] : parents) {
        auto* menu = window->findChild<QMenu*>(parent);
        ASSERT_NE(menu, nullptr) << parent;
        EXPECT_TRUE(menu->actions().contains(action(name))) << name;
    }
    QStringList bar;
    for (QAction* a : window->menuBar()->actions())
        bar << a->objectName();
    // The top-level order, including Tools, which has no caption row above.
    EXPECT_EQ(bar, QStringList({"File", "fm_chann_edit", "chann_edit", "sys_edit", "sig_edit",
                                "frm_adj", "Program", "proc_setup", "Language_Setup", "Edit",
                                "Tools", "about", "Menu_Exit"}));
    // These entries exist but are disabled.
    for (const char* greyed : {"File_save", "Sig_WDC1200", "Sig_WDC2400", "about"}) {
        EXPECT_FALSE(action(greyed)->isEnabled()) << greyed;
    }

    auto* toolbar = window->findChild<QToolBar*>("Toolbar1");
    ASSERT_NE(toolbar, nullptr);
    // The buttons show only icons, so every toolbar action must have one.
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QStringList keys;
    for (QAction* a : toolbar->actions()) {
        keys << a->objectName();
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    }
    EXPECT_EQ(keys, QStringList({"open", "save", "edit_option", "edit_chann", "edit_dtmf", "read",
                                 "write", "exit"}));

    auto* status = window->findChild<QStatusBar*>("StatusBar1");
    ASSERT_NE(status, nullptr);
    // The status bar holds labels named Panel1 to Panel11.
    for (int n = 1; n <= 11; ++n) {
        EXPECT_NE(status->findChild<QLabel*>(QStringLiteral("Panel%1").arg(n)), nullptr) << n;
    }
    // Widths are shares of the screen width: 4, 6, 5, 15, 8, 7, 5, 10, 5, 10, 25 %.
    EXPECT_EQ(window->panel(4)->sizeHint().width(), 1280 * 15 / 100);
    EXPECT_EQ(window->panel(11)->sizeHint().width(), 1280 * 25 / 100);
}

}  // namespace
}  // namespace tarvo::shell::test
