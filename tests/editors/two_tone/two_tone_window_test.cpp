#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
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

#include "editors/factory_image.h"
#include "editors/two_tone/two_tone_defaults.h"
#include "editors/two_tone/two_tone_window.h"
#include "link/virtual_radio.h"
#include "radio_editor_host.h"
#include "ui/grid_format.h"
#include "widget_test.h"

namespace tarvo::signalling::twotone {
namespace {

using files::FileDialogKind;
using Kind = link::VirtualRadio::Event::Kind;

// The 2-tone editor over the factory image in a main window of 1200 x 750, with a virtual
// radio on COM1.
struct Window : tarvo::test::RadioEditorHost<TwoToneWindow> {
    explicit Window(Language language = Language::Chinese, RadioImage image = factoryImage()) {
        state.language = language;
        open(image, {1200, 750});
        QApplication::setActiveWindow(&main);
    }

    QTableWidget* encode() const { return child<QTableWidget>("MSF_Encode"); }
    QTableWidget* decode() const { return child<QTableWidget>("MSF_Decode"); }
    QLineEdit* box() const { return child<QLineEdit>("Text_Encode"); }
    QComboBox* list() const { return child<QComboBox>("Combo_Decode"); }
    QLineEdit* tone(const char* name) const { return child<QLineEdit>(name); }
    QString toneCaption() const { return child<QGroupBox>("Frame_Dec_xx")->title(); }
    void tab(int index) const { child<QTabBar>("TabStrip1")->setCurrentIndex(index); }

