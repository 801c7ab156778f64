/*
 * Drives the 5-tone editor window through real mouse and key events on a RadioEditorHost, which
 * has a virtual radio, a simulated clock, a prompt recorder and file dialogs. Tests check the
 * captions in both languages and what each control stores into the radio image. They also check
 * how the grids refresh when the image changes on activation or on imageChanged, and the read and
 * write exchanges with the radio. Each test builds its own Editor, so no state carries between
 * tests. Most end by comparing the whole image with the factory image or an expected copy, to
 * catch stray writes.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "core/five_tone.h"
#include "editors/factory_image.h"
#include "editors/five_tone/five_tone_window.h"
#include "link/virtual_radio.h"
#include "radio_editor_host.h"
#include "ui/control_names.h"
#include "ui/grid_format.h"
#include "widget_test.h"

namespace tarvo::signalling {
namespace {

using files::FileDialogKind;
using Kind = link::VirtualRadio::Event::Kind;
using Block = RadioImage::Block;

// X fills unset bytes in the expected blocks below, and the grids show such a byte as a space.
constexpr std::uint8_t X = 0xFF;

// The 5-tone editor over the factory image (or `image`), with a virtual radio on COM1.
struct Editor : test::RadioEditorHost<FiveToneWindow> {
    explicit Editor(Language language = Language::Chinese, const RadioImage& image = factoryImage(),
                    link::RadioFaults faults = {})
        : RadioEditorHost(faults) {
        state.language = language;
        open(image, {1300, 750});
    }

    QTableWidget* encodeGrid() const { return child<QTableWidget>("MSF_Encode"); }
    QTableWidget* standardsGrid() const { return child<QTableWidget>("MSF_Chann"); }
    QLineEdit* textBox() const { return child<QLineEdit>("Text_Encode"); }
    QComboBox* list(const char* name) const { return child<QComboBox>(name); }
    void tab(int index) const {
        QTabBar* tabs = child<QTabBar>("TabStrip1");
        // Clicking the tab's rectangle goes through the tab bar's own mouse handling, as a user's
        // click would, instead of setting the index directly.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    static QPoint centre(QTableWidget* grid, int r, int c) {
        return grid->visualRect(grid->model()->index(r, c)).center();
    }
    // Clicks the centre of the cell's visual rectangle inside the viewport, which is where the
    // grid receives mouse events.
    void click(QTableWidget* grid, int r, int c) const {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(grid, r, c));
    }
    QString cell(QTableWidget* grid, int r, int c) const { return ui::cellText(grid, r, c); }
    // The user opens a list's drop-down with F4 and chooses the next entry with Down and Enter.
    static void chooseNext(QComboBox* list) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F4);
        QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Return);
    }
    // Asserts that the simulated clock goes idle within a bound of 600000. Tests call it after
    // pressing Read or Write to let the exchange finish.
    void run() { ASSERT_TRUE(clock.runUntilIdle(600'000)); }
};

// Both languages are checked on the same controls. The English title keeps its trailing space and
// the first encode header keeps its padding, so the strings must match exactly.
TEST(FiveToneWindow, CaptionsHeadersListsAndSizeInEitherLanguage) {
    struct Case {
        Language language;
        const char* title;
        std::vector<const char*> tabs;
        std::vector<const char*> buttons;
        const char* frameStd;
        const char* frameEncode;
        const char* delay4;
        const char* call;
        const char* box3;
        const char* resetTime;
        const char* encodeHeader;
        const char* standardsHeader;
    };
    const Case cases[] = {
        {Language::Chinese,
         "5音信令编解码参数编辑",
         {"标准", "编解码"},
         {"读 取", "写  入", "默 认", "保  存", "打  开", "关  闭"},
         "5 TONE 标准频率",
         "5 TONE 编码",
         "各组码第1个音的拓展时长（MS）",
         "5 TONE 解码呼叫帧",
         "第 3 帧",
         "解码复位时间（MS）",
         "第 1 帧编码",
         "发送时长(ms)"},
        {Language::English,
         "5 Tone Encode/Decode ",
         {"Standard", "Encode"},
         {"Read", "Write", "Default", "Save", "Open", "Close"},
         "5 TONE Standard Frequency",
         "5 Tone Encode",
         "First Digit Extend Length (MS)",
         "5 TONE Decode Call",
         "3 frame",
         "Decode Reset Time(ms)",
         " Frame 1 ",
         "Period(ms)"},
    };
    const char* buttons[] = {"Command_read", "Command_write", "Command_def",
                             "Command_save", "Command_open",  "Command_close"};
    for (const Case& c : cases) {
        Editor w(c.language);
        EXPECT_EQ(w.window->objectName(), "frm_5tone");
        EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.frame->size(), QSize(1000, 600));
        QTabBar* tabs = w.child<QTabBar>("TabStrip1");
        ASSERT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(0), QString::fromUtf8(c.tabs[0]));
        EXPECT_EQ(tabs->tabText(1), QString::fromUtf8(c.tabs[1]));
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(w.child<QPushButton>(buttons[i])->text(), QString::fromUtf8(c.buttons[i]));
        }
        EXPECT_EQ(w.child<QGroupBox>("Frame_std")->title(), QString::fromUtf8(c.frameStd));
        EXPECT_EQ(w.child<QGroupBox>("Frame_encode")->title(), QString::fromUtf8(c.frameEncode));
        EXPECT_EQ(w.child<QLabel>("Label_enc_ys4")->text(), QString::fromUtf8(c.delay4));
        EXPECT_EQ(w.child<QLabel>("Label_Decode_HJ")->text(), QString::fromUtf8(c.call));
        EXPECT_EQ(w.child<QCheckBox>("Check_Decode_Disp_2")->text(), QString::fromUtf8(c.box3));
        EXPECT_EQ(w.child<QLabel>("Label_Reset_Time")->text(), QString::fromUtf8(c.resetTime));
        EXPECT_EQ(w.encodeGrid()->horizontalHeaderItem(1)->text(),
                  QString::fromUtf8(c.encodeHeader));
        EXPECT_EQ(w.standardsGrid()->horizontalHeaderItem(1)->text(),
                  QString::fromUtf8(c.standardsHeader));

        // Tab 1 shows at opening, with the standards and the viewer on CCIR1.
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_TRUE(w.child<QGroupBox>("Frame_std")->isVisible());
        EXPECT_FALSE(w.child<QGroupBox>("Frame_encode")->isVisible());
        EXPECT_FALSE(w.child<QProgressBar>("ProgressBar1")->isVisible());
        EXPECT_EQ(w.standardsGrid()->rowCount(), 15);
        EXPECT_EQ(w.standardsGrid()->columnCount(), 4);
        EXPECT_EQ(w.cell(w.standardsGrid(), 0, 0), "CCIR1");
        EXPECT_EQ(w.cell(w.standardsGrid(), 0, 1), "100");
        EXPECT_EQ(w.cell(w.standardsGrid(), 14, 3), "E");
        EXPECT_EQ(w.list("Combo_stxh")->currentText(), "CCIR1");
        EXPECT_EQ(w.child<QLabel>("Label_code_10")->text(), "A");
        EXPECT_EQ(w.child<QLabel>("Label_freq_0")->text(), "1981.0");
        EXPECT_EQ(w.child<QLabel>("Label_freq_11")->text(), "930.0");

        // The Encode grid has the code number, three frames and the standard. Row 0's frame 3 is
        // "56789", and row 7's frame 2 shows five spaces for unset bytes.
        EXPECT_EQ(w.encodeGrid()->rowCount(), 15);
        EXPECT_EQ(w.encodeGrid()->columnCount(), 5);
        EXPECT_EQ(w.cell(w.encodeGrid(), 0, 0), "1");
        EXPECT_EQ(w.cell(w.encodeGrid(), 0, 3), "56789");
        EXPECT_EQ(w.cell(w.encodeGrid(), 0, 4), "CCIR1");
        EXPECT_EQ(w.cell(w.encodeGrid(), 7, 2), "     ");
        EXPECT_EQ(w.cell(w.encodeGrid(), 14, 4), "MODAT");
        EXPECT_EQ(w.list("Combo_Enc_ys1")->currentText(), "200");
        EXPECT_EQ(w.list("Combo_Enc_ys1")->count(), 101);
        EXPECT_EQ(w.list("Combo_Enc_ys4")->currentText(), "0");
        EXPECT_EQ(w.list("Combo_Decode_Std")->currentText(), "CCIR1");
        EXPECT_EQ(w.list("Combo_Dec_Res_Time")->currentText(), "6000");
        EXPECT_TRUE(w.child<QCheckBox>("Check_Decode_HJ_0")->isChecked());
        EXPECT_FALSE(w.child<QCheckBox>("Check_Decode_HJ_1")->isChecked());
        EXPECT_TRUE(w.child<QCheckBox>("Check_Decode_Disp_2")->isChecked());
        EXPECT_EQ(w.state.image, factoryImage());  // showing stores nothing
    }
}

TEST(FiveToneWindow, TabsShowTheirFrameAndHideTheEditors) {
    Editor w;
    w.tab(1);
    EXPECT_FALSE(w.child<QGroupBox>("Frame_std")->isVisible());
    ASSERT_TRUE(w.child<QGroupBox>("Frame_encode")->isVisible());
    w.click(w.encodeGrid(), 0, 1);
    ASSERT_TRUE(w.textBox()->isVisible());
    EXPECT_EQ(w.textBox()->text(), "12345");
    // Switching tabs away and back must close both the text box and the standard list.
    w.tab(0);
    w.tab(1);
    EXPECT_FALSE(w.textBox()->isVisible());
    EXPECT_FALSE(w.list("Combo_Encode")->isVisible());
}

TEST(FiveToneWindow, AShortFrameWarnsAndTypingGoesOnInThatFrame) {
    Editor w;
    w.tab(1);
    w.click(w.encodeGrid(), 1, 1);  // code 2, frame 1
    ASSERT_TRUE(w.textBox()->isVisible());
    w.textBox()->clear();
    QTest::keyClicks(w.textBox(), "12a");
    // Row 1 is code 2, stored in block 593, and its frame 1 occupies bytes 0 to 4. Each character
    // is stored as soon as it is typed, so "a" is stored as 10.
    EXPECT_EQ(w.state.image.block(593), (Block{1, 2, 10, X, X, X, X, X, X, X, X, X, X, X, X, X}));

    // Leaving a frame with fewer than five digits warns once and keeps the editor on row 1, column
    // 1. Typing then goes on in the same frame, and block 597, which belongs to the clicked row 5,
    // stays untouched.
    w.click(w.encodeGrid(), 5, 2);
    EXPECT_EQ(w.prompt.messages,
              std::vector<PromptMessage>{test::warning("操作提示", "编码位数为 5 位 ！")});
    EXPECT_TRUE(w.textBox()->isVisible());
    EXPECT_EQ(w.encodeGrid()->currentRow(), 1);
    EXPECT_EQ(w.encodeGrid()->currentColumn(), 1);
    QTest::keyClicks(w.textBox(), "4gE6");  // "g" is no digit; the sixth key is discarded
    EXPECT_EQ(w.textBox()->text(), "12a4E");
    EXPECT_EQ(w.state.image.block(593), (Block{1, 2, 10, 4, 14, X, X, X, X, X, X, X, X, X, X, X}));
    EXPECT_EQ(w.state.image.block(597), factoryImage().block(597));

    // A full frame closes with no new warning, and the cell shows the letters upper-cased.
    w.click(w.encodeGrid(), 5, 0);
    EXPECT_EQ(w.prompt.messages.size(), 1u);
    EXPECT_FALSE(w.textBox()->isVisible());
    EXPECT_EQ(w.cell(w.encodeGrid(), 1, 1), "12A4E");
    // Backspace always works; an emptied frame 1 blanks the row and keeps the rest stored.
    w.click(w.encodeGrid(), 0, 1);
    w.textBox()->end(false);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(w.textBox(), Qt::Key_Backspace);
    EXPECT_EQ(w.textBox()->text(), "");
    w.click(w.encodeGrid(), 3, 0);
    EXPECT_EQ(w.cell(w.encodeGrid(), 0, 2), "");
    // Bytes 5 to 15 of block 592 keep frames 2 and 3 and the standard byte, even though the row's
    // frame 2 cell now shows nothing.
    EXPECT_EQ(w.state.image.block(592), (Block{X, X, X, X, X, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}));
}

TEST(FiveToneWindow, OpeningAFrameThatStartsWithoutADigitStoresNothing) {
    RadioImage image = factoryImage();
    // Byte 0 is unset, so the box opens with a leading space. Escape then closes it without
    // storing or warning, even though the frame has only four digits.
    image.setBlock(594, {X, 2, 3, 4, 5, X, X, X, X, X, X, X, X, X, X, 3});
    Editor w(Language::Chinese, image);
    w.tab(1);
    w.click(w.encodeGrid(), 2, 1);
    ASSERT_TRUE(w.textBox()->isVisible());
    EXPECT_EQ(w.textBox()->text(), " 2345");
    QTest::keyClick(w.textBox(), Qt::Key_Escape);
    EXPECT_FALSE(w.textBox()->isVisible());
    w.click(w.encodeGrid(), 6, 0);
    EXPECT_EQ(w.state.image, image);
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(FiveToneWindow, TheStandardListStoresOnlyByteFifteen) {
    Editor w;
    w.tab(1);
    QComboBox* list = w.list("Combo_Encode");
    // Row 14 is code 15 in block 606, and its standard byte 15 holds 14, which is MODAT.
    w.click(w.encodeGrid(), 14, 4);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 15);
    EXPECT_EQ(list->currentText(), "MODAT");
    QTest::keyClicks(list, "CC");  // typing is undone
    EXPECT_EQ(w.state.image, factoryImage());
    // A choice from the drop-down (the closed list takes no arrow).
    QTest::keyClick(list, Qt::Key_F4);
    QTest::keyClick(list->view(), Qt::Key_Up);
    QTest::keyClick(list->view(), Qt::Key_Return);
    RadioImage expected = factoryImage();
    // Up moves from position 14 to 13 (NATEL), and only byte 15 of block 606 changes.
    expected.set(606, 15, 13);
    EXPECT_EQ(w.state.image, expected);
    w.click(w.encodeGrid(), 0, 0);
    EXPECT_EQ(w.cell(w.encodeGrid(), 14, 4), "NATEL");

    // A row whose frame 1 is empty offers no standard list.
    w.click(w.encodeGrid(), 7, 0);
    w.click(w.encodeGrid(), 1, 4);
    EXPECT_TRUE(list->isVisible());  // five spaces are not empty
    EXPECT_EQ(list->currentIndex(), -1);
}

TEST(FiveToneWindow, ADoubleClickOnACodeNumberClearsTheCode) {
    Editor w;
    w.tab(1);
    // A double-click is a click followed by the double-click event.
    const QPoint number = Editor::centre(w.encodeGrid(), 14, 0);
    QTest::mouseClick(w.encodeGrid()->viewport(), Qt::LeftButton, {}, number);
    QTest::mouseDClick(w.encodeGrid()->viewport(), Qt::LeftButton, {}, number);
    // Clicking and then double-clicking code 15's number fills all of block 606 with X. Frame 1
    // then shows spaces and the standard cell is empty.
    RadioImage expected = factoryImage();
    expected.fillBlock(606, X);
    EXPECT_EQ(w.state.image, expected);
    EXPECT_EQ(w.cell(w.encodeGrid(), 14, 1), "     ");
    EXPECT_EQ(w.cell(w.encodeGrid(), 14, 4), "");
}

TEST(FiveToneWindow, ListsAndFrameBoxesStoreIntoBlock607) {
    RadioImage image = factoryImage();
    image.set(607, 9, 0xF9);
    image.set(607, 11, 0xFF);  // shows "8000", stored back as 79
    Editor w(Language::Chinese, image);
    w.tab(1);
    EXPECT_EQ(w.list("Combo_Dec_Res_Time")->currentText(), "8000");
    // Opening the window already stores the clamped value back, before any user action, and byte 9
    // keeps its upper bits.
    EXPECT_EQ(w.state.image.get(607, 11), 79);
    EXPECT_EQ(w.state.image.get(607, 9), 0xF9);

    // Factory delay 2 sits at position 20, so choosing the next entry stores 21 in byte 1.
    Editor::chooseNext(w.list("Combo_Enc_ys2"));
    EXPECT_EQ(w.state.image.get(607, 1), 21);
    QTest::keyClicks(w.list("Combo_Decode_Std"), "E");  // typing is undone
    EXPECT_EQ(w.list("Combo_Decode_Std")->currentText(), "CCIR1");
    EXPECT_EQ(w.state.image.get(607, 8), 0);
    Editor::chooseNext(w.list("Combo_Decode_Std"));
    EXPECT_EQ(w.state.image.get(607, 8), 1);

    // Unticking call box 0 clears bit 0 of 0xF9. Ticking display box 0 adds bit 0 to the factory
    // display bits 1 and 2 (value 6), giving 7.
    w.child<QCheckBox>("Check_Decode_HJ_0")->click();
    EXPECT_EQ(w.state.image.get(607, 9), 0xF8);
    w.child<QCheckBox>("Check_Decode_Disp_0")->click();
    EXPECT_EQ(w.state.image.get(607, 10), 7);
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(FiveToneWindow, TheStandardsGridStoresAChoiceAndTheViewerFollowsTheRow) {
    Editor w;
    QComboBox* list = w.list("Combo_edit");
    // Opening a standards cell shows Combo_edit over it and moves the viewer to that row's
    // standard, without storing anything.
    w.click(w.standardsGrid(), 2, 1);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 19);
    EXPECT_EQ(list->currentText(), "70");
    EXPECT_EQ(w.list("Combo_stxh")->currentText(), "PCCIR");
    EXPECT_EQ(w.child<QLabel>("Label_freq_15")->text(), "0.0");
    EXPECT_EQ(w.state.image, factoryImage());  // opening stores nothing

    // A choice from the drop-down (the closed list takes no arrow).
    QTest::keyClick(list, Qt::Key_F4);
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    // Down moves from position 5 ("70") to 6, which is stored in block 578 (576 plus row 2). The
    // cell then reads 20 + 10 * 6 = "80".
    EXPECT_EQ(w.state.image.get(578, 0), 6);
    w.click(w.standardsGrid(), 0, 0);
    EXPECT_EQ(w.cell(w.standardsGrid(), 2, 1), "80");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w.list("Combo_stxh")->currentText(), "CCIR1");

    // Row 9, column 3 opens the 16-entry digit list, and the viewer now shows row 9's standard,
    // EEA.
    w.click(w.standardsGrid(), 9, 3);
    EXPECT_EQ(list->count(), 16);
    QTest::keyClick(list, Qt::Key_F4);
    QTest::keyClick(list->view(), Qt::Key_Up);
    QTest::keyClick(list->view(), Qt::Key_Return);
    EXPECT_EQ(w.state.image.get(585, 2), 13);

    QTest::keyClicks(w.list("Combo_stxh"), "Z");  // typing is undone
    EXPECT_EQ(w.list("Combo_stxh")->currentText(), "EEA");
    Editor::chooseNext(w.list("Combo_stxh"));
    EXPECT_EQ(w.child<QLabel>("Label_freq_0")->text(), "600.0");
}

// Tab must leave a grid in one press instead of stepping through its cells. It then visits each
// control of the shown tab in turn and ends at Command_read.
TEST(FiveToneWindow, TabLeavesEachGridAndVisitsTheTabInOrder) {
    const struct {
        int tab;
        std::vector<const char*> order;
    } tabs[] = {
        {0, {"MSF_Chann", "Combo_stxh", "Command_read"}},
        {1,
         {"MSF_Encode", "Combo_Enc_ys1", "Combo_Enc_ys2", "Combo_enc_ys3", "Combo_Enc_ys4",
          "Check_Decode_HJ_0", "Check_Decode_HJ_1", "Check_Decode_HJ_2", "Check_Decode_Disp_0",
          "Check_Decode_Disp_1", "Check_Decode_Disp_2", "Combo_Decode_Std", "Combo_Dec_Res_Time",
          "Command_read"}},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        Editor w;
        // QApplication::focusWidget() reports focus only within the active window, so without this
        // step the visited names could not be read.
        QApplication::setActiveWindow(&w.main);
        w.tab(t.tab);
        w.child<QWidget>(t.order.front())->setFocus();
        std::vector<QString> visited;
        for (std::size_t i = 0; i < t.order.size(); ++i) {
            visited.push_back(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited, std::vector<QString>(t.order.begin(), t.order.end()));
        EXPECT_EQ(w.state.image, factoryImage());
    }
}

TEST(FiveToneWindow, ActivationShowsWhatChangedInTheRegion) {
    Editor w;
    w.tab(1);
    w.click(w.encodeGrid(), 0, 2);
    ASSERT_TRUE(w.textBox()->isVisible());
    // Activation re-reads the region. With nothing changed it keeps the open text box. After a
    // change it redraws both grids and closes the editor.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w.window, &activate);
    EXPECT_TRUE(w.textBox()->isVisible());  // nothing changed

    // A file load changed the region: the grids show it.
    w.state.image.setBlock(600, {9, 9, 9, 9, 9, X, X, X, X, X, X, X, X, X, X, 1});
    // Block 600 is code 9 (row 8), with standard byte 1 (CCIR2). Byte 0 of block 580 sets the
    // period of standards row 4 to 200.
    w.state.image.set(580, 0, 18);
    QCoreApplication::sendEvent(w.window, &activate);
    EXPECT_EQ(w.cell(w.encodeGrid(), 8, 1), "99999");
    EXPECT_EQ(w.cell(w.encodeGrid(), 8, 4), "CCIR2");
    EXPECT_EQ(w.cell(w.standardsGrid(), 4, 1), "200");
    EXPECT_FALSE(w.textBox()->isVisible());
}

TEST(FiveToneWindow, AFileOpenedWhileItIsShownShowsInEveryControlOfBothTabs) {
    Editor w;
    w.tab(1);
    w.click(w.encodeGrid(), 0, 1);
    ASSERT_TRUE(w.textBox()->isVisible());

    // A file load replaces the whole image and says so.
    RadioImage file = factoryImage();
    file.setBlock(576, {3, 2, X, X, X, X, X, X, X, X, X, X, X, X, X, X});
    file.set(590, 0, 18);
    file.fillBlock(592, X);
    file.setBlock(594, {7, 7, 7, 7, 7, 1, X, X, X, X, X, X, X, X, X, 5});
    file.setBlock(607, {1, 2, 3, 4, X, X, X, X, 14, 6, 1, 0, X, X, X, X});
    w.state.image = file;
    w.state.imageChanged.notify();

    EXPECT_FALSE(w.textBox()->isVisible());
    // Block 576's bytes 3 and 2 give a period of 20 + 30 = 50 and group digit 2, and its unset
    // repeat byte shows as a space. Block 594's standard 5 is ZVEI3. The all-X block 592 shows
    // spaces and no standard. The hidden Standard tab must refresh as well.
    const struct {
        QTableWidget* grid;
        int row;
        int column;
        const char* text;
    } cells[] = {
        {w.standardsGrid(), 0, 1, "50"}, {w.standardsGrid(), 0, 2, "2"},
        {w.standardsGrid(), 0, 3, " "},  {w.standardsGrid(), 14, 1, "200"},
        {w.encodeGrid(), 0, 1, "     "}, {w.encodeGrid(), 0, 4, ""},
        {w.encodeGrid(), 2, 1, "77777"}, {w.encodeGrid(), 2, 2, "1    "},
        {w.encodeGrid(), 2, 4, "ZVEI3"}, {w.encodeGrid(), 14, 4, "MODAT"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(w.cell(c.grid, c.row, c.column), c.text) << c.row << "," << c.column;
    const struct {
        const char* name;
        const char* text;
    } lists[] = {{"Combo_Enc_ys1", "10"},       {"Combo_Enc_ys2", "20"},
                 {"Combo_enc_ys3", "30"},       {"Combo_Enc_ys4", "40"},
                 {"Combo_Decode_Std", "MODAT"}, {"Combo_Dec_Res_Time", "100"}};
    for (const auto& l : lists)
        EXPECT_EQ(w.list(l.name)->currentText(), l.text) << l.name;
    // Block 607 bytes 0 to 3 hold positions 1 to 4, giving delays 10 to 40. Byte 9 = 6 (binary
    // 110) ticks call boxes 1 and 2, byte 10 = 1 ticks display box 0, and byte 11 = 0 shows 100.
    const bool call[] = {false, true, true};
    const bool display[] = {true, false, false};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(w.child<QCheckBox>(ui::arrayName("Check_Decode_HJ", k).toLatin1())->isChecked(),
                  call[k]);
        EXPECT_EQ(w.child<QCheckBox>(ui::arrayName("Check_Decode_Disp", k).toLatin1())->isChecked(),
                  display[k]);
    }
    EXPECT_EQ(w.state.image, file);  // showing stores nothing
}

TEST(FiveToneWindow, DefaultRebuildsTheToneTablesAndReloads) {
    RadioImage image = factoryImage();
    image.fillBlock(512, 0);
    image.fillBlock(592, X);
    image.set(576, 0, 0xFF);
    Editor w(Language::Chinese, image);
    EXPECT_EQ(w.cell(w.standardsGrid(), 0, 1), "2570");
    // Default gives back the factory image exactly: the zeroed block 512, the blank code 1 and the
    // period byte 0xFF ("2570") all return, and the grids reload without any prompt.
    w.press("Command_def");
    EXPECT_EQ(w.state.image, factoryImage());
    EXPECT_EQ(w.cell(w.standardsGrid(), 0, 1), "100");
    EXPECT_EQ(w.cell(w.encodeGrid(), 0, 1), "12345");
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(FiveToneWindow, ButtonsAndCloseAreRefusedWhileTheEditorExchanges) {
    Editor w;
    w.press("Command_read");
    EXPECT_TRUE(w.child<QProgressBar>("ProgressBar1")->isVisible());
    EXPECT_EQ(w.child<QLabel>("Label_tr_count")->text(), "正在与对讲机联络 ！");
    // After 300 ms of simulated time the read is still under way, so every button press and the
    // close request must be refused.
    w.clock.advanceMs(300);
    ASSERT_TRUE(w.window->exchange().busy());
    // This marker in block 600 shows whether Default ran during the exchange.
    w.state.image.fillBlock(600, 0x11);
    for (const char* b : {"Command_read", "Command_write", "Command_def", "Command_open",
                          "Command_save", "Command_close"}) {
        w.press(b);
    }
    w.frame->close();
    EXPECT_TRUE(w.frame->isVisible());
    const std::string busy = "正在与对讲机进行读写操作 ！";
    // Each of the six buttons gets the busy message, and the close request gets its own message.
    // The refused Open leaves no dialog.
    EXPECT_EQ(w.messages(), (std::vector<std::string>{busy, busy, busy, busy, busy, busy,
                                                      "正在进行读写操作,请勿关窗口 ！,"}));
    EXPECT_EQ(w.state.image.get(600, 0), 0x11);  // Default refused
    EXPECT_EQ(w.dialogs.current(FileDialogKind::OpenImage), nullptr);
    // Letting the exchange finish delivers the read's completion message and status text.
    w.run();
    EXPECT_EQ(w.messages().back(), "从对讲机中读取数据完毕 ！");
    EXPECT_EQ(w.child<QLabel>("Label_tr_count")->text(), "信令参数读出正常 ！");
}

TEST(FiveToneWindow, ReadBringsBackTheRegionOnly) {
    Editor w(Language::English);
    RadioImage radio;
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        for (int j = 0; j < 16; ++j)
            radio.set(b, j, static_cast<std::uint8_t>((b * 7 + j) & 0x0F));
    }
    // Block 592 gets digits 9 to 0 and 15 to 11 across frames 1 to 3, and standard byte 11.
    radio.setBlock(592, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 11});
    w.radio.loadImage(radio);
    const RadioImage before = w.state.image;
    w.press("Command_read");
    w.run();

    std::vector<int> requests;
    for (const auto& e : w.radio.log()) {
        if (e.kind == Kind::ReadRequest) requests.push_back(e.address);
    }
    // Block b sits at address b * 16, so blocks 576 to 607 start at 0x2400. They are fetched 64
    // bytes (four blocks) per request, in eight requests.
    EXPECT_EQ(requests,
              (std::vector<int>{0x2400, 0x2440, 0x2480, 0x24C0, 0x2500, 0x2540, 0x2580, 0x25C0}));
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        const bool kept = b >= 576 && b <= 607;
        ASSERT_EQ(w.state.image.block(b), kept ? radio.block(b) : before.block(b)) << b;
    }
    EXPECT_EQ(w.messages(),
              std::vector<std::string>{"Complete reading the data from transceiver."});
    // Frame 3 bytes 15 to 11 read "FEDCB", and standard byte 11 shows EURO.
    EXPECT_EQ(w.cell(w.encodeGrid(), 0, 1), "98765");
    EXPECT_EQ(w.cell(w.encodeGrid(), 0, 3), "FEDCB");
    EXPECT_EQ(w.cell(w.encodeGrid(), 0, 4), "EURO");
}

TEST(FiveToneWindow, WriteSendsFreshToneTablesAndTheRegion) {
    // A file loaded with tone tables of its own, and an edited code.
    RadioImage image = factoryImage();
    // Blocks 512 to 575 are filled with 0x5A, and Write must not send those bytes as they stand.
    for (int b = 512; b <= 575; ++b)
        image.fillBlock(b, 0x5A);
    image.setBlock(599, {1, 1, 1, 1, 1, X, X, X, X, X, X, X, X, X, X, 4});
    Editor w(Language::English, image);
    w.radio.loadImage(RadioImage());
    w.press("Command_write");
    w.run();

    std::vector<int> frames;
    for (const auto& e : w.radio.log()) {
        if (e.kind == Kind::WriteFrame) frames.push_back(e.address);
    }
    // One frame goes per block from 512 to 607, giving 96 frames from 0x2000 (512 * 16) to 0x25F0
    // (607 * 16).
    ASSERT_EQ(frames.size(), 96u);
    EXPECT_EQ(frames.front(), 0x2000);
    EXPECT_EQ(frames.back(), 0x25F0);
    // The expected tone tables come from buildToneTables over the loaded image. Blocks outside 512
    // to 607 must stay as the empty radio had them.
    RadioImage expected = image;
    buildToneTables(expected);
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        const bool written = b >= 512 && b <= 607;
        ASSERT_EQ(w.radio.image().block(b), written ? expected.block(b) : RadioImage().block(b))
            << b;
    }
    EXPECT_EQ(w.radio.image().get(512, 0), 1981 & 0xFF);
    EXPECT_EQ(w.messages(),
              std::vector<std::string>{"Complete writing Signal parameters to the transceiver."});
    EXPECT_EQ(w.child<QLabel>("Label_tr_count")->text(), "Complete writing Signal parameters ");
}

TEST(FiveToneWindow, OpenSaveAndClose) {
    Editor w;
    // Open and Save each leave their own dialog up, and pressing Save does not hide the Open
    // dialog.
    w.press("Command_open");
    w.press("Command_save");
    ASSERT_NE(w.dialogs.current(FileDialogKind::OpenImage), nullptr);
    EXPECT_TRUE(w.dialogs.current(FileDialogKind::OpenImage)->isVisible());
    ASSERT_NE(w.dialogs.current(FileDialogKind::SaveImage), nullptr);
    const QPointer<QMdiSubWindow> frame = w.frame;
    w.press("Command_close");
    EXPECT_TRUE(frame.isNull() || !frame->isVisible());
    EXPECT_FALSE(w.line.held(1));
}

}  // namespace
}  // namespace tarvo::signalling
