/*
 * Tests of the channel editor window, driven the way a user drives it. Each test builds an
 * EditorWindow, which opens the factory image, and then clicks cells, types into the shared
 * in-cell text box or list, presses buttons and shortcuts, or sends window events. After each step
 * it checks the grid cells, the editor widgets, the keyboard focus, the prompt messages and the
 * bytes of the radio image in the shared state. Radio exchanges run on a simulated clock, which
 * run() and advanceMs move forward.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <initializer_list>
#include <string>
#include <vector>

#include "editors/channels/channel_rows.h"
#include "editors/channels/channel_window.h"
#include "editors/factory_image.h"
#include "link/virtual_radio.h"
#include "radio_editor_host.h"
#include "ui/grid_format.h"
#include "widget_test.h"

namespace tarvo::channels {
namespace {

using files::FileDialogKind;

// The channel editor over the factory image, with a virtual radio on COM1.
struct EditorWindow : tarvo::test::RadioEditorHost<ChannelEditorWindow> {
    // Counts emissions of state.linkFault. LinkFailuresAreReported expects exactly one after a
    // write to a silent radio. It is declared before faultConnection, so it is initialised before
    // the lambda that increments it can run.
    int faults = 0;
    Signal<>::Connection faultConnection = state.linkFault.connect([this] { ++faults; });

    // Chinese is the default because most tests compare Chinese captions and messages. radioFaults
    // goes to the host's virtual radio, as in {.silent = true} for a radio that never answers.
    explicit EditorWindow(Language language = Language::Chinese, link::RadioFaults radioFaults = {})
        : RadioEditorHost(radioFaults) {
        state.language = language;
        // The frequency cells are checked against these limits. In
        // LeavingACellCommitsIntoTheImageAndEnterMoves a refused 300 is replaced by 136, the first
        // of them.
        state.bandLimits = {136, 174, 400, 480};
        // CaptionsHeadersAndSizeInEitherLanguage expects the frame at 1000x600 after this, so the
        // size asked for here is not the frame's final size.
        open(factoryImage(), {1060, 756});
    }

    // The widgets are found by object name. The text box and the list are single widgets that the
    // window moves over whichever cell is being edited.
    QTableWidget* grid() const { return child<QTableWidget>("MSF_Chann"); }
    QLineEdit* textBox() const { return child<QLineEdit>("Text_Edit"); }
    QComboBox* list() const { return child<QComboBox>("Combo_edit"); }
    QString cell(int row, int column) const { return ui::cellText(grid(), row, column); }
    // The cell's rectangle in the window's coordinates.
    QRect cellRect(int row, int column) const {
        // visualRect is in viewport coordinates. Mapping its top-left corner into the window and
        // keeping its size gives a rectangle that can be compared directly with the editors'
        // geometry().
        const QRect r = grid()->visualRect(grid()->model()->index(row, column));
        return {grid()->viewport()->mapTo(window, r.topLeft()), r.size()};
    }
    void click(int row, int column) const {
        // Clicks the centre of the cell, in the viewport's coordinates, because the viewport
        // receives the grid's mouse events.
        const QRect r = grid()->visualRect(grid()->model()->index(row, column));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Advances the simulated clock until the exchange goes idle, failing the test if that does not
    // happen within the bound of 600000.
    void run() { ASSERT_TRUE(clock.runUntilIdle(600'000)); }
    void keyboardAt(int row, int column) { tarvo::test::keyboardOn(&main, grid(), row, column); }
    // Sends the keys to the one widget, in order, with no modifiers.
    void keys(QWidget* to, std::initializer_list<Qt::Key> keys) const {
        for (Qt::Key key : keys)
            QTest::keyClick(to, key);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // typeKeys is given no target widget, so the text goes to whatever holds the keyboard. Tests
    // call it after keyboardAt or while an editor is open.
    void type(const char* text) const { tarvo::test::typeKeys(QString::fromUtf8(text)); }
    // Keeps only each message's text and drops its icon and caption, so that a sequence of
    // messages compares as plain strings.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : prompt.messages)
            texts.push_back(m.text);
        return texts;
    }
};

TEST(ChannelWindow, CaptionsHeadersAndSizeInEitherLanguage) {
    struct Case {
        Language language;
        const char* title;
        std::vector<const char*> buttons;
        const char* firstHeader;
        const char* lastHeader;
        bool lastCentred;  // "|信 道 名 称" has no "^"; "|^CH-Name" has one
    };
    // The two cases differ only in language. The captions, header texts and the centring of the
    // last header all change with it.
    const Case cases[] = {
        {Language::Chinese,
         "信道参数编辑",
         {"读 取", "写 入", "清 除", "出厂值", "保 存", "打 开", "关 闭"},
         "信道号",
         "信 道 名 称",
         false},
        {Language::English,
         "Channel Information",
         {"Read", "Write", "Clear", "Default", "Save", "Open", "Close"},
         "Channel",
         "CH-Name",
         true},
    };
    // Object names of the buttons, indexed in step with each case's button captions.
    const char* names[] = {"Command_read", "Command_write", "Command_Clear", "Command_def",
                           "Command_save", "Command_open",  "Command_close"};
    for (const Case& c : cases) {
        // A fresh window for each case, because the language has to be set before open() builds
        // the captions.
        EditorWindow w(c.language);
        EXPECT_EQ(w.window->objectName(), "frm_chann");
        EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(c.title));
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            EXPECT_EQ(w.child<QPushButton>(names[i])->text(), QString::fromUtf8(c.buttons[i]));
        }
        QTableWidget* grid = w.grid();
        EXPECT_EQ(grid->rowCount(), 200);
        EXPECT_EQ(grid->columnCount(), 16);
        EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QString::fromUtf8(c.firstHeader));
        EXPECT_EQ(grid->horizontalHeaderItem(15)->text(), QString::fromUtf8(c.lastHeader));
        // The header alignment is read from Qt::UserRole. Column 0 is centred in both languages,
        // and column 15 is centred only in English.
        EXPECT_EQ(grid->horizontalHeaderItem(0)->data(Qt::UserRole).toInt(),
                  static_cast<int>(Qt::AlignCenter));
        EXPECT_EQ(grid->horizontalHeaderItem(15)->data(Qt::UserRole).toInt() ==
                      static_cast<int>(Qt::AlignCenter),
                  c.lastCentred);
        EXPECT_EQ(w.frame->size(), QSize(1000, 600));
        // Column 0 shows the row index counted from 0, so rows 0 to 199 show "0" to "199".
        EXPECT_EQ(w.cell(0, 0), "0");
        EXPECT_EQ(w.cell(1, 2), "136.10000");
        EXPECT_EQ(w.cell(199, 0), "199");
        // Both editors, the progress bar and the status label start hidden or empty, and only
        // appear once a cell or a button is used.
        EXPECT_FALSE(w.textBox()->isVisible());
        EXPECT_FALSE(w.list()->isVisible());
        EXPECT_FALSE(w.child<QProgressBar>("ProgressBar1")->isVisible());
        EXPECT_EQ(w.child<QLabel>("Label_tr_count")->text(), "");
    }
}

TEST(ChannelWindow, AClickOpensTheEditorOfTheCellOverTheCell) {
    EditorWindow w;
    w.click(3, 2);
    ASSERT_TRUE(w.textBox()->isVisible());
    EXPECT_FALSE(w.list()->isVisible());
    // The text box covers the cell exactly. For the list below, only the position and the width
    // are checked, not the height.
    EXPECT_EQ(w.textBox()->geometry(), w.cellRect(3, 2));
    EXPECT_EQ(w.textBox()->text(), "400.02500");

    w.click(3, 6);
    EXPECT_FALSE(w.textBox()->isVisible());
    ASSERT_TRUE(w.list()->isVisible());
    EXPECT_EQ(w.list()->geometry().topLeft(), w.cellRect(3, 6).topLeft());
    EXPECT_EQ(w.list()->width(), w.cellRect(3, 6).width());
    // Column 6 offers two fixed entries and cannot be typed into. Column 4 offers 261 entries and
    // is editable, the one kind of list that takes typing.
    EXPECT_EQ(w.list()->count(), 2);
    EXPECT_EQ(w.list()->currentText(), "HIGH");
    EXPECT_FALSE(w.list()->isEditable());

    w.click(3, 4);
    EXPECT_EQ(w.list()->count(), 261);
    EXPECT_TRUE(w.list()->isEditable());
    EXPECT_EQ(w.list()->currentText(), "203.5");

    // An empty row offers no setting list.
    w.click(9, 6);
    // Row 9 is empty in the factory image, so neither editor opens there.
    EXPECT_FALSE(w.list()->isVisible());
    EXPECT_FALSE(w.textBox()->isVisible());
}

TEST(ChannelWindow, LeavingACellCommitsIntoTheImageAndEnterMoves) {
    EditorWindow w;
    w.click(10, 2);
    QTest::keyClicks(w.textBox(), "145.126");
    // Clicking another cell is what commits the typed 145.126. The image then holds 145.12500 as
    // packed decimal digits, least significant byte first: 00 25 51 14 read backwards is 14512500.
    // Bytes 4 to 7 receive the same value.
    w.click(8, 5);
    EXPECT_EQ(w.state.image.block(10),
              (RadioImage::Block{0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14, 0x00, 0x00, 0x00,
                                 0x00, 0x00, 0x00, 0x00, 0x04}));
    EXPECT_EQ(w.cell(10, 2), "145.12500");
    // Committing a frequency into an empty row also fills in that row's other columns, such as the
    // band in column 1 and "ON" in column 10.
    EXPECT_EQ(w.cell(10, 1), "VHF/UHF ");
    EXPECT_EQ(w.cell(10, 10), "ON");

    w.click(10, 2);
    w.textBox()->selectAll();
    QTest::keyClicks(w.textBox(), "146");
    // Enter commits and moves one column right in the same row, opening that cell's editor at
    // once.
    QTest::keyClick(w.textBox(), Qt::Key_Return);
    EXPECT_EQ(w.grid()->currentRow(), 10);
    EXPECT_EQ(w.grid()->currentColumn(), 3);
    ASSERT_TRUE(w.textBox()->isVisible());
    EXPECT_EQ(w.textBox()->geometry(), w.cellRect(10, 3));
    EXPECT_EQ(w.textBox()->text(), "146.00000");
    // 146 becomes 14600000, stored as 00 00 60 14, so byte 2 is 0x60. Byte 6, in the transmit
    // frequency, carries the same value.
    EXPECT_EQ(w.state.image.get(10, 2), 0x60);
    EXPECT_EQ(w.state.image.get(10, 6), 0x60);
    EXPECT_TRUE(w.prompt.messages.empty());

    // A refused frequency on Enter: the message, and the limit in the cell.
    w.textBox()->selectAll();
    QTest::keyClicks(w.textBox(), "300");
    QTest::keyClick(w.textBox(), Qt::Key_Return);
    const PromptMessage refused{PromptIcon::Warning, "操作提示", "发射频率超出范围 ！"};
    EXPECT_EQ(w.prompt.messages, std::vector<PromptMessage>{refused});
    // The refused cell shows the limit 136.00000. Enter still moves on, and column 4 opens with
    // its list.
    EXPECT_EQ(w.cell(10, 3), "136.00000");
    EXPECT_EQ(w.grid()->currentColumn(), 4);
    EXPECT_TRUE(w.list()->isVisible());
}

TEST(ChannelWindow, ListsTakePicksAndOnlyToneListsTakeTyping) {
    EditorWindow w;
    w.click(0, 6);
    const RadioImage before = w.state.image;
    // Typing into the non-editable power list neither changes the pick nor touches the image.
    QTest::keyClicks(w.list(), "LOW");
    EXPECT_EQ(w.list()->currentText(), "HIGH");
    EXPECT_EQ(w.state.image, before);

    // An arrow does not change the closed list; in its drop-down the arrows and Enter pick.
    QTest::keyClick(w.list(), Qt::Key_Down);
    EXPECT_EQ(w.list()->currentText(), "HIGH");
    EXPECT_EQ(w.state.image, before);
    QTest::keyClick(w.list(), Qt::Key_F4);
    ASSERT_TRUE(w.list()->view()->isVisible());
    QTest::keyClick(w.list()->view(), Qt::Key_Down);
    QTest::keyClick(w.list()->view(), Qt::Key_Return);
    EXPECT_EQ(w.list()->currentText(), "LOW");
    // Picking LOW in the drop-down stores 0x01 in byte 14 of channel 0 at once. The cell text only
    // updates once the list is left.
    EXPECT_EQ(w.state.image.get(0, 14), 0x01);
    w.click(2, 0);
    EXPECT_EQ(w.cell(0, 6), "LOW");

    // The receive tone: typed, filtered, confirmed with Enter.
    w.click(0, 4);
    // The editable tone list keeps its own text, so it is cleared before the new value is typed.
    w.list()->lineEdit()->clear();
    QTest::keyClicks(w.list(), "x88.5q");
    // The filter drops the letters x and q and keeps the digits and the point.
    EXPECT_EQ(w.list()->currentText(), "88.5");
    QTest::keyClick(w.list(), Qt::Key_Return);
    EXPECT_EQ(w.grid()->currentColumn(), 5);
    // 88.5 is stored as 885, which is 0x0375, in the little-endian word at bytes 8 and 9. The
    // transmit tone at bytes 10 and 11 receives the same value.
    EXPECT_EQ(w.state.image.getWordLE(0, 8), 0x0375);
    EXPECT_EQ(w.state.image.getWordLE(0, 10), 0x0375);

    // The transmit tone list is open now: lower-case letters become capitals.
    w.list()->lineEdit()->clear();
    QTest::keyClicks(w.list(), "d023n");
    EXPECT_EQ(w.list()->currentText(), "D023N");
    w.click(2, 0);
    // The transmit tone changes alone, and the receive tone keeps the 0x0375 it was given.
    EXPECT_EQ(w.state.image.getWordLE(0, 10), 0x0001);
    EXPECT_EQ(w.state.image.getWordLE(0, 8), 0x0375);
    EXPECT_EQ(w.cell(0, 5), "D023N");
}

// Enter in the name box stores the name, as in the other columns, and the grid keeps the
// keyboard: the focus does not fall through to the buttons.
TEST(ChannelWindow, EnterInTheNameColumnCommitsAndStaysInTheGrid) {
    EditorWindow w;
    w.keyboardAt(0, 15);
    w.type("ab");
    ASSERT_TRUE(w.textBox()->isVisible());
    QTest::keyClick(w.textBox(), Qt::Key_Return);
    EXPECT_FALSE(w.textBox()->isVisible());
    // Column 15 is the last column, so Enter leaves the cursor there and gives the keyboard back
    // to the grid instead of opening another cell.
    EXPECT_EQ(w.focus(), w.grid());
    EXPECT_EQ(w.grid()->currentRow(), 0);
    EXPECT_EQ(w.grid()->currentColumn(), 15);
    EXPECT_EQ(w.cell(0, 15), "AB");
    // Channel 0's name is kept in block 256, one block past the channel blocks per row. It is
    // stored in capitals, and 0xFF fills the rest of the block.
    EXPECT_EQ(w.state.image.get(256, 0), 'A');
    EXPECT_EQ(w.state.image.get(256, 1), 'B');
    EXPECT_EQ(w.state.image.get(256, 2), 0xFF);
}

// A user edits the grid with the keyboard alone: the arrows move, typing, F2 or Enter open the
// cell, Enter commits, Escape drops an edit, Tab commits and moves on to the buttons.
TEST(ChannelWindow, TheGridIsEditedWithTheKeyboardAlone) {
    EditorWindow w;
    w.keyboardAt(0, 0);
    // From cell (0, 0), one Down and two Rights reach row 1 in the receive frequency column.
    w.keys(w.grid(), {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right});
    EXPECT_EQ(w.grid()->currentRow(), 1);
    EXPECT_EQ(w.grid()->currentColumn(), 2);
    // Typing opens the receive frequency; Enter commits it and opens the next cell.
    w.type("145.5");
    QTest::keyClick(w.textBox(), Qt::Key_Return);
    EXPECT_EQ(w.cell(1, 2), "145.50000");
    // 145.5 becomes 14550000, stored as 00 00 55 14, so byte 2 is 0x55.
    EXPECT_EQ(w.state.image.get(1, 2), 0x55);
    ASSERT_TRUE(w.textBox()->isVisible());
    EXPECT_EQ(w.focus(), w.textBox());
    // Escape drops what was typed; the grid has the keyboard again.
    w.type("150");
    QTest::keyClick(w.textBox(), Qt::Key_Escape);
    EXPECT_FALSE(w.textBox()->isVisible());
    EXPECT_EQ(w.focus(), w.grid());
    // The transmit cell keeps the value copied from the receive frequency, not the "150" that
    // Escape dropped.
    EXPECT_EQ(w.cell(1, 3), "145.50000");
    // A setting: Enter opens its list, F4 its drop-down, where the arrows and Enter pick.
    w.keys(w.grid(), {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
    ASSERT_TRUE(w.list()->isVisible());
    EXPECT_EQ(w.focus(), w.list());
    QTest::keyClick(w.list(), Qt::Key_F4);
    QTest::keyClick(w.list()->view(), Qt::Key_Down);
    QTest::keyClick(w.list()->view(), Qt::Key_Return);
    // Only the two low bits of byte 14 are checked, and the pick sets them to 01.
    EXPECT_EQ(w.state.image.get(1, 14) & 0x03, 0x01);
    // Tab commits the open cell and moves on, out of the grid.
    QTest::keyClick(w.list(), Qt::Key_Tab);
    EXPECT_FALSE(w.list()->isVisible());
    EXPECT_EQ(w.cell(1, 6), "LOW");
    // Tab leaves the grid for the first button. Backtab returns to the grid without opening an
    // editor.
    EXPECT_EQ(w.focus(), w.child<QPushButton>("Command_read"));
    QTest::keyClick(w.focus(), Qt::Key_Backtab);
    EXPECT_EQ(w.focus(), w.grid());
    // F2 opens the name; Tab stores it as leaving the cell does.
    w.keys(w.grid(), {Qt::Key_End});
    EXPECT_EQ(w.grid()->currentColumn(), 15);
    QTest::keyClick(w.grid(), Qt::Key_F2);
    w.type("cd");
    QTest::keyClick(w.textBox(), Qt::Key_Tab);
    EXPECT_EQ(w.cell(1, 15), "CD");
    // Block 257 holds channel 1's name, following the pattern of 256 plus the row.
    EXPECT_EQ(w.state.image.get(257, 0), 'C');
    EXPECT_EQ(w.focus(), w.child<QPushButton>("Command_read"));
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(ChannelWindow, AScrollHidesTheTextBoxAndAnEditTouchesOnlyItsRow) {
    EditorWindow w;
    w.click(0, 15);
    ASSERT_TRUE(w.textBox()->isVisible());
    QTest::keyClicks(w.textBox(), "abc");
    // Scrolling moves the cell out from under the editor, so the text box hides. What was typed is
    // kept, and it is committed when the current cell changes.
    w.grid()->verticalScrollBar()->setValue(5);
    EXPECT_FALSE(w.textBox()->isVisible());
    // Leaving the cell still commits what was typed.
    w.grid()->setCurrentCell(10, 3);
    EXPECT_EQ(w.cell(0, 15), "ABC");
    EXPECT_EQ(w.state.image.get(256, 0), 0x41);
}

TEST(ChannelWindow, ArrowKeysMoveThroughCellsWithoutChangingThem) {
    EditorWindow w;
    const RadioImage before = w.state.image;
    w.click(1, 0);
    // Fifteen Rights go from column 0 to column 15, and one Down reaches row 2. Moving through
    // cells without typing commits nothing, so the image stays unchanged.
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(w.grid(), Qt::Key_Right);
    QTest::keyClick(w.grid(), Qt::Key_Down);
    EXPECT_EQ(w.grid()->currentRow(), 2);
    EXPECT_EQ(w.grid()->currentColumn(), 15);
    EXPECT_EQ(w.state.image, before);
    EXPECT_EQ(w.cell(1, 1), "VHF/UHF ");
    EXPECT_EQ(w.cell(1, 2), "136.10000");
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(ChannelWindow, ActivationShowsWhatChangedInTheImage) {
    EditorWindow w;
    w.click(0, 2);
    ASSERT_TRUE(w.textBox()->isVisible());
    // Nothing changed: an activation keeps the open editor.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w.window, &activate);
    // An activation with no change in the image leaves the open text box and its text in place.
    EXPECT_TRUE(w.textBox()->isVisible());

    // A file load or another window changed the image: the grid shows it.
    w.state.image.setBlock(20, w.state.image.block(1));
    w.state.image.setBlock(3, w.state.image.block(200));  // empties channel 3
    QCoreApplication::sendEvent(w.window, &activate);
    // Row 20 now shows a copy of row 1, and row 3 shows empty. The editor that was open closes,
    // because the grid was rebuilt.
    EXPECT_EQ(w.cell(20, 2), "136.10000");
    EXPECT_EQ(w.cell(3, 2), "");
    EXPECT_FALSE(w.textBox()->isVisible());
}

TEST(ChannelWindow, ButtonsAreRefusedWhileTheEditorExchangesWithTheRadio) {
    EditorWindow w;
    // Six name bytes go into channel 5's record in the radio's memory, at address 0x1000 + 16 * 5
    // with one 16-byte record per channel. The read below brings them into the grid.
    const std::uint8_t name[] = {0x11, 0x12, 0x01, 0x02, 0xFB, 0xFF};
    for (int j = 0; j < 6; ++j)
        w.radio.setMemory(0x1000 + 16 * 5 + j, name[j]);
    w.press("Command_read");
    EXPECT_TRUE(w.child<QProgressBar>("ProgressBar1")->isVisible());
    EXPECT_EQ(w.child<QLabel>("Label_tr_count")->text(), "正在与对讲机联络 ！");
    // After 300 ms the read is still running, so each press below lands during the exchange.
    w.clock.advanceMs(300);
    ASSERT_TRUE(w.window->exchange().busy());

    // Read, Write, Open and Save each add the same busy message. Clear and Close add their own
    // messages, and closing the frame adds one more, so there are seven messages in this order.
    for (const char* b : {"Command_read", "Command_write", "Command_open", "Command_save",
                          "Command_Clear", "Command_close"}) {
        w.press(b);
    }
    w.frame->close();
    // The frame stays visible, which shows that its close was refused during the exchange.
    EXPECT_TRUE(w.frame->isVisible());
    const std::string busy = "正在与对讲机进行读写操作 ！";
    EXPECT_EQ(w.messages(),
              (std::vector<std::string>{
                  busy, busy, busy, busy, "正在进行读写操作,请勿进行清除操作 ！,",
                  "正在进行读写操作,请勿关窗口 ！,", "正在进行读写操作,请勿关窗口 ！,"}));
    // Open was refused, so no file dialog was created.
    EXPECT_EQ(w.dialogs.current(FileDialogKind::OpenImage), nullptr);

    w.state.language = Language::English;
    w.press("Command_close");
    w.frame->close();
    // The language is read at each press. The close button and the frame's close give texts that
    // differ by the space before the comma.
    EXPECT_EQ(w.messages()[7], "Read-write operating，don't close the window. ,");
    EXPECT_EQ(w.messages()[8], "Read-write operating，don't close the window.,");

    // Default is not refused.
    w.state.image.fillBlock(0, 0xFF);
    w.press("Command_def");
    // Default is carried out during the exchange and rewrites channel 0. The read that completes
    // below then replaces it with the radio's data.
    EXPECT_EQ(w.cell(0, 2), "155.02500");

    w.prompt.messages.clear();
    w.run();
    EXPECT_EQ(w.messages(),
              std::vector<std::string>{"Complete reading data from the transceiver."});
    EXPECT_EQ(w.child<QLabel>("Label_tr_count")->text(), "Read Channel Data is Ok ！");
    // Block 0 equals the radio's after the read, so the Default carried out during the exchange
    // did not survive.
    EXPECT_EQ(w.state.image.block(0), w.radio.image().block(0));
    // The names are shown once in the radio's character set; the next refresh decodes them
    // with the grid's rule.
    EXPECT_EQ(w.cell(5, 15), "AB12+");
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w.window, &activate);
    EXPECT_EQ(w.cell(5, 15), "");
}

TEST(ChannelWindow, WriteClearDefaultOpenSaveAndClose) {
    EditorWindow w;
    // The radio starts from an empty image, so after the write every block compared must have come
    // from the editor.
    w.radio.loadImage(RadioImage());
    // Clear asks for no confirmation. Channel 0 becomes the block of a default-constructed image
    // and its cell shows empty.
    w.press("Command_Clear");
    EXPECT_TRUE(w.prompt.messages.empty());
    EXPECT_EQ(w.cell(0, 2), "");
    EXPECT_EQ(w.state.image.block(0), RadioImage().block(0));
    w.press("Command_def");
    EXPECT_EQ(w.cell(199, 2), "480.62500");

    w.press("Command_write");
    w.run();
    EXPECT_EQ(w.messages(), std::vector<std::string>{"向对讲机写入数据完毕 ！"});
    // A write sends the 200 channel blocks and the 200 name blocks from 256 on.
    for (int c = 0; c < 200; ++c) {
        EXPECT_EQ(w.radio.image().block(c), w.state.image.block(c)) << c;
        EXPECT_EQ(w.radio.image().block(256 + c), w.state.image.block(256 + c)) << c;
    }
    // Clear after an exchange has finished also hides the progress bar and empties the status
    // label.
    w.press("Command_Clear");
    EXPECT_FALSE(w.child<QProgressBar>("ProgressBar1")->isVisible());
    EXPECT_EQ(w.child<QLabel>("Label_tr_count")->text(), "");

    w.press("Command_open");
    w.press("Command_save");
    // Open and Save each show their own dialog, and both can be shown at the same time.
    ASSERT_NE(w.dialogs.current(FileDialogKind::OpenImage), nullptr);
    EXPECT_TRUE(w.dialogs.current(FileDialogKind::OpenImage)->isVisible());
    ASSERT_NE(w.dialogs.current(FileDialogKind::SaveImage), nullptr);
    EXPECT_TRUE(w.dialogs.current(FileDialogKind::SaveImage)->isVisible());

    // QPointer becomes null if closing deletes the frame, so the check accepts either a deleted or
    // a hidden frame.
    const QPointer<QMdiSubWindow> frame = w.frame;
    w.press("Command_close");
    EXPECT_TRUE(frame.isNull() || !frame->isVisible());
    const auto* open = w.dialogs.current(FileDialogKind::OpenImage);
    // Closing the window also closes or removes the open-file dialog.
    EXPECT_TRUE(open == nullptr || !open->isVisible());
    EXPECT_FALSE(w.line.held(1));
}

TEST(ChannelWindow, LinkFailuresAreReported) {
    EditorWindow portless;
    // A port number that fails to open gives the port message and starts no exchange.
    portless.state.portNumber = 9;
    portless.press("Command_read");
    const PromptMessage portError{PromptIcon::Warning, "操作提示",
                                  "通讯端口打开错误，请正确设置通讯端口 ！"};
    EXPECT_EQ(portless.prompt.messages, std::vector<PromptMessage>{portError});
    EXPECT_FALSE(portless.window->exchange().busy());

    EditorWindow silent(Language::Chinese, {.silent = true});
    silent.press("Command_write");
    // The silent radio never answers. The write ends with a single failure message, and linkFault
    // fires exactly once.
    silent.run();
    EXPECT_EQ(silent.messages(), std::vector<std::string>{"与对讲机联络失败 ！"});
    EXPECT_EQ(silent.faults, 1);
}

// The row menu and its shortcuts: rows chosen on the number column, copied and pasted through
// the clipboard, moved, filled; each operation one undo step, the keyboard on the grid after
// each.
TEST(ChannelWindow, RowOperationsFromTheMenuAndTheKeyboard) {
    EditorWindow w;
    w.state.noteEdit({});  // the run starts here
    QTableWidget* grid = w.grid();
    auto* menu = w.child<QMenu>("Menu_Rows");
    const QPoint at = grid->visualRect(grid->model()->index(0, 0)).center();
    QContextMenuEvent context(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    // The context menu is opened with an event carrying both the viewport position and the global
    // position of cell (0, 0).
    QCoreApplication::sendEvent(grid->viewport(), &context);
    EXPECT_TRUE(menu->isVisible());
    // Every entry other than a separator shows its shortcut in the menu, which is what gives the
    // entry texts below.
    for (const QAction* action : menu->actions())
        EXPECT_TRUE(action->isSeparator() || action->isShortcutVisibleInContextMenu());
    const std::vector<std::string> entries = tarvo::test::menuEntries(menu);
    EXPECT_EQ(entries, (std::vector<std::string>{
                           "复制 Ctrl+C", "剪切 Ctrl+X", "粘贴 Ctrl+V", "插入空行 Ctrl+I",
                           "删除行 Ctrl+Del", "上移 Alt+Up", "下移 Alt+Down", "向下填充 Ctrl+D"}));
    menu->close();

    w.keyboardAt(0, 0);
    // Clicks in column 0, the number column, select whole rows. Shift extends the selection from
    // the previous click.
    const auto clickRow = [&](int row, Qt::KeyboardModifiers modifiers = {}) {
        tarvo::test::clickCell(grid, row, 0, modifiers);
    };
    // gridShortcut delivers the key combination to the grid, where the row shortcuts act.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        tarvo::test::gridShortcut(grid, key, modifiers);
    };
    const auto steps = [&] { return w.state.history.undoSteps(); };
    const auto undoName = [&] { return w.state.history.undoName()->en; };

    // Channels 1..2 copied, pasted onto 50..51: names travel with them.
    w.state.image.setBlock(nameBlock(2), {'N', '2', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // Changes made directly to state.image only show after a refresh, so the grid shows N2 before
    // it is copied.
    w.window->refreshGrid();
    w.state.history.reset(w.state.snapshot());  // the test's own setting up is no step
    clickRow(1);
    clickRow(2, Qt::ShiftModifier);
    EXPECT_EQ(w.focus(), grid);
    press(Qt::Key_C, Qt::ControlModifier);
    // The clipboard holds exactly what copyRows makes of rows 1 and 2. Copying changes nothing and
    // adds no undo step.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), copyRows(w.state.image, 1, 2));
    EXPECT_EQ(steps(), 0u);
    clickRow(50);
    // Pasting onto row 50 overwrites rows 50 and 51 as one step, name blocks included, and leaves
    // the pasted cells selected.
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(undoName(), "paste 2 rows");
    EXPECT_EQ(w.cell(50, kColRxFreq), "136.10000");
    EXPECT_EQ(w.cell(51, kColRxFreq), "173.95000");
    EXPECT_EQ(w.cell(51, kColName), "N2");
    EXPECT_TRUE(grid->item(51, kColName)->isSelected());

    // The pasted rows move down one, then back up from the menu.
    press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(steps(), 2u);
    EXPECT_EQ(undoName(), "move 2 rows down");
    // Alt+Down moves the selection down by one, which leaves row 50 empty and puts N2 on row 52.
    EXPECT_EQ(w.cell(50, kColRxFreq), "");
    EXPECT_EQ(w.cell(52, kColName), "N2");
    // The menu's action, found by object name, does the same as Alt+Up and hands the keyboard back
    // to the grid.
    w.window->findChild<QAction*>("Row_MoveUp")->trigger();
    EXPECT_EQ(steps(), 3u);
    EXPECT_EQ(w.cell(51, kColName), "N2");
    EXPECT_EQ(w.focus(), grid);

    // Fill down the receive tone of channel 3 over channels 3..5: chosen with Shift+click in
    // the tone column.
    w.click(3, kColRxTone);
    // A Shift+click in the tone column selects rows 3 to 5 there. Ctrl+D copies row 3's tone into
    // rows 4 and 5, and the step's name counts all three rows.
    tarvo::test::clickCell(grid, 5, kColRxTone, Qt::ShiftModifier);
    EXPECT_EQ(w.focus(), grid);
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(steps(), 4u);
    EXPECT_EQ(undoName(), "fill 3 rows");
    EXPECT_EQ(w.cell(4, kColRxTone), "203.5");
    EXPECT_EQ(w.cell(5, kColRxTone), "203.5");

    // Insert with channel 199 in use: the message, no step; Delete, Cut: one step each.
    clickRow(10);
    // Inserting a blank row would push channel 199 off the end. Because it is in use, the insert
    // is refused with a message and no step is recorded.
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(
        w.messages(),
        (std::vector<std::string>{"最后一个信道 199 已有数据，不能插入空行 ！\n未作任何更改。"}));
    EXPECT_EQ(steps(), 4u);
    clickRow(0);
    // Deleting row 0 moves the rows below up by one, so row 0 now shows what was row 1's
    // frequency.
    press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(steps(), 5u);
    EXPECT_EQ(w.cell(0, kColRxFreq), "136.10000");
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(steps(), 6u);
    EXPECT_EQ(undoName(), "cut 1 row");
    // Cutting puts the row on the clipboard separated by tabs: the row number, the band without
    // the trailing space the cell shows, then the frequency.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString().substr(0, 12), "0\tVHF/UHF\t13");
}

}  // namespace
}  // namespace tarvo::channels