    static void click(QTableWidget* grid, int row, int column) {
        const QRect r = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void doubleClick(QTableWidget* grid, int row, int column) {
        const QRect r = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }
    static QString cell(QTableWidget* grid, int row, int column) {
        return ui::cellText(grid, row, column);
    }
    // Types into a tone box that has the focus, the keys filtered as the box filters them.
    void typeTone(const char* name, const QString& keys) const {
        QLineEdit* t = tone(name);
        t->setFocus();
        t->selectAll();
        QTest::keyClicks(t, keys);
    }
    void run() { ASSERT_TRUE(clock.runUntilIdle(600'000)); }
    void activate() const {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
    }
};

TEST(TwoToneWindow, CaptionsListsAndSizeInEitherLanguage) {
    struct Case {
        Language language;
        const char* title;
        std::vector<const char*> tabs;
        std::vector<const char*> frames;  // Frame_encode, Frame_decode, Frame_Dec_xx
        std::vector<const char*> labels;  // Label_1st, Label_gap, Label_D_Tone, Label_Reset
        std::vector<const char*> buttons;
        std::vector<const char*> headers;  // MSF_Encode 1, MSF_Decode 2, MSF_Decode 12
        const char* response;
    };
    const Case cases[] = {
        {Language::Chinese,
         "2 TONE 编解码参数编辑",
         {"编码", "解码"},
         {"2 TONE 编码", "2 TONE 解码", " 1 解码信息两音频率"},
         {"发送第 1 个频率时间长度（MS）", "前后两个频率的间隔时长 （MS）", "D 音（HZ）",
          "复位时间（MS）"},
         {"读 取", "写  入", "默 认", "保  存", "打  开", "关  闭"},
         {" 第 1 个频率(HZ) ", "   响 应 方 式  ", "提示"},
         "1.提醒"},
        {Language::English,
         "2 TONE",
         {"Encode", "Decode"},
         {"2 TONE Encode", "2 TONE Decode", " 1 Decode 2 Tone Frequency"},
         {"1st Tone Duration(MS)", "Gap of Tone (MS)", "D Tone( HZ )", "Reset_Time (MS)"},
         {"Read", "Write", "Default", "Save", "Open", "Close"},
         {" 1st Frequency(HZ)", "    Response   ", "Alert"},
         "1.Alert"},
    };
    const char* buttons[] = {"Command_read", "Command_write", "Command_def",
                             "Command_save", "Command_open",  "Command_close"};
    for (const Case& c : cases) {
        Window w(c.language);
        EXPECT_EQ(w.window->objectName(), "frm_2tone");
        EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.frame->size(), QSize(1000, 600));
        auto* tabs = w.child<QTabBar>("TabStrip1");
        EXPECT_EQ(tabs->tabText(0), QString::fromUtf8(c.tabs[0]));
        EXPECT_EQ(tabs->tabText(1), QString::fromUtf8(c.tabs[1]));
        const char* frames[] = {"Frame_encode", "Frame_decode", "Frame_Dec_xx"};
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(w.child<QGroupBox>(frames[i])->title(), QString::fromUtf8(c.frames[i]));
        const char* labels[] = {"Label_1st", "Label_gap", "Label_D_Tone", "Label_Reset"};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(w.child<QLabel>(labels[i])->text(), QString::fromUtf8(c.labels[i]));
        for (const char* name : {"Label_2nd", "Label_A_tone", "Label_B_Tone", "Label_C_Tone"})
            w.child<QLabel>(name);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(w.child<QPushButton>(buttons[i])->text(), QString::fromUtf8(c.buttons[i]));
        EXPECT_EQ(w.encode()->columnCount(), 3);
        EXPECT_EQ(w.decode()->columnCount(), 13);
        EXPECT_EQ(w.encode()->horizontalHeaderItem(1)->text(), QString::fromUtf8(c.headers[0]));
        EXPECT_EQ(w.decode()->horizontalHeaderItem(2)->text(), QString::fromUtf8(c.headers[1]));
        EXPECT_EQ(w.decode()->horizontalHeaderItem(12)->text(), QString::fromUtf8(c.headers[2]));
        EXPECT_EQ(Window::cell(w.decode(), 0, 2), QString::fromUtf8(c.response));

        // The encode tab shows; the floating editors and the progress are hidden.
        EXPECT_TRUE(w.child<QGroupBox>("Frame_encode")->isVisible());
        EXPECT_FALSE(w.child<QGroupBox>("Frame_decode")->isVisible());
        EXPECT_FALSE(w.box()->isVisible());
        EXPECT_FALSE(w.list()->isVisible());
        EXPECT_FALSE(w.child<QProgressBar>("ProgressBar1")->isVisible());
    }
}

TEST(TwoToneWindow, ShowsTheImage) {
    RadioImage image = factoryImage();
    image.set(735, 1, 0xFF);  // beyond the last duration: shows "1000", stored back as 100
    image.set(767, 0, 80);    // beyond the last reset time: "8000", stored back as 79
    Window w(Language::Chinese, image);
    EXPECT_EQ(Window::cell(w.encode(), 0, 0), "1");
    EXPECT_EQ(Window::cell(w.encode(), 14, 0), "15");
    EXPECT_EQ(Window::cell(w.encode(), 0, 1), "1981.0");
    EXPECT_EQ(Window::cell(w.encode(), 3, 2), "");
    EXPECT_EQ(Window::cell(w.decode(), 14, 1), "D-A");
    EXPECT_EQ(Window::cell(w.decode(), 0, 12), "4");
    const char* lists[] = {"Combo_enc_ys1", "Combo_enc_ys2", "Combo_enc_ys3"};
    const char* shown[] = {"600", "1000", "300"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* list = w.child<QComboBox>(lists[i]);
        EXPECT_EQ(list->count(), 101);
        EXPECT_EQ(list->itemText(100), "1000");
        EXPECT_EQ(list->currentText(), shown[i]);
    }
    auto* reset = w.child<QComboBox>("Combo_Dec_Res_Time");
    EXPECT_EQ(reset->count(), 80);
    EXPECT_EQ(reset->itemText(0), "100");
    EXPECT_EQ(reset->currentText(), "8000");
    EXPECT_EQ(w.state.image.get(735, 1), 100);
    EXPECT_EQ(w.state.image.get(767, 0), 79);
    EXPECT_EQ(w.tone("Text_A")->text(), "1981.0");
    EXPECT_EQ(w.tone("Text_D")->text(), "1275.0");
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(TwoToneWindow, EncodeCellsCommitThroughTheBox) {
    Window w(Language::English);
    w.state.image.setWordLE(724, 8, 250);  // code 5's second tone: not shown
    w.press("Command_def");
    w.state.image.setWordLE(724, 8, 250);
    w.activate();
    const RadioImage before = w.state.image;

    // A click and a move on store nothing, even where the cell cannot show the value.
    Window::click(w.encode(), 4, 2);
    ASSERT_TRUE(w.box()->isVisible());
    EXPECT_EQ(w.box()->text(), "");
    Window::click(w.encode(), 0, 1);
    EXPECT_EQ(w.box()->text(), "1981.0");
    Window::click(w.encode(), 7, 0);
    EXPECT_FALSE(w.box()->isVisible());
    EXPECT_EQ(w.state.image, before);

    // Letters and backspace are discarded; the value goes to the cell the box was opened on.
    Window::click(w.encode(), 6, 2);
    QTest::keyClicks(w.box(), "29x99.6");
    QTest::keyClick(w.box(), Qt::Key_Backspace);
    EXPECT_EQ(w.box()->text(), "2999.6");
    Window::click(w.encode(), 9, 1);
    EXPECT_EQ(w.state.image.getWordLE(726, 8), 3000);
    EXPECT_EQ(Window::cell(w.encode(), 6, 2), "3000.0");

    // A refused value: the message, 0 stored, an empty cell.
    QTest::keyClicks(w.box(), "299.6");
    Window::click(w.encode(), 9, 0);
    EXPECT_EQ(w.prompt.messages, (std::vector<PromptMessage>{tarvo::test::warning(
                                     "Operate Prompt\"", "Frequency range 300Hz to 3000Hz")}));
    EXPECT_EQ(w.state.image.getWordLE(729, 0), 0);
    EXPECT_EQ(Window::cell(w.encode(), 9, 1), "");
}

TEST(TwoToneWindow, DurationAndResetListsStoreWhatIsPicked) {
    Window w;
    // A key in a closed list changes nothing; in its drop-down the arrows and Enter choose.
    auto* ys3 = w.child<QComboBox>("Combo_enc_ys3");
    ys3->setFocus();
    QTest::keyClick(ys3, Qt::Key_Down);
    EXPECT_EQ(w.state.image.get(735, 2), 30);
    QTest::keyClick(ys3, Qt::Key_F4);
    QTest::keyClick(ys3->view(), Qt::Key_Down);
    QTest::keyClick(ys3->view(), Qt::Key_Return);
    EXPECT_EQ(w.state.image.get(735, 2), 31);
    w.tab(1);
    auto* reset = w.child<QComboBox>("Combo_Dec_Res_Time");
    reset->setFocus();
    QTest::keyClick(reset, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(reset->view(), Qt::Key_Up);
    QTest::keyClick(reset->view(), Qt::Key_Return);
    EXPECT_EQ(w.state.image.get(767, 0), 58);
}

TEST(TwoToneWindow, DecodeCellsAndTheirList) {
    Window w(Language::English);
    w.tab(1);
    EXPECT_EQ(w.toneCaption(), "1 Decode 2 Tone Frequency");
    EXPECT_TRUE(w.child<QGroupBox>("Frame_decode")->isVisible());
    EXPECT_FALSE(w.child<QGroupBox>("Frame_encode")->isVisible());

    // A click on a response cell that held "1.Alert" stores and shows "2.Transpond".
    Window::click(w.decode(), 1, 2);
    ASSERT_TRUE(w.list()->isVisible());
    EXPECT_EQ(w.list()->count(), 4);
    EXPECT_EQ(w.list()->currentText(), "2.Transpond");
    EXPECT_EQ(w.state.image.get(737, 1), 2);
    EXPECT_EQ(w.toneCaption(), "2 Decode 2 Tone Frequency");
    EXPECT_EQ(w.tone("Text_A")->text(), "1358.0");

    // Typing is ignored; the drop-down picks (the closed list takes no arrow).
    QTest::keyClicks(w.list(), "0.N");
    EXPECT_EQ(w.list()->currentText(), "2.Transpond");
    QTest::keyClick(w.list(), Qt::Key_F4);
    QTest::keyClick(w.list()->view(), Qt::Key_Down);
    QTest::keyClick(w.list()->view(), Qt::Key_Return);
    EXPECT_EQ(w.state.image.get(737, 1), 3);
    Window::click(w.decode(), 1, 0);
    EXPECT_FALSE(w.list()->isVisible());
    EXPECT_EQ(Window::cell(w.decode(), 1, 2), "3.Alert+Transpond");

    // The alert list offers 1..16: "16" is stored as 16.
    Window::click(w.decode(), 1, 6);
    EXPECT_EQ(w.list()->count(), 16);
    w.list()->setCurrentIndex(15);
    emit w.list()->activated(15);
    EXPECT_EQ(w.state.image.get(737, 5), 16);

    // The header row changes nothing.
    const RadioImage before = w.state.image;
    const QRect header = w.decode()->horizontalHeader()->geometry();
    QTest::mouseClick(w.decode()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(w.decode()->columnViewportPosition(4) + 5, header.height() / 2));
    EXPECT_EQ(w.state.image, before);
    EXPECT_EQ(w.toneCaption(), "2 Decode 2 Tone Frequency");

    // A double click on a code cell clears the code's entries, on screen and in the image.
    Window::doubleClick(w.decode(), 14, 0);
    EXPECT_EQ(Window::cell(w.decode(), 14, 1), "");
    EXPECT_EQ(Window::cell(w.decode(), 14, 12), "");
    for (int b = 0; b < 12; ++b)
        EXPECT_EQ(w.state.image.get(750, b), 0xFF) << b;
    EXPECT_EQ(w.toneCaption(), "15 Decode 2 Tone Frequency");
    EXPECT_EQ(w.tone("Text_A")->text(), "1400.0");
}

TEST(TwoToneWindow, ToneBoxesBelongToTheCodeTheyShow) {
    Window w;
    w.tab(1);
    // At most 7 characters; letters and backspace discarded.
    w.typeTone("Text_A", "1234.567");
    EXPECT_EQ(w.tone("Text_A")->text(), "1234.56");
    // The focus goes to the grid: the value lands in code 1, which the box showed.
    Window::click(w.decode(), 4, 0);
    EXPECT_EQ(w.state.image.getWordLE(752, 0), 1235);
    EXPECT_EQ(w.state.image.getWordLE(752, 8), 1866);
    EXPECT_EQ(w.toneCaption(), "5 解码信息两音频率");
    EXPECT_EQ(w.tone("Text_A")->text(), "");

    // The tab changes the code while the box still has the focus (a tab takes no focus).
    w.typeTone("Text_B", "2000");
    w.tab(0);
    w.tab(1);
    EXPECT_EQ(w.state.image.getWordLE(756, 2), 2000);
    EXPECT_EQ(w.state.image.getWordLE(756, 10), 1152);
    EXPECT_EQ(w.state.image.getWordLE(752, 2), 1124);
    EXPECT_EQ(w.toneCaption(), "1 解码信息两音频率");

    // A refused value: the message, the tone unset, the box empty with the focus.
    w.typeTone("Text_C", "12");
    w.decode()->setFocus();
    EXPECT_EQ(w.messages(), std::vector<std::string>{"频率范围在 300.0 HZ - 3000.0 HZ 之间  ！"});
    EXPECT_EQ(w.state.image.getWordLE(752, 4), 0xFFFF);
    EXPECT_EQ(w.state.image.getWordLE(752, 12), 0xFFFF);
    EXPECT_EQ(w.tone("Text_C")->text(), "");
    EXPECT_TRUE(w.tone("Text_C")->hasFocus());

    // Focus passing through the boxes stores nothing, even a value outside the range.
    w.state.image.setWordLE(752, 6, 250);
    w.activate();
    EXPECT_EQ(w.tone("Text_D")->text(), "250.0");
    const RadioImage before = w.state.image;
    for (const char* name : {"Text_A", "Text_B", "Text_C", "Text_D"})
        w.tone(name)->setFocus();
    w.decode()->setFocus();
    EXPECT_EQ(w.state.image, before);
    EXPECT_EQ(w.messages().size(), 1u);
}

// The tone boxes take the editing keys as any box does (Backspace alone is discarded), and Tab
// and Shift+Tab always move on: leaving the box, with its check.
TEST(TwoToneWindow, ToneBoxesTakeTheEditingKeysAndTabLeavesThem) {
    Window w(Language::English);
    w.tab(1);
    QLineEdit* a = w.tone("Text_A");
    QLineEdit* b = w.tone("Text_B");
    a->setFocus();

    // Select all and Delete empty the box; Tab moves on and unsets the tone.
    QTest::keyClick(a, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(a, Qt::Key_Delete);
    EXPECT_EQ(a->text(), "");
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(w.state.image.getWordLE(752, 0), 0xFFFF);
    EXPECT_EQ(w.state.image.getWordLE(752, 8), 0xFFFF);

    // Home, End, Delete and a selection edit in place; Shift+Tab moves back and commits.
    EXPECT_EQ(b->text(), "1124.0");
    QTest::keyClick(b, Qt::Key_Home);
    QTest::keyClick(b, Qt::Key_Delete);
    QTest::keyClick(b, Qt::Key_End);
    QTest::keyClick(b, Qt::Key_Backspace);
    EXPECT_EQ(b->text(), "124.0");
    QTest::keyClick(b, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(b, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(b, "5");
    EXPECT_EQ(b->text(), "1245");
    QTest::keyClick(b, Qt::Key_Backtab);
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(w.state.image.getWordLE(752, 2), 1245);
    EXPECT_TRUE(w.prompt.messages.empty());

    // A value out of range: Tab shows the message; the box is emptied and keeps the focus.
    QTest::keyClicks(a, "12");
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_EQ(w.messages(), std::vector<std::string>{"Frequency range 300Hz to 3000Hz"});
    EXPECT_EQ(a->text(), "");
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(w.state.image.getWordLE(752, 0), 0xFFFF);

    // From the boxes Tab goes on to the reset time.
    for (const char* next : {"Text_B", "Text_C", "Text_D", "Combo_Dec_Res_Time"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
    }
}

// After a file load (or any change of the region behind the window's back) the window shows
// the new data when it is activated, and nothing of the old screen is written back.
TEST(TwoToneWindow, ActivationShowsWhatAFileLoadBrought) {
    Window w;
    w.tab(1);
    w.tone("Text_A")->setFocus();
    RadioImage loaded = factoryImage();
    loaded.setWordLE(720, 0, 2500);
    setTwoToneDecodeTone(loaded, 1, 0, 700);
    loaded.set(736, 1, 0);
    w.state.image = loaded;
    w.activate();
    EXPECT_EQ(Window::cell(w.encode(), 0, 1), "2500.0");
    EXPECT_EQ(Window::cell(w.decode(), 0, 2), "0.无");
    EXPECT_EQ(w.tone("Text_A")->text(), "700.0");
    w.decode()->setFocus();
    EXPECT_EQ(w.state.image, loaded);

    w.radio.loadImage(RadioImage());
    w.press("Command_write");
    w.run();
    for (int b = 720; b <= 767; ++b)
        EXPECT_EQ(w.radio.image().block(b), loaded.block(b)) << b;
}

TEST(TwoToneWindow, ReadsAndWritesItsRegion) {
    Window w;
    for (int a = 0x2D00; a < 0x3000; ++a)
        w.radio.setMemory(a, static_cast<std::uint8_t>(a * 7));
    w.radio.setMemory(0x2D00, 0xD0);  // code 1's first tone: 2000 Hz
    w.radio.setMemory(0x2D01, 0x07);
    // List indices the lists hold (an index beyond them would be stored back as the last).
    for (int a : {0x2DF0, 0x2DF1, 0x2DF2, 0x2FF0})
        w.radio.setMemory(a, 9);
    const RadioImage before = w.state.image;
    w.press("Command_read");
    EXPECT_EQ(w.child<QLabel>("Label_tr_count")->text(), "正在与对讲机联络 ！");
    w.run();
    EXPECT_EQ(w.messages(), std::vector<std::string>{"从对讲机中读取数据完毕 ！"});
    EXPECT_EQ(w.child<QLabel>("Label_tr_count")->text(), "信令参数读出正常 ！");
    std::vector<int> reads;
    for (const auto& e : w.radio.log()) {
        if (e.kind == Kind::ReadRequest) reads.push_back(e.address);
    }
    ASSERT_EQ(reads.size(), 12u);
    EXPECT_EQ(reads.front(), 0x2D00);
    EXPECT_EQ(reads.back(), 0x2FC0);
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        EXPECT_EQ(w.state.image.block(b),
                  b >= 720 && b <= 767 ? w.radio.image().block(b) : before.block(b))
            << b;
    }
    EXPECT_EQ(Window::cell(w.encode(), 0, 1), "2000.0");

    // Write the factory values back: 48 frames, the radio's region as the image holds it.
    w.prompt.messages.clear();
    w.press("Command_def");
    const std::size_t logged = w.radio.log().size();
    w.press("Command_write");
    w.run();
    EXPECT_EQ(w.messages(), std::vector<std::string>{"向对讲机写入信令参数完毕 ！"});
    EXPECT_EQ(w.child<QLabel>("Label_tr_count")->text(), "信令参数写入完毕 ！");
    std::vector<int> writes;
    for (std::size_t i = logged; i < w.radio.log().size(); ++i) {
        if (w.radio.log()[i].kind == Kind::WriteFrame) writes.push_back(w.radio.log()[i].address);
    }
    ASSERT_EQ(writes.size(), 48u);
    EXPECT_EQ(writes.front(), 0x2D00);
    EXPECT_EQ(writes.back(), 0x2FF0);
    for (int b = 720; b <= 767; ++b)
        EXPECT_EQ(w.radio.image().block(b), w.state.image.block(b)) << b;
    EXPECT_EQ(w.state.image.getWordLE(720, 0), 1981);
}

TEST(TwoToneWindow, ButtonsAndCloseAreRefusedWhileItExchanges) {
    Window w;
    w.press("Command_write");
    w.clock.advanceMs(300);
    ASSERT_TRUE(w.window->exchange().busy());
    const RadioImage before = w.state.image;
    w.state.image.setWordLE(720, 0, 1000);
    for (const char* b : {"Command_read", "Command_write", "Command_def", "Command_save",
                          "Command_open", "Command_close"}) {
        w.press(b);
    }
    w.frame->close();
    EXPECT_TRUE(w.frame->isVisible());
    const std::string busy = "正在与对讲机进行读写操作 ！";
    EXPECT_EQ(w.messages(), (std::vector<std::string>{busy, busy, busy, busy, busy, busy,
                                                      "正在进行读写操作,请勿关窗口 ！,"}));
    EXPECT_EQ(w.state.image.getWordLE(720, 0), 1000);  // Default did not run
    EXPECT_EQ(w.dialogs.current(FileDialogKind::OpenImage), nullptr);
    EXPECT_EQ(w.dialogs.current(FileDialogKind::SaveImage), nullptr);

    // The write sends the region as it stood when it started.
    w.run();
    EXPECT_EQ(w.radio.image().block(720), before.block(720));
}

TEST(TwoToneWindow, OpenSaveDefaultAndClose) {
    Window w;
    w.state.image.fillBlock(720, 0);
    w.press("Command_def");
    EXPECT_EQ(w.state.image.getWordLE(720, 0), 1981);
    EXPECT_EQ(Window::cell(w.encode(), 0, 1), "1981.0");
    w.press("Command_open");
    w.press("Command_save");
    ASSERT_NE(w.dialogs.current(FileDialogKind::OpenImage), nullptr);
    ASSERT_NE(w.dialogs.current(FileDialogKind::SaveImage), nullptr);
    const QPointer<QMdiSubWindow> frame = w.frame;
    w.press("Command_close");
    EXPECT_TRUE(frame.isNull() || !frame->isVisible());
    EXPECT_TRUE(w.prompt.messages.empty());
}

}  // namespace
}  // namespace tarvo::signalling::twotone
