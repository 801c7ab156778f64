/*
 * Drives the DTMF editor window through a host that opens it on an image with a virtual radio on
 * COM1, then checks its captions in both languages, its named controls, and how it shows,
 * normalises and stores blocks 656 to 687. Group-code boxes sit one per block from 656, Text_XC
 * and Text_JT at 672 and 673, the master and vice IDs at 685 and 686; block 671 holds the two
 * encode times, and block 687 holds control enable, the rights, local state and the decode lists.
 * Most tests type keys, click or press buttons, then run the test clock until the read or write
 * exchange settles.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "dtmf_blocks.h"
#include "editors/dtmf/dtmf_editing.h"
#include "editors/dtmf/dtmf_window.h"
#include "editors/factory_image.h"
#include "link/virtual_radio.h"
#include "radio_editor_host.h"
#include "widget_test.h"

namespace tarvo::signalling {
namespace {

using dtmf::blockOf;
using Kind = link::VirtualRadio::Event::Kind;

// The DTMF editor over the factory image (or `image`), with a virtual radio on COM1.
struct DtmfEditor : tarvo::test::RadioEditorHost<DtmfWindow> {
    // Defaults open the factory image in Chinese with a radio that has no faults; the language is
    // set before open, so the window opens in it.
    explicit DtmfEditor(Language language = Language::Chinese, link::RadioFaults faults = {},
                        const RadioImage& image = factoryImage())
        : RadioEditorHost(faults) {
        state.language = language;
        open(image, {1300, 775});
    }

    template <class T>
    T* child(const QString& name) const {
        // findChild searches all descendants by object name; the name is streamed so a failure
        // says which control is missing.
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    QComboBox* list(const char* name) const { return child<QComboBox>(name); }
    QCheckBox* check(const char* name) const { return child<QCheckBox>(name); }
    // A choice from the drop-down of a list.
    void choose(const char* name, int index) const {
        QComboBox* l = list(name);
        l->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so
        // it is emitted here to reach the window's handler for a choice.
        emit l->activated(index);
    }
    void leave(QWidget* w) const {
        // A focus-out event sent straight to the widget, as Tab would cause, without moving real
        // focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &out);
    }
    // Runs the test clock until nothing is pending, failing the test if the exchange has not
    // settled within the 600'000 limit.
    void run() { ASSERT_TRUE(clock.runUntilIdle(600'000)); }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : prompt.messages)
            texts.push_back(m.text);
        return texts;
    }
    QString status() const { return child<QLabel>("Label_tr_count")->text(); }
    int progress() const { return child<QProgressBar>("ProgressBar1")->value(); }
    // The region's 32 blocks as the image holds them.
    std::vector<RadioImage::Block> region(const RadioImage& image) const {
        std::vector<RadioImage::Block> blocks;
        // Blocks 656 through 687 inclusive, the region the editor reads and writes.
        for (int b = 656; b <= 687; ++b)
            blocks.push_back(image.block(b));
        return blocks;
    }
};

TEST(DtmfWindow, CaptionsAndSizeInEitherLanguage) {
    struct Caption {
        const char* name;
        const char* zh;
        const char* en;
    };
    const Caption captions[] = {
        {"Label_encode_xh", "编码码组", "Number"},
        {"Label_tx_encode", "发送编码", " Code "},
        {"Label_dtmf_ontime", "发码持续时间（MS）", "DTMF Speed (On Time)"},
        {"Label_dtmf_offtime", "发码间断时间（MS）", "DTMF Speed (Off Time)"},
        {"Label_xc", "巡 查 码", "Inspection"},
        {"Label_jt", "监 听 码", "Monitor"},
        {"Label_bj", "报 警 码", "Alarm"},
        {"Label_yy", "遥 晕 码", "Stun"},
        {"Label_yb", "遥 毙 码", "Kill"},
        {"Label_kj", "开 机 码", "Revive"},
        {"Label_Group_code", "群呼码", "Group Code"},
        {"Label_Dec_Space_Code", "码组间隔码", "Space Code"},
        {"Label_Reset_Time", "复位时间(ms)", "Reset Time(ms)"},
        {"Label_Rece_End_ProcDelay", "收码结束延迟处理时间(ms)", "Delay processing time (ms)"},
        {"Label_xcjtyyybkj_1", "巡查      监听     遥晕     遥毙      开机 ",
         "              Monitor                Kill"},
        {"Label_xcjtyyybkj_2", "", "      Inspection             Stun                 Revive "},
        {"Label_PID", "主控ID码", "Master Control ID"},
        {"Label_SID", "副控ID码", "Vice Control ID"},
    };
    const Caption frames[] = {
        {"Frame_Encode", "DTMF 编码", "DTMF Encode"},
        {"Frame_State", "本机状态", "State"},
        {"Frame_Decode", "DTMF 解码", "DTMF Decode"},
        {"Frame_Ctrl", "控制ID码及控制权限", "Control ID code and control right"},
    };
    const Caption checks[] = {
        {"Check_RX", "接收禁止", "RX Disable"},
        {"Check_TX", "发射禁止", "TX Disable"},
        {"Check_Ctrl_En", "接受主副ID控制", "Function Control by master and vice ID code"},
    };
    const Caption buttons[] = {
        {"Command_read", "读 取", "Read"},   {"Command_write", "写  入", "Write"},
        {"Command_def", "默 认", "Default"}, {"Command_save", "保  存", "Save"},
        {"Command_open", "打  开", "Open"},  {"Command_close", "关  闭", "Close"},
    };
    // A fresh editor is opened in each language and every caption is compared with that language's
    // text.
    for (Language language : {Language::Chinese, Language::English}) {
        DtmfEditor w(language);
        const auto text = [&](const Caption& c) {
            return QString::fromUtf8(language == Language::Chinese ? c.zh : c.en);
        };
        EXPECT_EQ(w.window->objectName(), "frm_dtmf");
        EXPECT_EQ(w.window->windowTitle(),
                  language == Language::Chinese ? "DTMF 编解码参数编辑" : "DTMF Encode/Decode ");
        for (const Caption& c : captions)
            EXPECT_EQ(w.child<QLabel>(c.name)->text(), text(c)) << c.name;
        for (const Caption& c : frames)
            EXPECT_EQ(w.child<QGroupBox>(c.name)->title(), text(c)) << c.name;
        for (const Caption& c : checks)
            EXPECT_EQ(w.check(c.name)->text(), text(c)) << c.name;
        for (const Caption& c : buttons)
            EXPECT_EQ(w.child<QPushButton>(c.name)->text(), text(c)) << c.name;
        EXPECT_EQ(w.frame->size(), QSize(1000, 500));
    }
}

TEST(DtmfWindow, EveryControlUnderItsNameWithItsEntries) {
    DtmfEditor w;
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(w.child<QLabel>(QString("Label_xh_%1").arg(i))->text(), QString::number(i + 1));
        // Looked up only so that a missing box fails the test.
        w.child<QLineEdit>(QString("Text_tx_Encode_%1").arg(i));
    }
    for (const char* name : {"Text_XC", "Text_JT", "Text_BJ", "Text_YY", "Text_YB", "Text_KJ",
                             "Text_MID", "Text_SID"}) {
        w.box(name);
    }
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(w.child<QCheckBox>(QString("Check_M_%1").arg(n))->text(), "");
        EXPECT_EQ(w.child<QCheckBox>(QString("Check_S_%1").arg(n))->text(), "");
    }
    const struct {
        const char* name;
        int count;
        const char* first;
        const char* last;
    } lists[] = {{"Combo_Enc_ys1", 196, "50", "2000"},
                 {"Combo_Enc_ys2", 196, "50", "2000"},
                 {"Combo_Dec_qh", 6, "*", "D"},
                 {"Combo_Dec_Space_Code", 6, "*", "D"},
                 {"Combo_Dec_Proc_Ys", 40, "100", "4000"},
                 {"Combo_Dec_Res_Time", 80, "100", "8000"}};
    for (const auto& l : lists) {
        QComboBox* combo = w.list(l.name);
        // ASSERT, so the last-entry check never reads past a list of the wrong length.
        ASSERT_EQ(combo->count(), l.count) << l.name;
        EXPECT_EQ(combo->itemText(0), l.first);
        // Only the count and both ends are checked; 196 entries from 50 to 2000 fit steps of 10,
        // as a stored index 7 showing 120 in the read test agrees.
        EXPECT_EQ(combo->itemText(l.count - 1), l.last);
    }
    // The factory region as shown.
    EXPECT_EQ(w.box("Text_tx_Encode_0")->text(), "20202");
    EXPECT_EQ(w.box("Text_tx_Encode_1")->text(), "");
    EXPECT_EQ(w.box("Text_MID")->text(), "12345");
    EXPECT_EQ(w.list("Combo_Enc_ys1")->currentText(), "80");
    EXPECT_EQ(w.list("Combo_Dec_qh")->currentText(), "*");
    EXPECT_EQ(w.list("Combo_Dec_Space_Code")->currentText(), "#");
    EXPECT_EQ(w.list("Combo_Dec_Proc_Ys")->currentText(), "500");
    EXPECT_EQ(w.list("Combo_Dec_Res_Time")->currentText(), "8000");
    EXPECT_TRUE(w.check("Check_Ctrl_En")->isChecked());
    // The factory master rights byte is 31, all five bits, and vice is 3, bits 0 and 1, so M_4 and
    // S_1 are checked and S_2 is not.
    EXPECT_TRUE(w.check("Check_M_4")->isChecked());
    EXPECT_TRUE(w.check("Check_S_1")->isChecked());
    EXPECT_FALSE(w.check("Check_S_2")->isChecked());
    EXPECT_FALSE(w.check("Check_RX")->isChecked());
    // Before any exchange the progress bar is hidden and the status empty.
    EXPECT_FALSE(w.child<QProgressBar>("ProgressBar1")->isVisible());
    EXPECT_EQ(w.status(), "");
}

// Each rights box stands under the head that names its right, in either language, and is
// named by its control ID and its right.
TEST(DtmfWindow, EachRightStandsUnderItsHead) {
    const struct {
        Language language;
        std::vector<const char*> rights;
        const char* firstName;
    } cases[] = {{Language::Chinese, {"巡查", "监听", "遥晕", "遥毙", "开机"}, "主控ID码巡查"},
                 {Language::English,
                  {"Inspection", "Monitor", "Stun", "Kill", "Revive"},
                  "Master Control ID Inspection"}};
    for (const auto& c : cases) {
        DtmfEditor w(c.language);
        const QLabel* rows[] = {w.child<QLabel>("Label_xcjtyyybkj_1"),
                                w.child<QLabel>("Label_xcjtyyybkj_2")};
        for (int n = 0; n < 5; ++n) {
            const QString right = QString::fromUtf8(c.rights[static_cast<std::size_t>(n)]);
            // The English heads spread the five words over two labels, Monitor and Kill on the
            // first, so the word is looked up in whichever label holds it; the Chinese second
            // label is empty.
            const QLabel* head = rows[0]->text().contains(right) ? rows[0] : rows[1];
            const QFontMetrics metrics = head->fontMetrics();
            // The pixel width of the text before the word is taken as the word's offset from the
            // label's left edge.
            const int before =
                metrics.horizontalAdvance(head->text().left(head->text().indexOf(right)));
            // Mapped into window coordinates so the head and the boxes compare on one axis.
            const int left = head->mapTo(w.window, QPoint(before, 0)).x();
            const int end = left + metrics.horizontalAdvance(right);
            for (const char* array : {"Check_M", "Check_S"}) {
                const auto* box = w.child<QCheckBox>(QString("%1_%2").arg(array).arg(n));
                // The centre of each box, master and vice, must fall between the start and end of
                // its right's word.
                const int middle = box->mapTo(w.window, box->rect().center()).x();
                EXPECT_GE(middle, left) << array << n;
                EXPECT_LE(middle, end) << array << n;
            }
        }
        // The accessible name joins the control-ID caption and the right, with a space only in
        // English.
        EXPECT_EQ(w.check("Check_M_0")->accessibleName(), QString::fromUtf8(c.firstName));
    }
}

TEST(DtmfWindow, OpeningNormalisesTheRegionAndShowsIt) {
    RadioImage image = factoryImage();
    // The 0xFF between digits is dropped and the later digit moves up: shown as "12", stored as
    // {1, 2}.
    image.setBlock(656, blockOf({1, 0xFF, 2}));
    // Byte 0 is 0xFF, past the 196-entry encode-time list, so it becomes 195, the last index,
    // shown as 2000; byte 1 keeps 3.
    image.setBlock(671, blockOf({0xFF, 3}));
    // Byte 0 0x80 is stored back as 1; byte 1 5 sets master rights 0 and 2; byte 3 2 sets TX
    // disable; byte 4 5 shows digit 5 though no list entry; byte 5 0xFF shows an empty space code
    // and is kept; byte 7 0xFF, past the 80-entry reset list, becomes 79, shown as 8000.
    image.setBlock(687, blockOf({0x80, 0x05, 0x00, 0x02, 5, 0xFF, 4, 0xFF}));
    DtmfEditor w(Language::Chinese, {}, image);

    EXPECT_EQ(w.box("Text_tx_Encode_0")->text(), "12");
    EXPECT_EQ(w.list("Combo_Enc_ys1")->currentText(), "2000");
    EXPECT_EQ(w.list("Combo_Dec_qh")->currentText(), "5");
    EXPECT_EQ(w.list("Combo_Dec_Space_Code")->currentText(), "");
    EXPECT_EQ(w.list("Combo_Dec_Res_Time")->currentText(), "8000");
    EXPECT_TRUE(w.check("Check_M_0")->isChecked());
    EXPECT_TRUE(w.check("Check_M_2")->isChecked());
    EXPECT_FALSE(w.check("Check_M_1")->isChecked());
    EXPECT_TRUE(w.check("Check_TX")->isChecked());
    EXPECT_FALSE(w.check("Check_RX")->isChecked());
    // Opening writes the normalised bytes back into the shared image, not only into the controls.
    EXPECT_EQ(w.state.image.block(656), blockOf({1, 2}));
    EXPECT_EQ(w.state.image.block(671), blockOf({195, 3}));
    EXPECT_EQ(w.state.image.block(687), blockOf({1, 0x05, 0x00, 0x02, 5, 0xFF, 4, 79}));
}

TEST(DtmfWindow, CodeBoxesTakeDigitsStoreAtOnceAndShowCapitalsOnLeaving) {
    DtmfEditor w;
    QLineEdit* xc = w.box("Text_XC");
    xc->setFocus();
    // The cursor goes to the end without selecting, so the typed keys follow the factory code 101.
    xc->end(false);
    // Only b is a DTMF digit; x, the space and e are refused. The box keeps the typed lower case
    // while block 672 takes the code 14 at once.
    QTest::keyClicks(xc, "bx e");
    EXPECT_EQ(xc->text(), "101b");
    EXPECT_EQ(w.state.image.block(672), blockOf({1, 10, 1, 14}));

    // Backspace is refused; Delete removes the character after the cursor.
    QTest::keyClick(xc, Qt::Key_Backspace);
    EXPECT_EQ(xc->text(), "101b");
    // Cursor home so Delete takes the leading 1; the block follows at once.
    xc->home(false);
    QTest::keyClick(xc, Qt::Key_Delete);
    EXPECT_EQ(xc->text(), "01b");
    EXPECT_EQ(w.state.image.block(672), blockOf({10, 1, 14}));

    w.leave(xc);
    // Leaving rewrites the text in capitals.
    EXPECT_EQ(xc->text(), "01B");

    // Sixteen digits at most; the 17th typed character is refused.
    QLineEdit* group = w.box("Text_tx_Encode_3");
    // Text_tx_Encode_3 is block 659; D stores as 0 in its 16th byte.
    QTest::keyClicks(group, "1234567890*#ABCD9");
    EXPECT_EQ(group->text(), "1234567890*#ABCD");
    EXPECT_EQ(w.state.image.block(659),
              blockOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}));
    // A refused key raises no message.
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(DtmfWindow, APasteKeepsTheFirstSixteenDigits) {
    DtmfEditor w;
    QLineEdit* id = w.box("Text_SID");
    // Emptied first so the paste alone fills the box.
    id->clear();
    QApplication::clipboard()->setText("12-34 567890123456789");
    // The hyphen and space are dropped before counting, leaving 19 digits of which the first 16
    // are kept; Text_SID is block 686.
    id->paste();
    EXPECT_EQ(id->text(), "1234567890123456");
    EXPECT_EQ(w.state.image.block(686), blockOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6}));
}

TEST(DtmfWindow, ControlEnableGreysTheIdsAndRightsAndKeepsThem) {
    DtmfEditor w;
    // The master and vice ID blocks, saved to show they survive the toggle.
    const RadioImage::Block master = w.state.image.block(685);
    const RadioImage::Block vice = w.state.image.block(686);
    std::vector<QWidget*> controlled = {w.box("Text_MID"), w.box("Text_SID")};
    for (int n = 0; n < 5; ++n) {
        controlled.push_back(w.child<QCheckBox>(QString("Check_M_%1").arg(n)));
        controlled.push_back(w.child<QCheckBox>(QString("Check_S_%1").arg(n)));
    }

    // Factory control is enabled, so this click turns it off and byte 0 of block 687 becomes 0.
    w.check("Check_Ctrl_En")->click();
    EXPECT_EQ(w.state.image.get(687, 0), 0);
    for (QWidget* c : controlled)
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(w.box("Text_MID")->text(), "12345");
    EXPECT_TRUE(w.check("Check_M_4")->isChecked());
    EXPECT_EQ(w.state.image.block(685), master);
    EXPECT_EQ(w.state.image.block(686), vice);
    // The rights bytes keep their factory values, master 31 and vice 3, while their boxes are
    // greyed.
    EXPECT_EQ(w.state.image.get(687, 1), 31);
    EXPECT_EQ(w.state.image.get(687, 2), 3);
    // Other controls stay usable.
    EXPECT_TRUE(w.box("Text_XC")->isEnabled());
    EXPECT_TRUE(w.check("Check_RX")->isEnabled());

    // Turning it back on stores 1 and enables every ID and right again.
    w.check("Check_Ctrl_En")->click();
    EXPECT_EQ(w.state.image.get(687, 0), 1);
    for (QWidget* c : controlled)
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
}

TEST(DtmfWindow, CheckBoxesAndListsStoreWhatTheUserChooses) {
    DtmfEditor w;
    w.check("Check_M_2")->click();  // master 31 -> 27
    w.check("Check_S_4")->click();  // vice 3 -> 19
    w.check("Check_TX")->click();   // local 0 -> 2
    // Index 195, the last entry, is stored as the byte itself in block 671 byte 1; byte 0 keeps
    // the factory 3, shown as 80.
    w.choose("Combo_Enc_ys2", 195);
    // The list runs from "*" to "D", but byte 4 stores the DTMF code of the choice, 0 for D, not
    // the list index 5.
    w.choose("Combo_Dec_qh", 5);  // "D"
    w.choose("Combo_Dec_Proc_Ys", 0);
    EXPECT_EQ(w.state.image.block(671), blockOf({3, 195}));
    // Block 687 traced: 1 control, 27 master, 19 vice, 2 local, 0 group code D, 12 space code #, 0
    // the first processing delay, 79 the last reset time.
    EXPECT_EQ(w.state.image.block(687), blockOf({1, 27, 19, 2, 0, 12, 0, 79}));
    EXPECT_EQ(w.list("Combo_Dec_qh")->currentText(), "D");

    // Keys and the wheel change no list.
    const RadioImage before = w.state.image;
    for (const char* name : {"Combo_Enc_ys1", "Combo_Dec_Space_Code", "Combo_Dec_Res_Time"}) {
        QComboBox* l = w.list(name);
        const QString shown = l->currentText();
        QTest::keyClick(l, Qt::Key_Up);
        QTest::keyClicks(l, "1A");
        // For an editable list, the keys also go into its line edit.
        if (l->lineEdit() != nullptr) QTest::keyClicks(l->lineEdit(), "1A");
        EXPECT_EQ(l->currentText(), shown) << name;
    }
    EXPECT_EQ(w.state.image, before);
}

TEST(DtmfWindow, ActivationShowsWhatChangedInTheImage) {
    DtmfEditor w;
    // Changed behind the window, as a file might; 0xFF and 0x33, both 16 or more, are not digits.
    w.state.image.setBlock(673, blockOf({0xFF, 12, 0x33, 13}));
    QEvent activate(QEvent::WindowActivate);
    // Activation makes the window read the image again, normalising the changed block as opening
    // does.
    QCoreApplication::sendEvent(w.window, &activate);
    EXPECT_EQ(w.box("Text_JT")->text(), "#A");
    EXPECT_EQ(w.state.image.block(673), blockOf({12, 13}));
}

TEST(DtmfWindow, DefaultReproducesTheFactoryRegion) {
    DtmfEditor w;
    w.box("Text_tx_Encode_5")->setFocus();
    // Adds 99 to the empty group code 6, block 661.
    QTest::keyClicks(w.box("Text_tx_Encode_5"), "99");
    w.check("Check_RX")->click();
    w.choose("Combo_Enc_ys1", 0);
    w.state.image.set(687, 12, 0x42);  // a byte the editor does not use, set by a file
    ASSERT_NE(w.state.image, factoryImage());

    // Default puts back every factory byte in the image, including byte 12 of block 687 that no
    // control shows, refreshes every control and shows no prompt.
    w.press("Command_def");
    EXPECT_EQ(w.state.image, factoryImage());
    EXPECT_EQ(w.box("Text_tx_Encode_5")->text(), "");
    EXPECT_FALSE(w.check("Check_RX")->isChecked());
    EXPECT_EQ(w.list("Combo_Enc_ys1")->currentText(), "80");
    EXPECT_TRUE(w.prompt.messages.empty());
}

TEST(DtmfWindow, ReadTakesTheRegionFromTheRadioAndShowsIt) {
    DtmfEditor w(Language::English);
    for (int a = 0; a < RadioImage::kBytes; ++a)
        w.radio.setMemory(a, static_cast<std::uint8_t>((a * 7 + a / 256) & 0xFF));
    const auto setBlock = [&](int block, const RadioImage::Block& bytes) {
        for (int k = 0; k < 16; ++k)
            w.radio.setMemory(16 * block + k, bytes[static_cast<std::size_t>(k)]);
    };
    // Block 672 holds 1 to 5, shown in Text_XC as 12345.
    setBlock(672, blockOf({1, 2, 3, 4, 5}));
    // 0x29F0 is block 671 byte 0, encode-time index 7, shown as 120; 0x29F1 is byte 1.
    w.radio.setMemory(0x29F0, 7);
    w.radio.setMemory(0x29F1, 8);
    // Every byte of block 687 is in range, so normalising leaves it, bytes 8 to 15 at 0x5A
    // included: vice byte 3 checks S_0 and S_1, and reset index 6 shows 700.
    setBlock(687, blockOf({1, 2, 3, 0, 11, 12, 5, 6}, 0x5A));
    const RadioImage before = w.state.image;
    // The region as the radio holds it, in the form the editor shows it.
    RadioImage shown = w.radio.image();
    // The expected region is the radio's own bytes after the same normalisation opening applies.
    dtmf::normaliseDtmf(shown);

    w.press("Command_read");
    // The status is set on the press, before the clock runs.
    EXPECT_EQ(w.status(), "Connecting with transceiver. ");
    w.run();

    std::vector<int> requests;
    for (const auto& e : w.radio.log()) {
        if (e.kind == Kind::ReadRequest) requests.push_back(e.address);
    }
    // Eight reads of 0x40 bytes from 0x2900, which is block 656 (0x2900 / 16), cover the 32 blocks
    // up to 687 and nothing else.
    EXPECT_EQ(requests,
              (std::vector<int>{0x2900, 0x2940, 0x2980, 0x29C0, 0x2A00, 0x2A40, 0x2A80, 0x2AC0}));
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        const bool region = b >= 656 && b <= 687;
        // Only region blocks take the radio's bytes; every other block keeps what the editor had.
        ASSERT_EQ(w.state.image.block(b), region ? shown.block(b) : before.block(b)) << b;
    }
    EXPECT_EQ(w.state.image.block(687), blockOf({1, 2, 3, 0, 11, 12, 5, 6}, 0x5A));
    EXPECT_EQ(w.messages(),
              std::vector<std::string>{"Complete reading the data from transceiver."});
    EXPECT_EQ(w.prompt.messages[0].title, "Operate Prompt");
    EXPECT_EQ(w.status(), "Read DTMF Signal parameters in gear. ");
    EXPECT_EQ(w.progress(), 100);
    EXPECT_EQ(w.box("Text_XC")->text(), "12345");
    EXPECT_EQ(w.list("Combo_Enc_ys1")->currentText(), "120");
    EXPECT_EQ(w.list("Combo_Dec_Res_Time")->currentText(), "700");
    EXPECT_TRUE(w.check("Check_S_0")->isChecked());
    EXPECT_TRUE(w.check("Check_S_1")->isChecked());
}

TEST(DtmfWindow, WriteSendsTheRegionAndNothingElse) {
    DtmfEditor w;
    // A blank radio, so any block the write leaves alone stays as RadioImage() makes it.
    w.radio.loadImage(RadioImage());
    // Appends 7 to group code 15, block 670, whose factory code is 13579.
    QTest::keyClicks(w.box("Text_tx_Encode_14"), "7");
    w.press("Command_write");
    w.run();

    std::vector<int> frames;
    for (const auto& e : w.radio.log()) {
        if (e.kind == Kind::WriteFrame) frames.push_back(e.address);
    }
    std::vector<int> expected;
    // One write frame per block, 16 bytes apart, from block 656 to 687 in order.
    for (int k = 0; k < 32; ++k)
        expected.push_back(0x2900 + 16 * k);
    EXPECT_EQ(frames, expected);
    const RadioImage radio = w.radio.image();
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        const bool region = b >= 656 && b <= 687;
        ASSERT_EQ(radio.block(b), region ? w.state.image.block(b) : RadioImage().block(b)) << b;
    }
    EXPECT_EQ(radio.block(670), blockOf({1, 3, 5, 7, 9, 7}));
    EXPECT_EQ(w.messages(), std::vector<std::string>{"向对讲机写入 DTMF 信令参数完毕 ！"});
    EXPECT_EQ(w.status(), "DTMF 信令参数写入完毕 ！");
}

TEST(DtmfWindow, ASilentRadioFailsAndChangesNothing) {
    // A radio that never answers.
    DtmfEditor w(Language::Chinese, {.silent = true});
    const RadioImage before = w.state.image;
    w.press("Command_read");
    w.run();
    EXPECT_EQ(w.messages(), std::vector<std::string>{"与对讲机联络失败 ！"});
    EXPECT_EQ(w.status(), "与对讲机通讯故障 ！");
    // After the failure the progress goes back to 0 and the exchange is no longer busy.
    EXPECT_EQ(w.progress(), 0);
    EXPECT_EQ(w.state.image, before);
    EXPECT_FALSE(w.window->exchange().busy());
}

TEST(DtmfWindow, ButtonsAndClosingAreRefusedWhileItExchanges) {
    DtmfEditor w;
    w.press("Command_read");
    // 300 ms in, the read is still under way.
    w.clock.advanceMs(300);
    ASSERT_TRUE(w.window->exchange().busy());
    const RadioImage before = w.state.image;

    // Each of the six buttons is refused with the busy message; none opens a dialog or changes the
    // image.
    for (const char* b : {"Command_read", "Command_write", "Command_def", "Command_save",
                          "Command_open", "Command_close"}) {
        w.press(b);
    }
    // Closing the frame is refused with its own message, and the frame stays shown.
    w.frame->close();
    EXPECT_TRUE(w.frame->isVisible());
    const std::string busy = "正在与对讲机进行读写操作 ！";
    EXPECT_EQ(w.messages(), (std::vector<std::string>{busy, busy, busy, busy, busy, busy,
                                                      "正在进行读写操作,请勿关窗口 ！,"}));
    EXPECT_EQ(w.state.image, before);
    EXPECT_EQ(w.dialogs.current(files::FileDialogKind::OpenImage), nullptr);
    EXPECT_EQ(w.dialogs.current(files::FileDialogKind::SaveImage), nullptr);

    // The close message follows the language at the time of closing.
    w.state.language = Language::English;
    w.frame->close();
    EXPECT_EQ(w.messages().back(), "Read-write operating，don't close the window.,");

    // Cleared so only the messages of the remaining read are counted.
    w.prompt.messages.clear();
    w.run();
    // The second Read did not start another exchange.
    int wakeUps = 0;
    for (const auto& e : w.radio.log())
        wakeUps += e.kind == Kind::WakeUp ? 1 : 0;
    EXPECT_EQ(wakeUps, 1);
    EXPECT_EQ(w.messages(),
              std::vector<std::string>{"Complete reading the data from transceiver."});
}

TEST(DtmfWindow, OpenSaveAndCloseWhenIdle) {
    DtmfEditor w;
    // While idle, Open and Save each show their file dialog and no message.
    w.press("Command_open");
    w.press("Command_save");
    ASSERT_NE(w.dialogs.current(files::FileDialogKind::OpenImage), nullptr);
    ASSERT_NE(w.dialogs.current(files::FileDialogKind::SaveImage), nullptr);
    EXPECT_TRUE(w.prompt.messages.empty());

    const QPointer<QMdiSubWindow> frame = w.frame;
    w.press("Command_close");
    // Closing may hide or delete the frame; the QPointer turns null if it was deleted.
    EXPECT_TRUE(frame.isNull() || !frame->isVisible());
    const auto* open = w.dialogs.current(files::FileDialogKind::OpenImage);
    EXPECT_TRUE(open == nullptr || !open->isVisible());
    // After closing, port 1 is no longer held on the line.
    EXPECT_FALSE(w.line.held(1));
    EXPECT_TRUE(w.prompt.messages.empty());
}

}  // namespace
}  // namespace tarvo::signalling
