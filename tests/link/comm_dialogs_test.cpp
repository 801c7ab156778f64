/*
 * Tests the read and write dialogs against the fixture's virtual radio and virtual clock. The
 * captions must follow state.language at the moment of opening, and each dialog must sit at a
 * fixed place over the main window. A read may change state.image only once it has completed, and
 * then copies blocks 0..787. While busy, every way of closing is refused, and a write breaking the
 * band limits sends nothing. A good write copies blocks 0..783 to the radio, and both exchanges
 * report progress in the label and bar.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "core/freq_codec.h"
#include "link/ui/comm_dialogs.h"
#include "radio_fixture.h"
#include "widget_test.h"

namespace tarvo::link::ui {
namespace {

using tarvo::test::child;
using tarvo::test::flushDeletes;
using tarvo::test::warning;

// The radio fixture with a main window that the dialogs belong to.
class CommDialogTest : public ::testing::Test, public test::RadioFixture {
protected:
    // A fixed main window size gives the placement check exact numbers.
    CommDialogTest() { main.resize(1000, 800); }

    template <class D>
    D* open() {
        // The main window deletes the dialog; tests that close it watch it through a QPointer.
        auto* d = new D(state, services, &main);  // owned by the main window
        d->show();
        return d;
    }
    static void click(const QWidget* dialog, const char* name) {
        QTest::mouseClick(child<QPushButton>(dialog, name), Qt::LeftButton);
    }
    static QString label(const QWidget* dialog) {
        return child<QLabel>(dialog, "Label_tr_count")->text();
    }
    static QProgressBar* bar(const QWidget* dialog) {
        return child<QProgressBar>(dialog, "ProgressBar1");
    }

    QWidget main;
};

TEST_F(CommDialogTest, CaptionsInTheLanguageAtOpeningAndPlaceOnTheMainWindow) {
    struct Row {
        bool read;
        Language language;
        const char* objectName;
        const char* title;
        const char* action;
        const char* actionCaption;
        const char* cancel;
        const char* help;
    };
    const Row rows[] = {
        {true, Language::Chinese, "Form_Comm_Read", "从对讲机读取数据", "Command_read", "读取",
         "取消", "帮助"},
        {true, Language::English, "Form_Comm_Read", "Read Data From Radio", "Command_read", "Read",
         "Cancel", "Help"},
        {false, Language::Chinese, "Form_Comm_Write", "写数据到对讲机", "Command_write", "写入",
         "取消", "帮助"},
        {false, Language::English, "Form_Comm_Write", "Write Data to Radio", "Command_write",
         "Write", "Cancel", "Help"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title);
        state.language = r.language;
        QDialog* d = r.read ? static_cast<QDialog*>(open<Form_Comm_Read>())
                            : static_cast<QDialog*>(open<Form_Comm_Write>());
        EXPECT_EQ(d->objectName(), r.objectName);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(r.title));
        EXPECT_FALSE(d->isModal());
        EXPECT_EQ(child<QPushButton>(d, r.action)->text(), QString::fromUtf8(r.actionCaption));
        EXPECT_EQ(child<QPushButton>(d, "Command_Cancel")->text(), QString::fromUtf8(r.cancel));
        EXPECT_EQ(child<QPushButton>(d, "Command_Help")->text(), QString::fromUtf8(r.help));
        EXPECT_FALSE(bar(d)->isVisible());
        EXPECT_EQ(bar(d)->maximum(), 100);
        // 1000 x 800: 400 x 200, centred across, (800 - 200) / 1.45 = 413 below the top.
        const QPoint origin = main.mapToGlobal(QPoint(0, 0));
        // Across: (1000 - 400) / 2 = 300; down: (800 - 200) / 1.45 is about 413.
        EXPECT_EQ(d->geometry(), QRect(origin + QPoint(300, 413), QSize(400, 200)));
        // Help leaves the dialog open and raises no prompt.
        click(d, "Command_Help");
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(prompt.messages.empty());
        d->close();
    }
}

TEST_F(CommDialogTest, ReadFillsTheImageWithProgressAndStaysOpenUntilCancel) {
    fillRadioPattern();
    const RadioImage before = state.image;
    QPointer<Form_Comm_Read> d = open<Form_Comm_Read>();

    click(d, "Command_read");
    EXPECT_TRUE(bar(d)->isVisible());
    EXPECT_EQ(bar(d)->value(), 0);
    EXPECT_EQ(label(d), "正在与对讲机联络 ！");

    ASSERT_TRUE(clock.runUntil([&] { return label(d) == "正在读取 5 数据块"; }, 10'000));
    // Integer division: 5 * 100 / 201 = 2.
    EXPECT_EQ(bar(d)->value(), 5 * 100 / 201);
    EXPECT_EQ(state.image, before);  // nothing changes before the read completed

    ASSERT_TRUE(clock.runUntil([&] { return !d->transfer().busy(); }, 120'000));
    const RadioImage radioImage = radio.image();
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        // Blocks past 787 keep their earlier contents.
        ASSERT_EQ(state.image.block(b), b <= 787 ? radioImage.block(b) : before.block(b)) << b;
    }
    EXPECT_EQ(prompt.messages, std::vector{warning("操作提示", "从对讲机中读取数据完毕 ！")});
    EXPECT_EQ(label(d), "数据读出正常 ！");
    // The bar ends at 99, not its maximum of 100.
    EXPECT_EQ(bar(d)->value(), 99);
    EXPECT_TRUE(d->isVisible());

    click(d, "Command_Cancel");
    // Cancel after completion closes and deletes the dialog; running deferred deletions makes the
    // QPointer null, and the port must be released.
    flushDeletes();
    EXPECT_TRUE(d.isNull());
    EXPECT_FALSE(line.held(1));
}

TEST_F(CommDialogTest, WhileReadingReadCancelCloseBoxAndEscapeAreRefused) {
    state.language = Language::English;
    QPointer<Form_Comm_Read> d = open<Form_Comm_Read>();
    click(d, "Command_read");
    clock.advanceMs(100);
    ASSERT_TRUE(d->transfer().busy());

    // A second Read while busy is refused with a warning instead of starting another exchange.
    click(d, "Command_read");
    EXPECT_EQ(prompt.messages,
              std::vector{warning("Operate prompt", "Read-write operating with transceiver .")});

    const PromptMessage refusal =
        warning("Operate prompt", "Read-write operating，don't close the window. ,");
    prompt.messages.clear();
    click(d, "Command_Cancel");
    EXPECT_FALSE(d->close());  // the close box
    QTest::keyClick(d, Qt::Key_Escape);
    // One identical refusal each for Cancel, the close box and Escape.
    EXPECT_EQ(prompt.messages, std::vector(3, refusal));
    flushDeletes();
    ASSERT_FALSE(d.isNull());
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->transfer().busy());
}

TEST_F(CommDialogTest, WriteRefusesAChannelOutsideTheBandLimitsAndSendsNothing) {
    // Channel 3 is given 180.5, which the expected message reports as outside the frequency
    // limits.
    Freq_Encode(state.image, "180.5", 3, 0);
    Form_Comm_Write* d = open<Form_Comm_Write>();
    click(d, "Command_write");
    clock.advanceMs(1000);
    EXPECT_EQ(prompt.messages,
              std::vector{warning("操作提示", "信道 3 中的接收或发射频率超出频率限制范围")});
    // The check fails before the port is used: nothing on the line, nothing logged by the radio.
    EXPECT_TRUE(line.written(1).empty());
    EXPECT_TRUE(radio.log().empty());
    EXPECT_FALSE(bar(d)->isVisible());
    EXPECT_FALSE(d->transfer().busy());
}

TEST_F(CommDialogTest, WriteSendsTheImageWithProgress) {
    Freq_Encode(state.image, "145.125", 0, 0);
    Form_Comm_Write* d = open<Form_Comm_Write>();
    click(d, "Command_write");
    EXPECT_EQ(label(d), "正在与对讲机联络 ！");
    ASSERT_TRUE(clock.runUntil([&] { return label(d) == "正在写入  5  数据块"; }, 10'000));
    // Integer division: 5 * 100 / 784 = 0.
    EXPECT_EQ(bar(d)->value(), 5 * 100 / 784);
    ASSERT_TRUE(clock.runUntil([&] { return !d->transfer().busy(); }, 120'000));

    EXPECT_EQ(prompt.messages, std::vector{warning("操作提示", "向对讲机写入数据完毕 ！")});
    EXPECT_EQ(label(d), "参数写入完毕 ！");
    EXPECT_EQ(bar(d)->value(), 99);
    const RadioImage radioImage = radio.image();
    for (int b = 0; b <= 783; ++b)
        ASSERT_EQ(radioImage.block(b), state.image.block(b)) << b;
}

}  // namespace
}  // namespace tarvo::link::ui
