/*
 * Widget tests of the options editor window, run through OptionsEditor, which hosts an
 * OptionsWindow over a RadioImage with a virtual radio and records prompts, label texts and file
 * dialogs. Tests act as the user would: choose emits activated, type sends key clicks, and leave
 * sends a focus-out event. They then check the image bytes, the shown texts and the messages. Read
 * and write tests run the simulated clock until idle and compare the addresses the virtual radio
 * saw, and many tests compare with factoryImage to show that a step wrote nothing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "editors/factory_image.h"
#include "editors/options/options_window.h"
#include "link/identity.h"
#include "link/virtual_radio.h"
#include "radio_editor_host.h"
#include "radio_fixture.h"
#include "ui/qt_text.h"
#include "widget_test.h"

namespace tarvo::options {
namespace {

using Block = RadioImage::Block;
using files::FileDialogKind;
using Kind = link::VirtualRadio::Event::Kind;

// The options editor over `image` (the factory image unless given), with the start-up limits,
// in a main window of 1480 x 1160 unless given, with a virtual radio on COM1.
struct OptionsEditor : tarvo::test::RadioEditorHost<OptionsWindow> {
    explicit OptionsEditor(Language language = Language::Chinese, link::RadioFaults faults = {},
                           const RadioImage& image = factoryImage(), QSize size = {1480, 1160})
        : RadioEditorHost(faults) {
        // The language goes into the state before open() so the window is built with its captions;
        // labels seen from then on are collected in `labels` for the read and write tests.
        state.language = language;
        applyStartupState(state);
        open(image, size);
        recordLabels();
    }

    QComboBox* list(const char* name) const { return child<QComboBox>(name); }
    QLineEdit* text(const char* name) const { return child<QLineEdit>(name); }
    QString shown(const char* name) const { return list(name)->currentText(); }
    // The user chooses entry `index` of a list.
    void choose(const char* name, int index) const {
        // setCurrentIndex alone counts as a programmatic selection and stores nothing, as checked
        // below; emitting activated is what makes it a user's choice.
        QComboBox* l = list(name);
        l->setCurrentIndex(index);
        emit l->activated(index);
    }
    // The user types into a text box (at its end) and leaves it.
    void type(const char* name, const char* typed) const {
        QLineEdit* t = text(name);
        // Focus and cursor at the end so the key clicks append, each going through the field's own
        // key filtering.
        t->setFocus();
        t->end(false);
        QTest::keyClicks(t, QString::fromUtf8(typed));
    }
    void leave(const char* name) const {
        // The focus-out event is sent straight to the box, so its leave check runs without focus
        // moving to another control.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(text(name), &out);
    }
    void retype(const char* name, const char* typed) const {
        text(name)->clear();
        type(name, typed);
        leave(name);
    }
    void activate() const { tarvo::test::activate(window); }
    // Fails the test if the clock does not go idle within its limit of 600'000, that is if an
    // exchange never finishes.
    void run() { ASSERT_TRUE(clock.runUntilIdle(600'000)); }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : prompt.messages)
            texts.push_back(m.title + "|" + m.text);
        return texts;
    }
    QString label() const { return child<QLabel>("Label_tr_count")->text(); }
    QProgressBar* bar() const { return child<QProgressBar>("ProgressBar1"); }
};

TEST(OptionsWindow, OpeningShowsTheFactoryImageAndChangesNoByte) {
    struct Case {
        Language language;
        const char* title;
        std::vector<const char*> buttons;
        const char* frameA;
        const char* tdr;
        const char* offsetCaption;
    };
    const Case cases[] = {
        {Language::Chinese,
         "可选参数编辑",
         {"读 取", "写  入", "默 认", "保  存", "打  开", "关  闭"},
         "Ａ段频率模式",
         "开启",
         "频差频率"},
        {Language::English,
         "Optional Features",
         {"Read", "Write", "Default", "Save", "Open", "Close"},
         "A Band Frequency Mode",
         "ON",
         "Offset"},
    };
    const char* names[] = {"Command_read", "Command_write", "Command_def",
                           "Command_Save", "Command_Open",  "Command_close"};
    for (const Case& c : cases) {
        OptionsEditor w(c.language);
        EXPECT_EQ(w.state.image, factoryImage());
        EXPECT_EQ(w.window->objectName(), "frm_option");
        EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(c.title));
        // The editor's frame is 1000 x 1000 regardless of the larger main window.
        EXPECT_EQ(w.frame->size(), QSize(1000, 1000));
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(w.child<QPushButton>(names[i])->text(), QString::fromUtf8(c.buttons[i]));
        EXPECT_EQ(w.child<QGroupBox>("Frame_A")->title(), QString::fromUtf8(c.frameA));
        EXPECT_EQ(w.child<QLabel>("Label_Offset_B")->text(), QString::fromUtf8(c.offsetCaption));
        EXPECT_EQ(w.shown("Combo_Tdr"), QString::fromUtf8(c.tdr));
        EXPECT_EQ(w.shown("Combo_tot"), "90");
        EXPECT_EQ(w.shown("Combo_Pri_Ch"), "CH-000");
        EXPECT_EQ(w.shown("Combo_Emc_Ch"), "CH-199");
        EXPECT_EQ(w.shown("Combo_ANI_L"), "3");
        EXPECT_EQ(w.shown("Combo_REP_S"), "1000Hz");
        // Checked by index rather than by text.
        EXPECT_EQ(w.list("Combo_wt_led")->currentIndex(), 3);
        EXPECT_EQ(w.text("Text_Freq_a")->text(), "136.02500");
        EXPECT_EQ(w.shown("Combo_Band_A"), "VHF");
        // The range shows the start-up limits 130 and 179, the upper one extended to 179.9950.
        EXPECT_EQ(w.text("Text_Range_A")->text(), "130 - 179.9950");
        EXPECT_EQ(w.shown("Combo_Offset_A"), "10.650MHZ");
        EXPECT_EQ(w.text("Text_Freq_b")->text(), "470.62500");
        EXPECT_EQ(w.shown("Combo_Band_B"), "UHF");
        EXPECT_EQ(w.shown("Combo_offset_b"), "01.600MHZ");
        EXPECT_EQ(w.shown("Combo_S_info_b"), "15");
        // 261 tone codes, 2000 offsets and 200 channels, filled before the first choice.
        EXPECT_EQ(w.list("Combo_r_ctdcs_a")->count(), 261);
        EXPECT_EQ(w.list("Combo_offset_b")->count(), 2000);
        EXPECT_EQ(w.list("Combo_Pri_Ch")->count(), 200);
        EXPECT_EQ(w.list("Combo_t_ctdcs_b")->currentIndex(), 0);
        EXPECT_EQ(w.text("Text_PON_MSG_U")->text(), "WELCOM");
        EXPECT_EQ(w.text("Text_PON_MSG_D")->text(), "KR4470");
        EXPECT_EQ(w.text("Text_ANI")->text(), "8D8D8");
        EXPECT_EQ(w.text("Text_PttId_Begin")->text(), "12345");
        EXPECT_EQ(w.text("Text_PttId_End")->text(), "98765");
        // The progress bar stays hidden until an exchange starts.
        EXPECT_FALSE(w.bar()->isVisible());
        EXPECT_TRUE(w.prompt.messages.empty());
    }
}

TEST(OptionsWindow, EveryControlAndLabelHasItsName) {
    OptionsEditor w;
    // Each row of the list table has both its list and its caption under the names the table
    // gives.
    for (const ListSetting& s : kListSettingTable) {
        EXPECT_NE(w.window->findChild<QComboBox*>(ui::qs(s.list)), nullptr) << s.list;
        EXPECT_NE(w.window->findChild<QLabel*>(ui::qs(s.label)), nullptr) << s.label;
    }
    for (const char* name :
         {"Combo_Band_A",   "Combo_Offset_A", "Combo_r_ctdcs_a", "Combo_t_ctdcs_a",
          "Combo_S_info_a", "Combo_Spmute_a", "Combo_Optsig_a",  "Combo_Scr_a",
          "Combo_wn_a",     "Combo_txp_a",    "Combo_sft_d_a",   "Combo_step_a",
          "Combo_Band_B",   "Combo_offset_b", "Combo_r_ctdcs_b", "Combo_t_ctdcs_b",
          "Combo_S_info_b", "Combo_Spmute_b", "Combo_OptSig_b",  "Combo_Scr_b",
          "Combo_wn_b",     "Combo_txp_b",    "Combo_sft_d_b",   "Combo_step_b"})
        EXPECT_NE(w.window->findChild<QComboBox*>(name), nullptr) << name;
    for (const char* name :
         {"Label_Freq_a",     "Label_Band_A",    "Label_Range_A",    "Label_Offset_A",
          "Label_r_ctdcs_a",  "Label_t_ctdcs_a", "Label_S_info_a",   "Label_Spmute_a",
          "Label_Optsig_a",   "Label_scr_a",     "Label_wn_a",       "Label_Txp_a",
          "Label_sft_d_a",    "Label_step_a",    "Label_Freq_b",     "Label_Band_B",
          "Label_Range_B",    "Label_Offset_B",  "Label_r_ctdcs_b",  "Label_t_ctdcs_b",
          "Label_S_info_b",   "Label_Spmute_b",  "Label_OptSig_b",   "Label_Scr_b",
          "Label_wn_b",       "Label_txp_b",     "Label_sft_d_b",    "Label_step_b",
          "Label_Ponmsg_Txt", "Label_ANI",       "Label_Send_Begin", "Label_Send_End"})
        EXPECT_NE(w.window->findChild<QLabel*>(name), nullptr) << name;
    for (const char* name :
         {"Text_Freq_a", "Text_Range_A", "Text_Freq_b", "Text_Range_B", "Text_PON_MSG_U",
          "Text_PON_MSG_D", "Text_ANI", "Text_PttId_Begin", "Text_PttId_End"})
        EXPECT_NE(w.window->findChild<QLineEdit*>(name), nullptr) << name;
    // A screen reader names every list and text box by the caption beside it.
    for (const QWidget* control : w.window->findChildren<QWidget*>()) {
        // Only lists and text boxes must carry an accessible name.
        if (qobject_cast<const QComboBox*>(control) || qobject_cast<const QLineEdit*>(control)) {
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << control->objectName().toStdString();
        }
    }
    // With the default Chinese window, the names are the Chinese captions.
    EXPECT_EQ(w.list("Combo_Emc_Ch")->accessibleName(), "报警信道");
    EXPECT_EQ(w.text("Text_PttId_End")->accessibleName(), "松开发码");
}

// On a 1280 x 1024 screen, in both languages: every caption and the longest entry of every
// list have room, and no control covers another, the buttons or the window's edge.
TEST(OptionsWindow, EveryTextHasRoomAtTheDescribedSize) {
    for (const Language language : {Language::Chinese, Language::English}) {
        SCOPED_TRACE(language == Language::Chinese ? "Chinese" : "English");
        // The main window is 1280 x 1000 here instead of the default size.
        OptionsEditor w(language, {}, factoryImage(), {1280, 1000});
        std::vector<const QWidget*> controls;
        for (const QWidget* c : w.window->findChildren<QWidget*>()) {
            // Hidden widgets take no room, so they are left out of the room and overlap checks.
            if (!c->isVisible()) continue;
            if (qobject_cast<const QLabel*>(c) || qobject_cast<const QComboBox*>(c) ||
                qobject_cast<const QLineEdit*>(c) || qobject_cast<const QPushButton*>(c))
                controls.push_back(c);
        }
        // Guards against a search that found too few controls for the checks to mean anything.
        ASSERT_GT(controls.size(), 100u);
        // Places each control in the window's coordinates, so controls inside different group
        // boxes can be compared.
        const auto place = [&](const QWidget* c) {
            return QRect(c->mapTo(w.window, QPoint(0, 0)), c->size());
        };
        for (const QWidget* c : controls) {
            const QString name = c->objectName();
            if (const auto* box = qobject_cast<const QLineEdit*>(c)) {
                // A text box needs its text's width plus 8 pixels.
                EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text()) + 8)
                    << name.toStdString();
            } else {
                // A list's size hint is its longest entry (the factory sizes lists to them).
                EXPECT_GE(c->width(), c->sizeHint().width()) << name.toStdString();
            }
            EXPECT_TRUE(w.window->rect().contains(place(c))) << name.toStdString();
            for (const QWidget* other : controls) {
                // Checks every pair of visible controls in both directions; any overlap names both
                // controls.
                EXPECT_TRUE(other == c || !place(other).intersects(place(c)))
                    << name.toStdString() << " covers " << other->objectName().toStdString();
            }
        }
    }
}

// Tab goes through every control once, in reading order: the lists column by column, band A
// and band B column by column, the power-on message and the codes, the buttons. Passing over
// them changes nothing.
TEST(OptionsWindow, TabReachesEveryControlInReadingOrder) {
    // The 27 lists come first, in the order read column by column.
    std::vector<std::string> expected = {
        "Combo_Tdr",    "Combo_Bcl",    "Combo_Beep",   "Combo_Dtmfst", "Combo_ring",
        "Combo_Autolk", "Combo_Ptt_id", "Combo_Ptt_lt", "Combo_ANI_L",  "Combo_Sql_le",
        "Combo_tot",    "Combo_Toa",    "Combo_Sc_Add", "Combo_Sc_rev", "Combo_Pri_Sc",
        "Combo_Pri_Ch", "Combo_Emc_Tp", "Combo_Emc_Ch", "Combo_Abr",    "Combo_wt_led",
        "Combo_rx_led", "Combo_tx_led", "Combo_PonMsg", "Combo_MDF_A",  "Combo_MDF_B",
        "Combo_REP_S",  "Combo_REP_M",
    };
    for (const char* name :
         {"Text_Freq_a",     "Combo_Band_A",    "Text_Range_A",    "Combo_Offset_A",
          "Combo_sft_d_a",   "Combo_r_ctdcs_a", "Combo_t_ctdcs_a", "Combo_Optsig_a",
          "Combo_S_info_a",  "Combo_Spmute_a",  "Combo_Scr_a",     "Combo_wn_a",
          "Combo_txp_a",     "Combo_step_a",    "Text_Freq_b",     "Combo_Band_B",
          "Text_Range_B",    "Combo_offset_b",  "Combo_sft_d_b",   "Combo_r_ctdcs_b",
          "Combo_t_ctdcs_b", "Combo_OptSig_b",  "Combo_S_info_b",  "Combo_Spmute_b",
          "Combo_Scr_b",     "Combo_wn_b",      "Combo_txp_b",     "Combo_step_b"})
        expected.emplace_back(name);
    for (const char* name : {"Text_PON_MSG_U", "Text_PON_MSG_D", "Text_PttId_Begin",
                             "Text_PttId_End", "Text_ANI", "Command_read", "Command_write",
                             "Command_def", "Command_Save", "Command_Open", "Command_close"})
        expected.emplace_back(name);

    OptionsEditor w(Language::English);
    // The main window must be active for QApplication::focusWidget to report the focused control.
    QApplication::setActiveWindow(&w.main);
    w.list("Combo_Tdr")->setFocus(Qt::TabFocusReason);
    std::vector<std::string> order;
    // Exactly one Tab per expected control: a skipped, repeated or extra stop shows as a mismatch,
    // and losing focus stops the test.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        order.push_back(focus->objectName().toStdString());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(order, expected);
    EXPECT_EQ(w.state.image, factoryImage());
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(OptionsWindow, ListsTakeNoKeysAndShowingStoresNothing) {
    OptionsEditor w;
    for (const char* name : {"Combo_Sql_le", "Combo_Pri_Ch", "Combo_Offset_A", "Combo_Band_B"}) {
        QComboBox* l = w.list(name);
        const int before = l->currentIndex();
        // Typed characters and arrow keys must leave every list's index unchanged.
        QTest::keyClicks(l, "1C");
        QTest::keyClick(l, Qt::Key_Down);
        QTest::keyClick(l, Qt::Key_Up);
        EXPECT_EQ(l->currentIndex(), before) << name;
    }
    // Programmatic selection is not a choice: nothing is stored.
    w.list("Combo_Offset_A")->setCurrentIndex(100);
    w.list("Combo_Sql_le")->setCurrentIndex(0);
    w.list("Combo_Band_A")->setCurrentIndex(1);
    EXPECT_EQ(w.state.image, factoryImage());
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(OptionsWindow, ChoicesStoreIntoTheImage) {
    OptionsEditor w;
    RadioImage expected = factoryImage();
    w.choose("Combo_Pri_Ch", 42);
    // Position 42 goes to block 225 byte 2 as the raw index.
    expected.set(225, 2, 42);
    w.choose("Combo_tot", 39);
    expected.set(224, 5, 39);
    w.choose("Combo_offset_b", 100);
    // Entry 100 of the offset list takes bytes 8 to 13 of block 242, with byte 10 set to 5 and the
    // other five bytes 0.
    for (int b = 8; b <= 13; ++b)
        expected.set(242, b, b == 10 ? 5 : 0);
    w.choose("Combo_r_ctdcs_a", 1);
    // Receive code entry 1 is stored in two bytes, 0x9E then 0x02.
    expected.set(241, 0, 0x9E);
    expected.set(241, 1, 0x02);
    w.choose("Combo_t_ctdcs_b", 260);
    // The last transmit code, 260 of 261, changes only byte 2 of block 243 from the factory image.
    expected.set(243, 2, 0xD2);
    w.choose("Combo_wn_a", 1);
    expected.set(241, 8, 1);
    EXPECT_EQ(w.state.image, expected);

    // Switching band A to UHF moves the frequency to 400.02500 and the range to the start-up UHF
    // limits.
    w.choose("Combo_Band_A", 1);
    EXPECT_EQ(w.text("Text_Freq_a")->text(), "400.02500");
    EXPECT_EQ(w.text("Text_Range_A")->text(), "400 - 520.9950");
    for (int b = 0; b < 8; ++b)
        expected.set(240, b, std::array<std::uint8_t, 8>{4, 0, 0, 0, 2, 5, 0, 0}[b]);
    EXPECT_EQ(w.state.image, expected);
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(OptionsWindow, FrequencyFieldTyping) {
    OptionsEditor w;
    QLineEdit* a = w.text("Text_Freq_a");
    a->clear();
    // The leading point, the letter and the minus are dropped, leaving "145.0".
    w.type("Text_Freq_a", ".14x5-.0");
    EXPECT_EQ(a->text(), "145.0");
    w.leave("Text_Freq_a");
    // Leaving pads to five decimals and stores the digits, so byte 2 of block 240 holds the 5 of
    // 145.
    EXPECT_EQ(a->text(), "145.00000");
    EXPECT_EQ(w.state.image.get(240, 2), 5);

    // 120 is below the lower limit 130 and gives 130.02500 with a message; 180 is above 179.9950
    // and gives 178.62500 with a message; 179 is in range and is kept with no message.
    w.retype("Text_Freq_a", "120");
    EXPECT_EQ(a->text(), "130.02500");
    w.retype("Text_Freq_a", "180");
    EXPECT_EQ(a->text(), "178.62500");
    w.retype("Text_Freq_a", "179");
    EXPECT_EQ(a->text(), "179.00000");
    EXPECT_EQ(w.messages(), (std::vector<std::string>{"操作提示|当前工作频率超出范围 ！",
                                                      "操作提示|当前工作频率超出范围 ！"}));

    // Digits stop at nine characters; a tenth character empties the field with a message.
    w.prompt.messages.clear();
    a->clear();
    // Only nine characters are kept of the ten digits.
    w.type("Text_Freq_a", "1450062500");
    EXPECT_EQ(a->text(), "145006250");
    // A point as the tenth character empties the field and gives one message.
    w.type("Text_Freq_a", ".");
    EXPECT_EQ(a->text(), "");
    EXPECT_EQ(w.messages(), std::vector<std::string>{"操作提示|频率超出范围 ！"});
}

// Both groups are the same panel: each stores into its own two blocks.
TEST(OptionsWindow, EachGroupKeepsToItsOwnBlocks) {
    const struct {
        const char* frequency;
        const char* band;
        const char* range;
        const char* shift;
        const char* step;
        int block;
    } groups[] = {
        {"Text_Freq_a", "Combo_Band_A", "Text_Range_A", "Combo_sft_d_a", "Combo_step_a", 240},
        {"Text_Freq_b", "Combo_Band_B", "Text_Range_B", "Combo_sft_d_b", "Combo_step_b", 242},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.frequency);
        OptionsEditor w;
        // Entry 0 is VHF, which shows the 130 to 179 range in either group.
        w.choose(g.band, 0);
        EXPECT_EQ(w.text(g.range)->text(), "130 - 179.9950");
        w.retype(g.frequency, "145.5");
        EXPECT_EQ(w.text(g.frequency)->text(), "145.50000");
        w.choose(g.shift, 2);
        w.choose(g.step, 4);
        RadioImage expected = factoryImage();
        for (int b = 0; b < 8; ++b)
            expected.set(g.block, b, std::array<std::uint8_t, 8>{1, 4, 5, 5, 0, 0, 0, 0}[b]);
        // Shift entry 2 goes to byte 10 and step entry 4 to byte 11 of the group's second block.
        expected.set(g.block + 1, 10, 2);
        expected.set(g.block + 1, 11, 4);
        EXPECT_EQ(w.state.image, expected);
        EXPECT_TRUE(w.prompt.messages.empty());
    }
}

// A leave check's message gives the activation back to the window while the check runs; the
// window neither checks again nor shows the image over the typed text.
TEST(OptionsWindow, ALeaveCheckWhoseMessageReactivatesTheWindowRunsOnce) {
    OptionsEditor w;
    int activations = 0;
    // Runs while each message is shown, reactivating the window and sending the same focus-out
    // events again.
    w.prompt.whileShown = [&] {
        ++activations;
        w.activate();
        w.leave("Text_Freq_a");
        w.leave("Text_ANI");
    };
    // 190 is above the range and is corrected to 178.62500; reactivation must not overwrite that
    // correction from the image.
    w.retype("Text_Freq_a", "190");
    EXPECT_EQ(w.text("Text_Freq_a")->text(), "178.62500");
    // Two digits are too short for the code, so the text stays, a message is given and byte 2 of
    // block 237 keeps 0xFF.
    w.retype("Text_ANI", "12");
    EXPECT_EQ(w.text("Text_ANI")->text(), "12");
    // Each leave check ran once: the nested focus-outs raised no further messages.
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(w.messages(), (std::vector<std::string>{"操作提示|当前工作频率超出范围 ！",
                                                      "操作提示|身份码长度为 3 - 5 位 ！"}));
    EXPECT_EQ(w.state.image.block(237)[2], 0xFF);
}

TEST(OptionsWindow, MessageLinesAndCodes) {
    RadioImage image = factoryImage();
    // Block 236 holds two lines of six characters, bytes 0 to 5 and 6 to 11; trailing spaces are
    // dropped when shown.
    image.setBlock(
        236, {'H', 'I', ' ', 'Y', 'O', 'U', ' ', ' ', 'A', 'B', ' ', ' ', 0xFF, 0xFF, 0xFF, 0xFF});
    OptionsEditor w(Language::English, {}, image);
    EXPECT_EQ(w.text("Text_PON_MSG_U")->text(), "HI YOU");
    EXPECT_EQ(w.state.image, image);

    w.text("Text_PON_MSG_D")->clear();
    // Typing stores at once: byte 6 of block 236 becomes a space and byte 7 'A'.
    w.type("Text_PON_MSG_D", "abc");
    EXPECT_EQ(w.state.image.block(236)[6], 0x20);
    EXPECT_EQ(w.state.image.block(236)[7], 'A');
    // At seven characters the box takes no more keys, not even Backspace.
    w.type("Text_PON_MSG_D", "defgh");  // the seventh character blocks every key
    EXPECT_EQ(w.text("Text_PON_MSG_D")->text(), "abcdefg");
    QTest::keyClick(w.text("Text_PON_MSG_D"), Qt::Key_Backspace);
    EXPECT_EQ(w.text("Text_PON_MSG_D")->text(), "abcdefg");
    w.leave("Text_PON_MSG_D");
    // Leaving keeps six characters and shows them in capitals.
    EXPECT_EQ(w.text("Text_PON_MSG_D")->text(), "ABCDEF");

    w.text("Text_ANI")->clear();
    w.type("Text_ANI", "A12");
    w.leave("Text_ANI");
    // The code "A12" leaves 13 in byte 0 of block 237.
    EXPECT_EQ(w.state.image.block(237)[0], 13);
    w.text("Text_PttId_End")->clear();
    w.type("Text_PttId_End", "12345678901234567");
    // Sixteen of the seventeen digits are kept.
    EXPECT_EQ(w.text("Text_PttId_End")->text(), "1234567890123456");
    // The whole sequence of edits gives exactly this one message.
    EXPECT_EQ(
        w.messages(),
        (std::vector<std::string>{"Operate Prompt| Available ANI ID code from 00000 to 99999. "}));
}

TEST(OptionsWindow, ActivationShowsTheImageOnlyWhenItsBlocksChanged) {
    OptionsEditor w;
    QLineEdit* a = w.text("Text_Freq_a");
    a->clear();
    w.type("Text_Freq_a", "14");
    // Blocks outside the editor's range change; activation must leave the typed "14" alone.
    w.state.image.fillBlock(244, 0x00);
    w.state.image.fillBlock(223, 0x00);
    w.activate();
    EXPECT_EQ(a->text(), "14");

    // A change in a block the editor shows makes activation redisplay the image, discarding the
    // typed text.
    w.state.image.set(224, 2, 7);
    w.activate();
    EXPECT_EQ(a->text(), "136.02500");
    EXPECT_EQ(w.shown("Combo_Sql_le"), "7");
}

TEST(OptionsWindow, AnIdentityKeepsAGroupOnUhfWhenItShowsUhf) {
    OptionsEditor w;
    w.choose("Combo_Band_A", 1);
    link::Identity id;
    id.bandALower = 136;
    id.bandAUpper = 174;
    id.bandBLower = 400;
    id.bandBUpper = 480;
    // The identity's limits reach group A on UHF as its B pair, 400 to 480.
    link::publishIdentity(w.state, id);
    EXPECT_EQ(w.text("Text_Range_A")->text(), "400 - 480.9950");
    // 450 is inside the new limits, so it is kept with no message and the band does not change.
    w.retype("Text_Freq_a", "450");
    EXPECT_EQ(w.text("Text_Freq_a")->text(), "450.00000");
    EXPECT_EQ(w.shown("Combo_Band_A"), "UHF");
    EXPECT_TRUE(w.prompt.messages.empty());
}

// The radio's options: the factory values with other settings, frequencies and codes, and a
// pattern past block 243.
RadioImage radioOptions() {
    RadioImage image = factoryImage();
    image.set(224, 2, 3);
    image.set(225, 2, 42);
    // 145.50000 one digit per byte, with byte 10 set to 5.
    image.setBlock(240, {1, 4, 5, 5, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0});
    image.setBlock(241, {0x9E, 0x02, 0x01, 0x00, 3, 1, 2, 1, 1, 1, 2, 4, 0, 0, 0, 0});
    image.setBlock(
        236, {' ', 'H', 'A', 'M', ' ', ' ', 'K', 'R', '4', '4', '7', '0', 0xFF, 0xFF, 0xFF, 0xFF});
    image.setBlock(237, {1, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                         0xFF, 0xFF});
    // Each block from 244 to 255 is filled with its own number, so a read that copied one of them
    // would show in the image.
    for (int b = 244; b <= 255; ++b)
        image.fillBlock(b, static_cast<std::uint8_t>(b));
    return image;
}

TEST(OptionsWindow, ReadKeepsBlocks224To243) {
    OptionsEditor w;
    w.radio.loadImage(radioOptions());
    RadioImage expected = w.state.image;
    // Only blocks 224 to 243 are expected to come from the radio.
    for (int b = 224; b <= 243; ++b)
        expected.setBlock(b, radioOptions().block(b));
    w.press("Command_read");
    EXPECT_EQ(w.label(), "正在与对讲机联络 ！");
    EXPECT_TRUE(w.bar()->isVisible());
    w.run();
    std::vector<int> requests;
    for (int k = 0; k < 8; ++k)
        requests.push_back(0x0E00 + 64 * k);
    EXPECT_EQ(link::test::addresses(w.radio, Kind::ReadRequest), requests);
    EXPECT_EQ(w.state.image, expected);
    EXPECT_EQ(w.messages(), std::vector<std::string>{"操作提示|从对讲机中读取数据完毕 ！"});
    EXPECT_EQ(w.labels.front(), "正在与对讲机联络 ！");
    EXPECT_EQ(w.labels[1], "正在读取 3 数据块");
    EXPECT_EQ(w.labels[w.labels.size() - 2], "正在读取 9 数据块");
    EXPECT_EQ(w.labels.back(), "可选参数读出正常 ！");
    EXPECT_EQ(w.bar()->value(), 100);
    EXPECT_EQ(w.text("Text_Freq_a")->text(), "145.50000");
    EXPECT_EQ(w.shown("Combo_Offset_A"), "05.000MHZ");
    EXPECT_EQ(w.shown("Combo_Pri_Ch"), "CH-042");
    EXPECT_EQ(w.text("Text_PON_MSG_U")->text(), "HAM");
    EXPECT_EQ(w.text("Text_ANI")->text(), "123");
    // The radio's limits, for the band each group shows.
    EXPECT_EQ(w.state.vfoLimits, (VfoLimits{{136, 174}, {400, 480}}));
}

TEST(OptionsWindow, ReadCompletesInEnglish) {
    OptionsEditor w(Language::English);
    w.press("Command_read");
    w.run();
    EXPECT_EQ(w.messages(), std::vector<std::string>{
                                "Operate Prompt|Complete reading the data from transceiver."});
    // The final label in English.
    EXPECT_EQ(w.label(), "Read optional parameters in gear. ");
}

TEST(OptionsWindow, WriteSendsBlocks224To255AsTheImageHoldsThem) {
    OptionsEditor w(Language::English);
    // Block 250 is not shown by the editor, yet the write must still send it as the image holds
    // it.
    w.state.image.fillBlock(250, 0x5A);
    w.choose("Combo_Sql_le", 2);
    w.press("Command_write");
    w.run();
    std::vector<int> frames;
    for (int k = 0; k < 32; ++k)
        frames.push_back(0x0E00 + 16 * k);
    EXPECT_EQ(link::test::addresses(w.radio, Kind::WriteFrame), frames);
    for (int b = 224; b <= 255; ++b)
        EXPECT_EQ(w.radio.image().block(b), w.state.image.block(b)) << b;
    EXPECT_EQ(w.radio.image().block(224)[2], 2);
    EXPECT_EQ(w.messages(),
              std::vector<std::string>{
                  "Operate Prompt|Complete writing optional parameters to the transceiver."});
    EXPECT_EQ(w.label(), "Complete writing optional parameters ");
    EXPECT_EQ(w.labels[1], "Writing  1  Data Block");
    EXPECT_EQ(w.labels[w.labels.size() - 2], "Writing  31  Data Block");
}

TEST(OptionsWindow, NoRadioAndNoPortLeaveTheImageAsItWas) {
    OptionsEditor portless;
    // Port 9 is refused before any exchange starts, so the exchange is not busy afterwards.
    portless.state.portNumber = 9;
    portless.press("Command_read");
    EXPECT_EQ(portless.messages(),
              std::vector<std::string>{"操作提示|通讯端口打开错误，请正确设置通讯端口 ！"});
    EXPECT_FALSE(portless.window->exchange().busy());

    // A silent radio makes four wake-up attempts, then fails with the bar at 0 and no byte
    // changed.
    OptionsEditor silent(Language::English, {.silent = true});
    const RadioImage before = silent.state.image;
    silent.press("Command_read");
    silent.run();
    EXPECT_EQ(silent.messages(),
              std::vector<std::string>{"Operate prompt|Fail connect with transceiver."});
    EXPECT_EQ(silent.label(), "Communication fault.");
    EXPECT_EQ(silent.bar()->value(), 0);
    EXPECT_EQ(silent.state.image, before);
    EXPECT_EQ(link::test::addresses(silent.radio, Kind::WakeUp).size(), 4u);
}

TEST(OptionsWindow, ButtonsAreRefusedWhileTheEditorExchanges) {
    OptionsEditor w;
    w.press("Command_read");
    // 300 ms into the read the exchange is busy.
    w.clock.advanceMs(300);
    ASSERT_TRUE(w.window->exchange().busy());
    w.state.image.set(224, 2, 0);
    const RadioImage before = w.state.image;
    for (const char* b : {"Command_read", "Command_write", "Command_def", "Command_Open",
                          "Command_Save", "Command_close"}) {
        w.press(b);
    }
    w.frame->close();
    EXPECT_TRUE(w.frame->isVisible());
    const std::string busy = "操作提示|正在与对讲机进行读写操作 ！";
    const std::string close = "操作提示|正在进行读写操作,请勿关窗口 ！,";
    // Each of the five button presses gives the busy message; the Close button and the frame's own
    // close each give the close message, and the frame stays open.
    EXPECT_EQ(w.messages(), (std::vector<std::string>{busy, busy, busy, busy, busy, close, close}));
    EXPECT_EQ(w.state.image, before);
    EXPECT_EQ(w.dialogs.current(FileDialogKind::OpenImage), nullptr);
    EXPECT_EQ(w.dialogs.current(FileDialogKind::SaveImage), nullptr);
    // The close message follows the language in effect when it is given.
    w.state.language = Language::English;
    w.frame->close();
    EXPECT_EQ(w.messages().back(), "Operate prompt|Read-write operating，don't close the window.,");
    // The exchange is run to its end before the fixture is torn down.
    w.run();
}

TEST(OptionsWindow, DefaultOpenSaveAndClose) {
    OptionsEditor w;
    w.state.image.set(224, 2, 7);  // squelch
    w.state.image.set(225, 2, 7);  // priority channel: no default
    // Raw 2 is the third entry of the ANI length list, shown as "5" after the button keeps it.
    w.state.image.set(226, 9, 2);  // ANI length: no default
    w.state.image.fillBlock(240, 0xFF);
    w.press("Command_def");
    EXPECT_EQ(w.shown("Combo_Sql_le"), "5");
    EXPECT_EQ(w.shown("Combo_Pri_Ch"), "CH-007");
    EXPECT_EQ(w.text("Text_Freq_a")->text(), "136.02500");
    EXPECT_EQ(w.shown("Combo_ANI_L"), "5");
    // Block 240, filled with 0xFF, is restored to the factory bytes.
    EXPECT_EQ(w.state.image.block(240), factoryImage().block(240));
    EXPECT_FALSE(w.bar()->isVisible());
    EXPECT_EQ(w.label(), "");

    w.press("Command_Open");
    const QPointer<QWidget> open = w.dialogs.current(FileDialogKind::OpenImage);
    // A second Open press reuses the dialog that is already open.
    w.press("Command_Open");
    EXPECT_EQ(w.dialogs.current(FileDialogKind::OpenImage), open.data());
    w.press("Command_Save");
    const QPointer<QWidget> save = w.dialogs.current(FileDialogKind::SaveImage);
    w.press("Command_Save");
    // A second Save press gives a different dialog.
    EXPECT_NE(w.dialogs.current(FileDialogKind::SaveImage), save.data());
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isVisible());

    const QPointer<QMdiSubWindow> frame = w.frame;
    // Closing hides or deletes the frame and leaves no open dialog visible.
    w.press("Command_close");
    EXPECT_TRUE(frame.isNull() || !frame->isVisible());
    const auto* stillOpen = w.dialogs.current(FileDialogKind::OpenImage);
    EXPECT_TRUE(stillOpen == nullptr || !stillOpen->isVisible());
    EXPECT_TRUE(w.prompt.messages.empty());
}

}  // namespace
}  // namespace tarvo::options
