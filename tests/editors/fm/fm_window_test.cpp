/*
 * Exercises FmWindow, the Qt editor window for the 16 FM presets, inside a RadioEditorHost with a
 * virtual radio. It covers captions and layout in both languages, mouse and keyboard editing
 * through the overlay text box, and commit messages. It also covers refreshing on activation, read
 * and write exchanges, failures, file dialogs and row operations. The FmEditor fixture opens the
 * factory image with preset 3 set to 0xFF and finds widgets by object name. Tests send real key
 * and mouse events, then compare cell texts, image bytes, recorded messages and status labels.
 * Exchanges run on a test clock, so results are checked only after the clock is advanced or run to
 * idle.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editors/factory_image.h"
#include "editors/fm/fm_preset.h"
#include "editors/fm/fm_window.h"
#include "link/virtual_radio.h"
#include "radio_editor_host.h"
#include "radio_fixture.h"
#include "ui/grid_format.h"
#include "widget_test.h"

namespace tarvo::fm {
namespace {

using Block = RadioImage::Block;
using files::FileDialogKind;
using Kind = link::VirtualRadio::Event::Kind;

// The FM editor over the factory image with preset 3 unprogrammed (0xFF), in a main window of
// 1450 x 900, with a virtual radio on COM1.
struct FmEditor : tarvo::test::RadioEditorHost<FmWindow> {
    // The faults are passed to the host to make the virtual radio misbehave. recordLabels starts
    // collecting each status label text, which the read and write tests compare in order through
    // labels.
    explicit FmEditor(Language language = Language::Chinese, link::RadioFaults faults = {})
        : RadioEditorHost(faults) {
        state.language = language;
        RadioImage image = factoryImage();
        image.fillBlock(presetBlock(3), 0xFF);
        open(image, {1450, 900});
        recordLabels();
    }

    // The widgets are found by the object names the window gives them, so renaming one in the
    // window breaks these helpers.
    QTableWidget* grid() const { return child<QTableWidget>("MSF_Chann"); }
    QLineEdit* textBox() const { return child<QLineEdit>("Text_Edit"); }
    QString cell(int row, int column) const { return ui::cellText(grid(), row, column); }
    void click(int row, int column) const { tarvo::test::clickCell(grid(), row, column); }
    // selectAll first, so the typed keys replace the text the box opens with instead of being
    // appended to it.
    void type(int row, int column, const char* text) const {
        click(row, column);
        textBox()->selectAll();
        QTest::keyClicks(textBox(), QString::fromUtf8(text));
    }
    void activate() const { tarvo::test::activate(window); }
    void keyboardAt(int row, int column) { tarvo::test::keyboardOn(&main, grid(), row, column); }
    // Each key goes to whichever widget has the focus at that moment, so focus moves made by
    // earlier keys carry over; Backtab is sent with Shift as a real keyboard would send it.
    void key(Qt::Key key, int times = 1) const {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(focus(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // Bounded, so an exchange that never finishes fails the test instead of hanging it.
    void run() { ASSERT_TRUE(clock.runUntilIdle(600'000)); }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : prompt.messages)
            texts.push_back(m.title + "|" + m.text);
        return texts;
    }
    Block preset(int p) const { return state.image.block(presetBlock(p)); }
    QString label() const { return child<QLabel>("Label_tr_count")->text(); }
    QProgressBar* bar() const { return child<QProgressBar>("ProgressBar1"); }
};

// A radio whose FM region holds distinct bytes at every address.
void fillRadioRegion(link::VirtualRadio& radio) {
    // Covers addresses 0x3000 to 0x30FF, sixteen presets of sixteen bytes. Because 7 is odd, (a ×
    // 7 + 3) mod 256 gives all 256 values once each, so every byte read lands at a checkable
    // place.
    for (int a = 0x3000; a < 0x3100; ++a)
        radio.setMemory(a, static_cast<std::uint8_t>((a * 7 + 3) & 0xFF));
}

// Captions, button texts and headers change with the language, but Default keeps the same label in
// both. The layout stays the same: 16 rows, 3 columns and a 1000 × 500 frame. No text box,
// progress bar, label text or message is shown until the user acts.
TEST(FmWindow, CaptionsHeadersRowsAndSizeInEitherLanguage) {
    struct Case {
        Language language;
        const char* title;
        std::vector<const char*> buttons;
        const char* firstHeader;
        const char* lastHeader;
    };
    const Case cases[] = {
        {Language::Chinese,
         "FM 收音机频道编辑",
         {"读 取", "写  入", "清  除", "保  存", "打  开", "关  闭", "默认"},
         "FM 频 道 号",
         "电    台    名    称"},
        {Language::English,
         "FM Radio Information",
         {"Read", "Write", "Clear", "Save", "Open", "Close", "默认"},
         "FM  Channel",
         "FM Station Name"},
    };
    const char* names[] = {"Command_read", "Command_Write", "Command_Clear", "Command_save",
                           "Command_open", "Command_Close", "Command_Def"};
    for (const Case& c : cases) {
        FmEditor w(c.language);
        EXPECT_EQ(w.window->objectName(), "frm_FM");
        EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(c.title));
        for (std::size_t i = 0; i < c.buttons.size(); ++i)
            EXPECT_EQ(w.child<QPushButton>(names[i])->text(), QString::fromUtf8(c.buttons[i]));
        QTableWidget* grid = w.grid();
        EXPECT_EQ(grid->rowCount(), 16);
        EXPECT_EQ(grid->columnCount(), 3);
        EXPECT_EQ(grid->horizontalHeaderItem(0)->text().trimmed(),
                  QString::fromUtf8(c.firstHeader));
        EXPECT_EQ(grid->horizontalHeaderItem(2)->text().trimmed(), QString::fromUtf8(c.lastHeader));
        EXPECT_EQ(w.frame->size(), QSize(1000, 500));
        for (int r = 0; r < 16; ++r)
            EXPECT_EQ(w.cell(r, 0), QString::number(r + 1));
        EXPECT_EQ(w.cell(0, 1), "88.90000");
        EXPECT_EQ(w.cell(0, 2), "NEWS");
        EXPECT_EQ(w.cell(2, 1), "28333.33305");
        EXPECT_EQ(w.cell(4, 1), "");
        EXPECT_EQ(w.cell(15, 1), "105.90000");
        EXPECT_FALSE(w.textBox()->isVisible());
        EXPECT_FALSE(w.bar()->isVisible());
        EXPECT_EQ(w.label(), "");
        EXPECT_TRUE(w.prompt.messages.empty());
    }
}

// At its size the window shows all 16 presets and every column whole, in either language: no
// scroll bar, no header cut, the grid above the buttons.
TEST(FmWindow, TheGridShowsEveryPresetAndEveryHeaderWhole) {
    // Also requires each column to be at least as wide as its header's size hint, and the grid to
    // take at least 1/2.25 of the window width.
    for (const Language language : {Language::Chinese, Language::English}) {
        SCOPED_TRACE(static_cast<int>(language));
        FmEditor w(language);
        QTableWidget* grid = w.grid();
        tarvo::test::expectEveryCellShown(grid);
        for (int c = 0; c < 3; ++c)
            EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->sectionSizeHint(c)) << c;
        EXPECT_GE(grid->width(), static_cast<int>(w.window->width() / 2.25));
        EXPECT_LT(grid->geometry().bottom(), w.child<QPushButton>("Command_read")->y());
    }
}

// A user edits the presets with the keyboard alone: the arrows move, typing, F2 or Enter open
// the cell, Enter commits and stays in the grid, Escape drops an edit, Tab commits and moves
// on to the buttons.
TEST(FmWindow, TheGridIsEditedWithTheKeyboardAlone) {
    FmEditor w;
    const RadioImage before = w.state.image;
    // Starts the keyboard on row 0, number column, with the focus on the grid.
    w.keyboardAt(0, 0);
    // Enter opens and Enter closes an unchanged cell: the unprogrammed preset stays as it is.
    w.key(Qt::Key_Down, 2);
    w.key(Qt::Key_Right);
    w.key(Qt::Key_Return);
    ASSERT_EQ(w.focus(), w.textBox());
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.focus(), w.grid());
    EXPECT_EQ(w.state.image, before);

    // Row 4 is preset 5, empty in the factory set; typing on the grid itself opens the text box
    // with the first character.
    w.key(Qt::Key_Down, 2);
    tarvo::test::typeKeys("99.5");
    w.key(Qt::Key_Return);
    EXPECT_FALSE(w.textBox()->isVisible());
    EXPECT_EQ(w.focus(), w.grid());
    EXPECT_EQ(w.grid()->currentRow(), 4);
    EXPECT_EQ(w.grid()->currentColumn(), 1);
    EXPECT_EQ(w.cell(4, 1), "99.50000");
    EXPECT_EQ(w.preset(5),
              (Block{0, 9, 9, 5, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    // The name column is opened with F2; Escape then closes the box without storing "ab".
    w.key(Qt::Key_Right);
    w.key(Qt::Key_F2);
    tarvo::test::typeKeys("ab");
    w.key(Qt::Key_Escape);
    EXPECT_FALSE(w.textBox()->isVisible());
    EXPECT_EQ(w.focus(), w.grid());
    EXPECT_EQ(w.cell(4, 2), "");

    // Typing reopens the cell, and Tab both commits and moves the focus on. "POP" has three
    // characters, so it is stored from byte 10.
    tarvo::test::typeKeys("pop");
    w.key(Qt::Key_Tab);
    EXPECT_EQ(w.cell(4, 2), "POP");
    EXPECT_EQ(w.preset(5)[10], 'P');
    EXPECT_EQ(w.focus(), w.child<QPushButton>("Command_read"));
    w.key(Qt::Key_Backtab);
    EXPECT_EQ(w.focus(), w.grid());
    EXPECT_TRUE(w.prompt.messages.empty());
}

// A commit's message box takes the focus for a moment; when it closes, the keyboard is on the
// grid again.
TEST(FmWindow, AfterACommitsMessageTheKeyboardIsOnTheGrid) {
    // whileShown makes another window active while the message is up, as a real message box would
    // take the activation.
    FmEditor w;
    QWidget box;
    box.show();
    w.prompt.whileShown = [&box] { QApplication::setActiveWindow(&box); };
    w.keyboardAt(2, 1);
    // 120 is above the range, so the row falls back to 87.00000 along with the message.
    tarvo::test::typeKeys("120");
    w.key(Qt::Key_Return);
    ASSERT_EQ(w.messages(), std::vector<std::string>{"操作提示|接收频率超出范围 ！"});
    // The focus is checked after the main window is active again.
    QApplication::setActiveWindow(&w.main);
    EXPECT_EQ(w.focus(), w.grid());
    EXPECT_EQ(w.cell(2, 1), "87.00000");
}

// A frequency committed in the grid stores the row again: the factory label, kept from byte
// 8, goes where a name of its length goes.
TEST(FmWindow, AFrequencyCommitPlacesTheNameByItsLength) {
    FmEditor w;
    ASSERT_EQ(w.preset(1)[8], 'N');
    // The click on column 0 of another row is what commits; the label moves from byte 8 to byte
    // 10, where a name of four characters goes.
    w.type(0, 1, "89");
    w.click(6, 0);
    EXPECT_EQ(w.cell(0, 1), "89.00000");
    EXPECT_EQ(w.cell(0, 2), "NEWS");
    EXPECT_EQ(w.preset(1),
              (Block{0, 8, 9, 0, 0, 0, 0, 0, 0xFF, 0xFF, 'N', 'E', 'W', 'S', 0xFF, 0xFF}));
}

TEST(FmWindow, TheTextBoxOpensOverTheCellAndLeavingStores) {
    FmEditor w;
    w.click(0, 0);
    EXPECT_FALSE(w.textBox()->isVisible());
    w.click(0, 1);
    ASSERT_TRUE(w.textBox()->isVisible());
    // The text box covers exactly the cell it edits and opens with the text that cell shows.
    EXPECT_EQ(w.textBox()->geometry(), tarvo::test::cellRect(w.grid(), w.window, 0, 1));
    EXPECT_EQ(w.textBox()->text(), "88.90000");

    w.type(4, 1, "087.5");
    w.click(6, 0);
    EXPECT_FALSE(w.textBox()->isVisible());
    EXPECT_EQ(w.cell(4, 1), "87.50000");
    EXPECT_EQ(w.preset(5),
              (Block{0, 8, 7, 5, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    w.type(4, 2, "ab");
    w.click(6, 0);
    EXPECT_EQ(w.cell(4, 2), "AB");
    EXPECT_EQ(w.preset(5)[11], 'A');
    EXPECT_EQ(w.preset(5)[12], 'B');
    EXPECT_TRUE(w.prompt.messages.empty());

    // 108.1 is just above the upper limit, so preset 2 is stored at 87 and its units byte becomes
    // 7.
    w.type(1, 1, "108.1");
    w.click(6, 0);
    EXPECT_EQ(w.messages(), std::vector<std::string>{"操作提示|接收频率超出范围 ！"});
    EXPECT_EQ(w.cell(1, 1), "87.00000");
    EXPECT_EQ(w.preset(2)[2], 7);
}

TEST(FmWindow, ArrowKeysOverAnUnprogrammedPresetChangeNothing) {
    FmEditor w;
    const RadioImage before = w.state.image;
    w.click(0, 0);
    // Each round moves one row down and two columns right then back, so after four rounds the
    // cursor is on row 4, having crossed the 0xFF row without opening it.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(w.grid(), Qt::Key_Down);
        QTest::keyClick(w.grid(), Qt::Key_Right);
        QTest::keyClick(w.grid(), Qt::Key_Right);
        QTest::keyClick(w.grid(), Qt::Key_Left);
        QTest::keyClick(w.grid(), Qt::Key_Left);
    }
    EXPECT_EQ(w.grid()->currentRow(), 4);
    EXPECT_EQ(w.state.image, before);
    EXPECT_EQ(w.cell(2, 1), "28333.33305");
    // Opening the text box on it and leaving without a change stores nothing either.
    w.click(2, 1);
    // Moving between the cells of that row and then leaving it commits nothing, since no text was
    // changed.
    w.click(2, 2);
    w.click(3, 0);
    EXPECT_EQ(w.state.image, before);
    EXPECT_TRUE(w.prompt.messages.empty());
}

// Activation redraws the grid only when blocks 768 to 783 differ from what it shows, and a redraw
// closes the open text box.
TEST(FmWindow, ActivationShowsTheImageOnlyWhenThePresetsChanged) {
    FmEditor w;
    w.click(1, 2);
    ASSERT_TRUE(w.textBox()->isVisible());
    // Outside 768..783: the open text box stays.
    w.state.image.fillBlock(784, 0x00);
    w.state.image.fillBlock(767, 0x00);
    w.activate();
    EXPECT_TRUE(w.textBox()->isVisible());

    // Copying preset 1 into preset 5 is a preset change, so the next activation redraws row 4 and
    // closes the box.
    w.state.image.setBlock(presetBlock(5), w.state.image.block(presetBlock(1)));
    w.activate();
    EXPECT_EQ(w.cell(4, 1), "88.90000");
    EXPECT_FALSE(w.textBox()->isVisible());
}

// A message box closing gives the activation back to the window while the commit that raised
// it is still running.
TEST(FmWindow, ACommitWhoseMessageReactivatesTheWindowKeepsItsValue) {
    FmEditor w;
    // Each message reactivates the window during the commit that raised it. The reactivation must
    // not redraw from an image that lacks the committed value, or the cells would lose 87.00000
    // and ABCDEF.
    w.prompt.whileShown = [&w] { w.activate(); };
    w.type(0, 1, "120");
    w.type(0, 2, "abcdefgh");
    w.click(5, 0);
    EXPECT_EQ(w.cell(0, 1), "87.00000");
    EXPECT_EQ(w.cell(0, 2), "ABCDEF");
    EXPECT_EQ(w.prompt.messages.size(), 2u);
    EXPECT_EQ(Fm_DecodeRow(w.state.image, 1), (FmRow{"87.00000", "ABCDEF"}));
}

// The exchange is left running for 300 ms so that each button is pressed while it is busy. Read,
// Write, Open and Save share one refusal, Clear has its own, and Close and closing the frame each
// give the close refusal while the frame stays open. No file dialog opens.
TEST(FmWindow, ButtonsAreRefusedWhileTheEditorExchangesButDefaultIsNot) {
    FmEditor w;
    fillRadioRegion(w.radio);
    w.press("Command_read");
    EXPECT_TRUE(w.bar()->isVisible());
    EXPECT_EQ(w.label(), "正在与对讲机联络 ！");
    w.clock.advanceMs(300);
    ASSERT_TRUE(w.window->exchange().busy());

    for (const char* b : {"Command_read", "Command_Write", "Command_open", "Command_save",
                          "Command_Clear", "Command_Close"}) {
        w.press(b);
    }
    w.frame->close();
    EXPECT_TRUE(w.frame->isVisible());
    const std::string busy = "操作提示|正在与对讲机进行读写操作 ！";
    EXPECT_EQ(w.messages(),
              (std::vector<std::string>{busy, busy, busy, busy,
                                        "操作提示|正在进行读写操作,请勿进行清除操作 ！,",
                                        "操作提示|正在进行读写操作,请勿关窗口 ！,",
                                        "操作提示|正在进行读写操作,请勿关窗口 ！,"}));
    EXPECT_EQ(w.dialogs.current(FileDialogKind::OpenImage), nullptr);

    // The refusals follow the current language, so the same presses in English give English texts.
    w.state.language = Language::English;
    w.press("Command_Clear");
    w.press("Command_Close");
    w.frame->close();
    const std::vector<std::string> shown = w.messages();
    EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()),
              (std::vector<std::string>{
                  "Operate prompt|Read-write operating，don't clear operate .,",
                  "Operate prompt|Read-write operating，don't close the window. ,",
                  "Operate prompt|Read-write operating，don't close the window.,"}));

    // Default is never refused.
    w.state.image.fillBlock(presetBlock(1), 0);
    w.press("Command_Def");
    EXPECT_EQ(w.cell(0, 1), "88.90000");
    EXPECT_EQ(w.cell(2, 1), "");

    w.prompt.messages.clear();
    // Once the read finishes, blocks 768 to 783 hold the radio's bytes, replacing the defaults
    // written during the exchange.
    w.run();
    EXPECT_EQ(w.messages(), std::vector<std::string>{
                                "Operate Prompt|Complete reading the data from transceiver."});
    EXPECT_EQ(w.label(), "Read FM Radio parameters in gear. ");
    EXPECT_EQ(w.bar()->value(), 100);
    for (int b = 768; b <= 783; ++b)
        EXPECT_EQ(w.state.image.block(b), w.radio.image().block(b)) << b;
}

TEST(FmWindow, ReadTakesTheFourAnswersThroughAStrayByte) {
    // The radio sends stray bytes before its answers; the read must still take four answers and
    // end with the same image and labels as a clean read.
    FmEditor w(Language::Chinese, {.strayBeforeAnswer = 3});
    fillRadioRegion(w.radio);
    RadioImage expected = w.state.image;
    for (int b = 768; b <= 783; ++b)
        expected.setBlock(b, w.radio.image().block(b));
    w.press("Command_read");
    w.run();
    // Four read requests, 0x40 bytes apart, cover the 256 bytes of the region.
    EXPECT_EQ(link::test::addresses(w.radio, Kind::ReadRequest),
              (std::vector<int>{0x3000, 0x3040, 0x3080, 0x30C0}));
    EXPECT_EQ(w.state.image, expected);
    EXPECT_EQ(w.messages(), std::vector<std::string>{"操作提示|从对讲机中读取数据完毕 ！"});
    EXPECT_EQ(w.labels, (std::vector<std::string>{"正在与对讲机联络 ！", "正在读取 3 数据块",
                                                  "正在读取 4 数据块", "正在读取 5 数据块",
                                                  " FM 收音机参数读出正常 ！"}));
    // The grid shows what was read.
    EXPECT_EQ(w.cell(0, 1).toStdString(), Fm_DecodeRow(w.state.image, 1).frequency);
}

// The write stores the edited preset 5 first; the radio then holds all sixteen blocks, sent as one
// 16-byte frame per preset.
TEST(FmWindow, WriteSendsTheSixteenPresets) {
    FmEditor w(Language::English);
    w.type(4, 1, "99.5");
    w.click(6, 0);
    w.press("Command_Write");
    w.run();
    std::vector<int> frames;
    for (int k = 0; k < 16; ++k)
        frames.push_back(0x3000 + 16 * k);
    // The frames go out in address order, 0x3000 then every 16 bytes up to 0x30F0.
    EXPECT_EQ(link::test::addresses(w.radio, Kind::WriteFrame), frames);
    for (int b = 768; b <= 783; ++b)
        EXPECT_EQ(w.radio.image().block(b), w.state.image.block(b)) << b;
    EXPECT_EQ(w.radio.image().block(presetBlock(5))[1], 9);
    EXPECT_EQ(w.messages(),
              std::vector<std::string>{
                  "Operate Prompt|Complete writing Signal parameters to the transceiver."});
    EXPECT_EQ(w.label(), "Complete writing Signal parameters ");
    EXPECT_EQ(w.labels[1], "Writing  1  Data Block");
    EXPECT_EQ(w.labels[w.labels.size() - 2], "Writing  15  Data Block");
}

TEST(FmWindow, FailuresLeaveTheImageAsItWas) {
    FmEditor portless;
    // On port 9 the port fails to open, so the message comes at once and no exchange starts.
    portless.state.portNumber = 9;
    portless.press("Command_read");
    EXPECT_EQ(portless.messages(),
              std::vector<std::string>{"操作提示|通讯端口打开错误，请正确设置通讯端口 ！"});
    EXPECT_FALSE(portless.window->exchange().busy());

    // A radio that never answers gives a connection failure, an empty progress bar and an
    // unchanged image.
    FmEditor silent(Language::English, {.silent = true});
    const RadioImage before = silent.state.image;
    silent.press("Command_read");
    silent.run();
    EXPECT_EQ(silent.messages(),
              std::vector<std::string>{"Operate prompt|Fail connect with transceiver."});
    EXPECT_EQ(silent.label(), "Communication fault.");
    EXPECT_EQ(silent.bar()->value(), 0);
    EXPECT_EQ(silent.state.image, before);
    // The first request and three retries.
    EXPECT_EQ(link::test::addresses(silent.radio, Kind::WakeUp).size(), 4u);
}

// Clear zeroes the preset blocks and closes the text box without a message; the number column
// still shows 1 to 16.
TEST(FmWindow, ClearDefaultOpenSaveAndClose) {
    FmEditor w;
    RadioImage expected = w.state.image;
    for (int b = 768; b <= 783; ++b)
        expected.fillBlock(b, 0);
    w.click(0, 2);
    w.press("Command_Clear");
    EXPECT_EQ(w.state.image, expected);
    EXPECT_FALSE(w.textBox()->isVisible());
    EXPECT_EQ(w.cell(0, 1), "");
    EXPECT_EQ(w.cell(0, 2), "");
    EXPECT_EQ(w.cell(15, 0), "16");
    EXPECT_TRUE(w.prompt.messages.empty());

    w.press("Command_Def");
    EXPECT_EQ(w.cell(13, 1), "100.70000");
    EXPECT_EQ(w.cell(2, 1), "");

    // Open and Save start their dialogs afresh.
    w.press("Command_open");
    const QPointer<QWidget> first = w.dialogs.current(FileDialogKind::OpenImage);
    w.press("Command_open");
    w.press("Command_save");
    ASSERT_NE(w.dialogs.current(FileDialogKind::OpenImage), nullptr);
    EXPECT_NE(w.dialogs.current(FileDialogKind::OpenImage), first.data());
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    EXPECT_TRUE(w.dialogs.current(FileDialogKind::OpenImage)->isVisible());
    EXPECT_TRUE(w.dialogs.current(FileDialogKind::SaveImage)->isVisible());

    const QPointer<QMdiSubWindow> frame = w.frame;
    // Close hides the frame and any open file dialog.
    w.press("Command_Close");
    EXPECT_TRUE(frame.isNull() || !frame->isVisible());
    const auto* open = w.dialogs.current(FileDialogKind::OpenImage);
    EXPECT_TRUE(open == nullptr || !open->isVisible());
    EXPECT_FALSE(w.line.held(1));
}

// The row menu in English, without Fill down; Ctrl+C / Ctrl+V through the clipboard, Alt+Up
// and Ctrl+Delete, each one undo step, the keyboard on the grid after each.
TEST(FmWindow, RowOperationsFromTheMenuAndTheKeyboard) {
    // The menu is checked in English and lists no Fill down entry.
    FmEditor w(Language::English);
    w.state.noteEdit({});  // the run starts here
    QTableWidget* grid = w.grid();
    const std::vector<std::string> entries = tarvo::test::menuEntries(w.child<QMenu>("Menu_Rows"));
    EXPECT_EQ(entries, (std::vector<std::string>{"Copy Ctrl+C", "Cut Ctrl+X", "Paste Ctrl+V",
                                                 "Insert blank row Ctrl+I", "Delete rows Ctrl+Del",
                                                 "Move up Alt+Up", "Move down Alt+Down"}));

    w.keyboardAt(0, 0);
    const auto steps = [&] { return w.state.history.undoSteps(); };

    using tarvo::test::gridShortcut;
    tarvo::test::clickCell(grid, 0, 0);
    // Shift-click extends the selection to rows 0 and 1, which Ctrl+C copies as two tab-separated
    // lines.
    tarvo::test::clickCell(grid, 1, 0, Qt::ShiftModifier);
    gridShortcut(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1\t88.90000\tNEWS\r\n2\t90.40000\tJAZZ\r\n");
    tarvo::test::clickCell(grid, 9, 0);
    // Pasting at row 9 writes presets 10 and 11 and counts as a single undo step.
    gridShortcut(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(w.state.history.undoName()->en, "paste 2 rows");
    EXPECT_EQ(w.cell(9, kColName), "NEWS");
    EXPECT_EQ(w.cell(10, kColFrequency), "90.40000");

    // Alt+Up moves the two selected rows to rows 8 and 9, and the empty preset 9 moves below them
    // to row 10.
    gridShortcut(grid, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(steps(), 2u);
    EXPECT_EQ(w.cell(8, kColName), "NEWS");
    EXPECT_EQ(w.cell(9, kColName), "JAZZ");
    EXPECT_EQ(w.cell(10, kColFrequency), "");  // preset 9, empty, went below them
    // Ctrl+Delete removes those two rows, the rest move up two (so SPORT reaches row 9), and the
    // last row becomes empty.
    gridShortcut(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(steps(), 3u);
    EXPECT_EQ(w.state.history.undoName()->en, "delete 2 rows");
    EXPECT_EQ(w.cell(8, kColFrequency), "");
    EXPECT_EQ(w.cell(9, kColName), "SPORT");
    EXPECT_EQ(w.cell(15, kColFrequency), "");
}

}  // namespace
}  // namespace tarvo::fm
