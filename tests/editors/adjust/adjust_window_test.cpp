/*
 * Drives the adjustment editor window through Qt, with a virtual radio and a test clock that the
 * tests advance by hand. AdjustEditor loads the factory tables into the shared state before the
 * window opens. The tests type into line edits, press buttons and switch tabs, then check widget
 * texts, working-table cells, prompt messages, radio writes and the files served on the 500 ms
 * poll. The state outlives each window, so a reopened window and any pending adjustRequests are
 * checked against the same tables.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <string>
#include <vector>

#include "editors/adjust/adjust_window.h"
#include "editors/adjust/alignment_defaults.h"
#include "files/adjust_file.h"
#include "link/virtual_radio.h"
#include "radio_editor_host.h"
#include "radio_fixture.h"
#include "temp_dir.h"
#include "ui/control_names.h"
#include "widget_test.h"

namespace tarvo::adjust {
namespace {

using files::FileDialogKind;
using Kind = link::VirtualRadio::Event::Kind;

// The adjustment editor with the factory tables in a main window of 1450 x 900, with a virtual
// radio on COM1 (limits 136-174 / 400-480).
struct AdjustEditor : tarvo::test::RadioEditorHost<AdjustWindow> {
    // The tables are filled before open, so the window's first display shows factory values.
    // Making the main window active lets setFocus move keyboard focus, which the focus-out checks
    // depend on.
    explicit AdjustEditor(Language language = Language::Chinese) {
        state.language = language;
        state.factoryAlignment = factoryAlignmentTable();
        copyFactoryToWorking(state.factoryAlignment, state.workingAlignment);
        open(RadioImage(), {1450, 900});
        QApplication::setActiveWindow(&main);
    }

    using RadioEditorHost::child;
    template <class T>
    T* child(const char* name, int index) const {
        // Builds the indexed object name, e.g. "Text_Freq_L" with 1 gives "Text_Freq_L_1", as the
        // reopened-window test looks it up.
        return child<T>(ui::arrayName(name, index).toLatin1().constData());
    }
    QLineEdit* box(const char* name, int index) const { return child<QLineEdit>(name, index); }
    // Switches pages without a mouse click; ChoosingATabLeavesTheFieldButClosingDoesNot clicks the
    // tab instead.
    void tab(int index) const { child<QTabBar>("TabStrip1")->setCurrentIndex(index); }
    // Types into a box that has the focus, as the user does.
    void type(QLineEdit* edit, const char* text) const {
        edit->setFocus();
        // Selecting all first makes the typed text replace the old one, and keyClicks goes through
        // the same key handling that limits the field to four characters.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    // The exchange runs to its end (the file poll keeps the clock from ever being idle).
    void run() {
        // Fails the test rather than hanging if the exchange is still busy after 600 000 simulated
        // milliseconds.
        ASSERT_TRUE(clock.runUntil([this] { return !window->exchange().busy(); }, 600'000));
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : prompt.messages)
            texts.push_back(m.title + "|" + m.text);
        return texts;
    }
    const AlignmentRow& row(int r) const {
        return state.workingAlignment[static_cast<std::size_t>(r)];
    }
    bool pageShown(const char* name) const { return child<QGroupBox>(name)->isVisible(); }
};

// In English, the open and save buttons and the first tab keep their Chinese texts. The window
// always opens on tab 4, whose data is "Adj_Other".
TEST(AdjustWindow, OpensOnTheFrequencyPageInEitherLanguage) {
    struct Case {
        Language language;
        const char* caption;
        const char* frame;
        std::vector<const char*> buttons;
        std::vector<const char*> labels;  // Label9_0, Label10_0
    };
    const Case cases[] = {
        {Language::Chinese,
         "其他",
         "频率范围限制",
         {"读 取", "写  入", "默 认", "打  开", "保  存", "关闭"},
         {"从", "到"}},
        {Language::English,
         "Other ",
         "Adjustable  frequency  range ",
         {"Read", "Write", "Default", "打  开", "保  存", "Close"},
         {"From", "to"}},
    };
    // Listed in the same order as each case's button texts.
    const char* names[] = {"Command_read", "Command_write", "Command_def",
                           "Command_open", "Command_save",  "Command_close"};
    for (const Case& c : cases) {
        AdjustEditor w(c.language);
        EXPECT_EQ(w.window->objectName(), "frm_Adj_Txp");
        EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w.frame->size(), QSize(690, 450));
        for (std::size_t i = 0; i < c.buttons.size(); ++i)
            EXPECT_EQ(w.child<QPushButton>(names[i])->text(), QString::fromUtf8(c.buttons[i]));
        auto* tabs = w.child<QTabBar>("TabStrip1");
        ASSERT_EQ(tabs->count(), 5);
        EXPECT_EQ(tabs->currentIndex(), 4);
        EXPECT_EQ(tabs->tabText(0), "发射功率（高）");
        EXPECT_EQ(tabs->tabData(4).toString(), "Adj_Other");
        EXPECT_TRUE(w.pageShown("Frame_Other"));
        for (const char* other : {"Frame_Frame", "Frame_Sql", "Frame_Dev"})
            EXPECT_FALSE(w.pageShown(other)) << other;
        EXPECT_EQ(w.child<QGroupBox>("Frame_Other")->title(), QString::fromUtf8(c.frame));
        EXPECT_EQ(w.child<QLabel>("Label9", 1)->text(), QString::fromUtf8(c.labels[0]));
        EXPECT_EQ(w.child<QLabel>("Label10", 1)->text(), QString::fromUtf8(c.labels[1]));
        EXPECT_EQ(w.box("Text_Freq_L", 0)->text(), " 130");
        EXPECT_EQ(w.box("Text_Freq_H", 0)->text(), " 179");
        EXPECT_EQ(w.box("Text_Freq_L", 1)->text(), " 400");
        EXPECT_EQ(w.box("Text_Freq_H", 1)->text(), " 480");
        EXPECT_TRUE(w.prompt.messages.empty());
    }
}

TEST(AdjustWindow, LeavingALimitFieldChecksIt) {
    AdjustEditor w;
    QLineEdit* lower0 = w.box("Text_Freq_L", 0);
    QLineEdit* upper1 = w.box("Text_Freq_H", 1);
    w.type(lower0, "125");
    // Moving the focus away is what triggers the check. The refused field gets its range bound
    // without the leading space and takes the focus back.
    upper1->setFocus();
    EXPECT_EQ(w.messages(), std::vector<std::string>{"操作提示|下限频率不可小于该频段最低工作频率"});
    EXPECT_EQ(lower0->text(), "130");
    EXPECT_TRUE(lower0->hasFocus());

    w.prompt.messages.clear();
    w.type(upper1, "530");
    lower0->setFocus();
    EXPECT_EQ(w.messages(), std::vector<std::string>{"操作提示|上限频率不可大于该频段最大工作频率"});
    EXPECT_EQ(upper1->text(), "520");
    EXPECT_TRUE(upper1->hasFocus());

    // Equal limits are stored as digits.
    w.prompt.messages.clear();
    // Focusing lower0 leaves upper1 holding "520" next to " 400", so 520 is stored. This is why
    // the second band's upper digits below read 5,2,0.
    w.type(lower0, "150");
    w.type(w.box("Text_Freq_H", 0), "150");
    upper1->setFocus();
    EXPECT_TRUE(w.prompt.messages.empty());
    // Lower 150 was stored when the focus went to the first band's upper field, and upper 150 when
    // it went to upper1, so equal limits pass.
    const AlignmentRow& r = w.row(kLimitsRow);
    EXPECT_EQ(std::vector<int>(r.begin(), r.begin() + 12),
              (std::vector<int>{1, 5, 0, 1, 5, 0, 4, 0, 0, 5, 2, 0}));

    // A fifth character is not typed; four digits are no limit.
    w.type(w.box("Text_Freq_H", 0), "12345");
    // The fifth key was swallowed, leaving four digits, which parseLimit rejects when the field is
    // left.
    EXPECT_EQ(w.box("Text_Freq_H", 0)->text(), "1234");
    upper1->setFocus();
    EXPECT_EQ(w.messages(), std::vector<std::string>{"操作提示|频率限制须为整数 MHz ！"});
    EXPECT_EQ(w.box("Text_Freq_H", 0)->text(), "179");
    // The refusal left the stored upper 150 in place: digits 3 and 4 are still 1 and 5.
    EXPECT_EQ(r[3], 1);
    EXPECT_EQ(r[4], 5);
}

TEST(AdjustWindow, ChoosingATabLeavesTheFieldButClosingDoesNot) {
    AdjustEditor w;
    w.type(w.box("Text_Freq_L", 0), "125");
    auto* tabs = w.child<QTabBar>("TabStrip1");
    // Clicking another tab takes the focus away and runs the check. The digit still reads 3, so
    // 125 was not stored.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_EQ(w.messages(), std::vector<std::string>{"操作提示|下限频率不可小于该频段最低工作频率"});
    EXPECT_EQ(w.row(kLimitsRow)[1], 3);

    w.prompt.messages.clear();
    w.tab(4);
    w.type(w.box("Text_Freq_L", 0), "125");
    // Closing with the same bad text gives no message and stores nothing.
    w.press("Command_close");
    tarvo::test::flushDeletes();
    EXPECT_TRUE(w.prompt.messages.empty());
    EXPECT_EQ(w.row(kLimitsRow)[1], 3);
}

TEST(AdjustWindow, TabsSwitchPagesCaptionsAndRows) {
    // The window is in English, yet the page captions and frame titles stay Chinese.
    AdjustEditor w(Language::English);
    w.tab(0);
    EXPECT_EQ(w.window->windowTitle(), "发射功率调整（高功率）");
    EXPECT_EQ(w.child<QGroupBox>("Frame_Frame")->title(), "发射功率调整（高功率）");
    EXPECT_TRUE(w.pageShown("Frame_Frame"));
    EXPECT_FALSE(w.pageShown("Frame_Other"));
    EXPECT_EQ(w.box("Text1", 0)->text(), "12");
    EXPECT_EQ(w.box("Text2", 2)->text(), "13");
    EXPECT_EQ(w.child<QLabel>("Label1", 15)->text(), "190MHZ");
    EXPECT_EQ(w.child<QLabel>("Label_UHF", 1)->text(), "406MHZ");

    w.tab(1);
    EXPECT_EQ(w.window->windowTitle(), "发射功率调整（低功率）");
    EXPECT_EQ(w.child<QGroupBox>("Frame_Frame")->title(), "发射功率调整（低功率）");
    // Tabs 0 and 1 share the same boxes, which show different rows: Text1_0 reads 12 on the
    // high-power page and 6 on the low-power page.
    EXPECT_EQ(w.box("Text1", 0)->text(), "6");
    EXPECT_EQ(w.box("Text2", 0)->text(), "5");

    w.tab(2);
    EXPECT_EQ(w.window->windowTitle(), "静噪等级调整");
    EXPECT_TRUE(w.pageShown("Frame_Sql"));
    EXPECT_EQ(w.box("Text_SQ_VHF", 0)->text(), "38");
    EXPECT_EQ(w.box("Text_Sq_Offset_UHF", 0)->text(), "1");
    EXPECT_EQ(w.child<QLabel>("Label_Sq_Offset_Vhf", 1)->text(), "134");

    w.tab(3);
    EXPECT_EQ(w.window->windowTitle(), "调制度、输出音量调整");
    EXPECT_EQ(w.child<QComboBox>("Combo_Voice_Dev")->currentIndex(), 60);
    EXPECT_EQ(w.child<QComboBox>("Combo_TXP_Temp")->count(), 256);

    w.tab(4);
    EXPECT_EQ(w.window->windowTitle(), "频率范围");
    // Nothing was stored by showing the pages.
    AlignmentTable factory = w.state.factoryAlignment;
    EXPECT_EQ(w.state.workingAlignment, factory);
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(AdjustWindow, BoxesStoreEveryKeystrokeAndPutBackFactoryValues) {
    AdjustEditor w;
    w.tab(0);
    QLineEdit* first = w.box("Text1", 0);
    // Each keystroke is stored at once, here into row 0, column 0.
    w.type(first, "9");
    EXPECT_EQ(w.row(0)[0], 9);
    // The power boxes go up to 15, so the second key is refused and the factory value 12 is stored
    // and shown again.
    w.type(first, "16");  // "1" is stored, then "16" is refused
    EXPECT_EQ(w.messages(), std::vector<std::string>{"操作提示| 输入数字范围为 0 - 15 ！"});
    EXPECT_EQ(first->text(), "12");
    EXPECT_EQ(w.row(0)[0], 12);

    w.tab(1);
    // On tab 1, Text2_3 writes row 3, column 3 and leaves the high-power row 1 as it was.
    w.type(w.box("Text2", 3), "7");
    EXPECT_EQ(w.row(3)[3], 7);
    EXPECT_EQ(w.row(1)[3], 13);

    // A page with a value above its boxes' maximum shows the message and the factory value.
    w.prompt.messages.clear();
    // 50 exceeds the offset maximum of 10, so showing page 2 shows the message and puts the
    // factory value 8 back into the cell.
    w.state.workingAlignment[5][2] = 50;
    w.tab(2);
    EXPECT_EQ(w.messages(), std::vector<std::string>{"操作提示| 输入数字范围为 0 - 10 ！"});
    EXPECT_EQ(w.box("Text_Sq_Offset_VHF", 2)->text(), "8");
    EXPECT_EQ(w.row(5)[2], 8);

    w.prompt.messages.clear();
    // An empty box stores 0 without a message.
    w.box("Text_Sq_Offset_VHF", 5)->clear();
    EXPECT_EQ(w.row(5)[5], 0);
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(AdjustWindow, ListsStoreAChoiceAndTakeNoKeys) {
    AdjustEditor w;
    w.state.workingAlignment[kListRow][1] = 99;  // beyond the list of 64, from a file
    // The list shows its last entry, index 63, but the cell keeps 99 until a choice is made.
    w.tab(3);
    auto* ct = w.child<QComboBox>("Combo_CT_Dev");
    EXPECT_EQ(ct->currentIndex(), 63);
    EXPECT_EQ(w.row(kListRow)[1], 99);
    auto* beep = w.child<QComboBox>("Combo_Beep_F");
    beep->setFocus();
    // Neither the arrow key nor a typed digit moves the choice: index and cell stay at 12. Only
    // activated stores, here 4.
    QTest::keyClick(beep, Qt::Key_Down);
    QTest::keyClicks(beep, "3");
    EXPECT_EQ(beep->currentIndex(), 12);
    EXPECT_EQ(w.row(kListRow)[8], 12);
    emit beep->activated(4);
    EXPECT_EQ(w.row(kListRow)[8], 4);
}

TEST(AdjustWindow, DefaultPutsTheFactoryTablesBack) {
    AdjustEditor w;
    // Fills every cell, including those beyond 0..15, so the reset can be seen to stop at that
    // edge.
    for (auto& row : w.state.workingAlignment)
        row.fill(77);
    w.press("Command_def");
    EXPECT_EQ(w.box("Text_Freq_L", 0)->text(), " 130");
    EXPECT_EQ(w.box("Text_Freq_H", 1)->text(), " 480");
    // Rows and columns 0..15 only.
    EXPECT_EQ(w.row(9)[16], 77);
    EXPECT_EQ(w.row(16)[0], 77);
    // Column 12 of row 9 comes back as its factory value 0.
    EXPECT_EQ(w.row(9)[12], 0);
    w.tab(3);
    EXPECT_EQ(w.child<QComboBox>("Combo_Voice_Dev")->currentIndex(), 60);
    EXPECT_EQ(w.child<QComboBox>("Combo_TXP_Temp")->currentIndex(), 128);
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(AdjustWindow, ReadWriteAndTheBusyRefusals) {
    AdjustEditor w(Language::English);
    w.press("Command_read");
    // While the read is busy, Default, Write and Open each give the busy message, and Close gives
    // the do-not-close message without closing.
    ASSERT_TRUE(w.window->exchange().busy());
    w.press("Command_def");
    w.press("Command_write");
    w.press("Command_open");
    w.press("Command_close");
    w.run();
    EXPECT_EQ(w.messages(),
              (std::vector<std::string>{
                  "Operate prompt|Read-write operating with transceiver .",
                  "Operate prompt|Read-write operating with transceiver .",
                  "Operate prompt|Read-write operating with transceiver .",
                  "Operate prompt|Read-write operating，don't close the window.,",
                  "Operate Prompt|Complete reading the data from transceiver."}));
    // The virtual radio's limits 136 and 174 replace the factory 130 and 179.
    EXPECT_EQ(w.box("Text_Freq_L", 0)->text(), " 136");
    EXPECT_EQ(w.box("Text_Freq_H", 0)->text(), " 174");
    EXPECT_EQ(w.child<QLabel>("Label_tr_count")->text(), "Read optional parameters in gear. ");
    EXPECT_EQ(w.child<QProgressBar>("ProgressBar1")->value(), 100);

    w.prompt.messages.clear();
    w.type(w.box("Text_Freq_H", 0), "170");
    w.box("Text_Freq_L", 0)->setFocus();
    // Only one frame is written, starting at 0x3C90. The new upper limit 170 shows in it as 7 and
    // 0 at 0x3C94 and 0x3C95.
    w.press("Command_write");
    w.run();
    EXPECT_EQ(w.messages(), std::vector<std::string>{
                                "Operate Prompt|Complete writing optional parameters to the "
                                "transceiver."});
    EXPECT_EQ(link::test::addresses(w.radio, Kind::WriteFrame), std::vector<int>{0x3C90});
    EXPECT_EQ(w.radio.memory(0x3C94), 7);
    EXPECT_EQ(w.radio.memory(0x3C95), 0);
}

TEST(AdjustWindow, TheTablesOutliveTheWindow) {
    AdjustEditor w;
    // 410 is stored when the focus moves away, before the close.
    w.type(w.box("Text_Freq_L", 1), "410");
    w.box("Text_Freq_H", 1)->setFocus();
    w.press("Command_close");
    tarvo::test::flushDeletes();
    // A new window on the same context reads the same working tables, so it shows " 410".
    auto* again = new AdjustWindow(w.context());
    w.area->addSubWindow(again)->show();
    EXPECT_EQ(tarvo::test::child<QLineEdit>(again, "Text_Freq_L_1")->text(), " 410");
}

TEST(AdjustWindow, CloseTakesTheAdjustmentFileDialogsAlong) {
    AdjustEditor w;
    // Close must also close the open-file dialog this window started.
    w.press("Command_open");
    ASSERT_NE(w.dialogs.current(FileDialogKind::OpenAdjust), nullptr);
    w.press("Command_close");
    tarvo::test::flushDeletes();
    EXPECT_EQ(w.dialogs.current(FileDialogKind::OpenAdjust), nullptr);
}

TEST(AdjustWindow, TabWalksEveryPageInOrderAndMovesOnToTheButtons) {
    const auto names = [](const char* name, int count) {
        std::vector<QString> out;
        for (int k = 0; k < count; ++k)
            out.push_back(ui::arrayName(name, k));
        return out;
    };
    const auto join = [](std::initializer_list<std::vector<QString>> parts) {
        std::vector<QString> out;
        for (const auto& part : parts)
            out.insert(out.end(), part.begin(), part.end());
        return out;
    };
    std::vector<QString> lists;
    // Page 3 holds the lists, in the order kLists gives them.
    for (const ListInfo& info : kLists)
        lists.push_back(QString::fromLatin1(info.control));
    const struct {
        int page;
        std::vector<QString> order;
    } pages[] = {
        {0, join({names("Text1", 16), names("Text2", 16)})},
        {2, join({names("Text_SQ_VHF", 10), names("Text_Sq_Offset_VHF", 16),
                  names("Text_SQ_UHF", 10), names("Text_Sq_Offset_UHF", 16)})},
        {3, lists},
        {4, {"Text_Freq_L_0", "Text_Freq_H_0", "Text_Freq_L_1", "Text_Freq_H_1"}},
    };
    // Page 1 shares its boxes with page 0 and is not walked separately.
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        AdjustEditor w;
        w.tab(p.page);
        w.child<QWidget>(p.order.front().toLatin1())->setFocus();
        std::vector<QString> visited;
        for (std::size_t i = 0; i < p.order.size(); ++i) {
            visited.push_back(QApplication::focusWidget()->objectName());
            // One Tab per control, so after the loop the focus has passed the page's last control.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited, p.order);
        // No page keeps the focus: the buttons follow, and Shift+Tab goes back.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command_read");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), p.order.back());
        // Walking through the fields stores nothing and gives no message.
        EXPECT_EQ(w.state.workingAlignment, w.state.factoryAlignment);
        EXPECT_TRUE(w.prompt.messages.empty());
    }
}

TEST(AdjustWindow, TheFileDialogsLeaveTheButtonsInSight) {
    for (const auto kind : {FileDialogKind::OpenAdjust, FileDialogKind::SaveAdjust}) {
        AdjustEditor w;
        w.press(kind == FileDialogKind::OpenAdjust ? "Command_open" : "Command_save");
        const QWidget* dialog = w.dialogs.current(kind);
        ASSERT_NE(dialog, nullptr);
        for (const char* name : {"Command_read", "Command_write", "Command_def", "Command_open",
                                 "Command_save", "Command_close"}) {
            const QPushButton* button = w.child<QPushButton>(name);
            // Button rectangle in global coordinates, to compare with the dialog's frame.
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_FALSE(dialog->frameGeometry().intersects(onScreen)) << name;
        }
    }
}

// --- the adjustment-file hand-over, on the 500 ms poll ------------------------------------------

TEST(AdjustWindow, ASaveRequestIsServedWithinHalfASecond) {
    TempDir dir;
    AdjustEditor w(Language::English);
    // The fields are load, save, then path: only the save flag is set.
    w.state.adjustRequests = {false, true, dir.file("cal.adj").string()};
    // One millisecond short of the poll, nothing has been written yet.
    w.clock.advanceMs(499);
    EXPECT_EQ(dir.entries(), 0);
    w.clock.advanceMs(1);
    // Serving the request clears its flag, writes the working tables and gives the completion
    // message.
    EXPECT_FALSE(w.state.adjustRequests.save);
    EXPECT_EQ(dir.read("cal.adj"), files::formatAdjustFile(w.state.workingAlignment));
    EXPECT_EQ(w.messages(),
              std::vector<std::string>{"Operate Prompt|Complete storing optional parameters."});
}

TEST(AdjustWindow, ALoadRequestFillsTheTablesAndShowsThePage) {
    TempDir dir;
    AdjustEditor w(Language::English);
    AlignmentTable file = w.state.workingAlignment;
    // Row 9, columns 0 to 2 hold the first band's lower digits, so the loaded file shows up as "
    // 144".
    file[9][0] = 1;
    file[9][1] = 4;
    file[9][2] = 4;
    file[0][0] = 3;
    dir.write("cal.adj", files::formatAdjustFile(file));
    // The radio is read first, and its messages are cleared, so that only the load message is
    // counted.
    w.press("Command_read");
    w.run();
    w.prompt.messages.clear();
    w.state.adjustRequests = {true, false, dir.file("cal.adj").string()};
    w.clock.advanceMs(500);
    EXPECT_EQ(w.box("Text_Freq_L", 0)->text(), " 144");
    EXPECT_EQ(w.row(0)[0], 3);
    EXPECT_EQ(w.messages(), std::vector<std::string>{
                                "Operate Prompt|Succeed fold the optional parameters from file."});
    EXPECT_FALSE(w.child<QProgressBar>("ProgressBar1")->isVisible());
    EXPECT_EQ(w.child<QLabel>("Label_tr_count")->text(), "");

    // A failed load says why and leaves the tables as they were.
    w.prompt.messages.clear();
    const AlignmentTable before = w.state.workingAlignment;
    // A file far too short to hold the table must fail to load.
    dir.write("short.adj", " 1  2  3 \r\n");
    w.state.adjustRequests = {true, false, dir.file("short.adj").string()};
    w.clock.advanceMs(500);
    EXPECT_EQ(w.state.workingAlignment, before);
    ASSERT_EQ(w.prompt.messages.size(), 1u);
    EXPECT_EQ(w.prompt.messages[0].title, "Operate Prompt");
    // The failure's text is not checked exactly, only that it is not the success message.
    EXPECT_NE(w.prompt.messages[0].text, "Succeed fold the optional parameters from file.");
}

TEST(AdjustWindow, ARequestWaitsWhileTheRadioExchanges) {
    TempDir dir;
    AdjustEditor w;
    // Delaying each answer by 600 ms keeps the exchange busy past the first poll.
    w.radio.setFaults({.answerDelayMs = 600});
    w.press("Command_read");
    w.state.adjustRequests = {false, true, dir.file("cal.adj").string()};
    w.clock.advanceMs(600);
    ASSERT_TRUE(w.window->exchange().busy());
    EXPECT_TRUE(w.state.adjustRequests.save);
    EXPECT_EQ(dir.entries(), 0);
    w.run();
    // Once the exchange ends, the next poll serves the save that was waiting.
    w.clock.advanceMs(500);
    EXPECT_FALSE(w.state.adjustRequests.save);
    EXPECT_EQ(dir.read("cal.adj"), files::formatAdjustFile(w.state.workingAlignment));
}

TEST(AdjustWindow, RequestsLeftFromBeforeTheWindowAreDropped) {
    TempDir dir;
    AdjustEditor w;
    w.press("Command_close");
    tarvo::test::flushDeletes();
    // A confirmed dialog while no editor was open: nobody serves it, and a new window does not.
    w.state.adjustRequests = {true, true, dir.file("stale.adj").string()};
    auto* again = new AdjustWindow(w.context());
    w.area->addSubWindow(again)->show();
    // Two polls pass: no file is written, the load flag is cleared, and no message appears.
    w.clock.advanceMs(1000);
    EXPECT_EQ(dir.entries(), 0);
    EXPECT_FALSE(w.state.adjustRequests.load);
    EXPECT_TRUE(w.prompt.messages.empty());
}

}  // namespace
}  // namespace tarvo::adjust
