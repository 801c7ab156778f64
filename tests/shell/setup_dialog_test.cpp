// The port setup dialog `Form_setup`.
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>

#include "shell/form_setup.h"
#include "shell_fixture.h"

namespace tarvo::shell::test {
namespace {

class SetupDialogTest : public ::testing::Test, public ShellFixture {
protected:
    // Each test starts with the radio on slot 8, start-up run and the radio identified, so the
    // dialog opens over a working connection on port 8.
    SetupDialogTest() {
        radioOn(8);
        load();
        EXPECT_TRUE(identified());
    }
    Form_setup* open() {
        // The dialog is opened through the main window's proc_setup action and then found among
        // the window's children by its object name.
        trigger("proc_setup");
        auto* dialog = window->findChild<Form_setup*>("Form_setup");
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    static QRadioButton* option(QWidget* dialog, int n) {
        // The options are named after the port numbers, Option1 to Option12.
        return dialog->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(n));
    }
    static void click(QWidget* dialog, const char* button) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    }
};

TEST_F(SetupDialogTest, OpensCaptionedSizedAndOnTheCurrentPort) {
    // Switching to English first lets the captions be compared with the English texts below.
    trigger("Language_eng");
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isHidden());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), "Communication Port Setup");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("Frame1")->title(), "Port Setup");
    EXPECT_EQ(dialog->findChild<QPushButton*>("Command_ok")->text(), "Confirm");
    EXPECT_EQ(dialog->findChild<QPushButton*>("Command1")->text(), "Cancel");
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(option(dialog, n)->text(), QStringLiteral("COM%1").arg(n));
        // Only port 8, the one start-up settled on, is checked.
        EXPECT_EQ(option(dialog, n)->isChecked(), n == 8) << n;
    }

    // A 1.9th of the main window's inner width, half its height, centred across it and
    // 500 twips (33 pixels) above its middle.
    const QWidget* inner = window->centralWidget();
    // Integer conversion drops the fraction: an inner width of 950 gives 500 pixels.
    EXPECT_EQ(dialog->width(), static_cast<int>(inner->width() / 1.9));
    EXPECT_EQ(dialog->height(), inner->height() / 2);
    const QPoint innerCentre = inner->mapToGlobal(inner->rect().center());
    // One pixel of tolerance allows for rounding when centring.
    EXPECT_NEAR(dialog->geometry().center().x(), innerCentre.x(), 1);
    EXPECT_NEAR(dialog->geometry().center().y(), innerCentre.y() - 33, 1);
}

TEST_F(SetupDialogTest, ShowsTheDeviceOfEachSlot) {
    // A slot set by a link in the link folder, and one that leads nowhere.
    ASSERT_TRUE(QFile::link("/dev/null", linkFolder.filePath("com5")));
    auto* dialog = open();
    const auto text = [dialog](int n) {
        return dialog->findChild<QLabel*>(QStringLiteral("Label_slot%1").arg(n))->text();
    };
    EXPECT_TRUE(text(5).contains("/dev/null")) << text(5).toStdString();
    EXPECT_TRUE(text(6).contains("无串口")) << text(6).toStdString();
}

TEST_F(SetupDialogTest, ConfirmWithAPortThatDoesNotOpenKeepsTheDialog) {
    const std::optional<int> remembered = state.settings.portSlot;
    auto* dialog = open();
    option(dialog, 3)->setChecked(true);
    click(dialog, "Command_ok");

    EXPECT_EQ(messages(), std::vector<std::string>{"通讯端口打开错误，请正确设置通讯端口 ！"});
    EXPECT_FALSE(dialog->isHidden());
    // The chosen port is taken even though it fails to open, while the remembered slot keeps its
    // value, so a failed port is not carried into the next run.
    EXPECT_EQ(state.portNumber, 3);
    EXPECT_EQ(state.settings.portSlot, remembered);
    // Confirm empties the five value panels, and thirty seconds later they are still empty: no
    // poll refilled them from the port that failed.
    EXPECT_EQ(valuePanels(), std::vector<QString>(5));
    clock.advanceMs(30'000);
    EXPECT_EQ(valuePanels(), std::vector<QString>(5));
}

TEST_F(SetupDialogTest, ConfirmWithAWorkingPortPollsAgainAndCloses) {
    auto* dialog = open();
    option(dialog, 3)->setChecked(true);
    click(dialog, "Command_ok");  // refused
    // The refused attempt comes first so success is shown after a failure; clearing the log leaves
    // only the new poll's events.
    radio.clearLog();

    option(dialog, 8)->setChecked(true);
    click(dialog, "Command_ok");
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_EQ(state.portNumber, 8);
    EXPECT_EQ(state.settings.portSlot, 8);  // the port the next run starts on
    EXPECT_TRUE(window->MSC().busyReading());

    ASSERT_TRUE(identified());
    // The new poll begins by waking the radio.
    EXPECT_EQ(radio.log().front().kind, link::VirtualRadio::Event::Kind::WakeUp);
    EXPECT_EQ(valuePanels(), radioValues());
    // The one message is the port error from the refused confirm.
    EXPECT_EQ(prompt.messages.size(), 1u);
}

TEST_F(SetupDialogTest, ConfirmEmptiesTheValuesEvenWhenTheSamePortPollsAgain) {
    auto* dialog = open();
    // Port 8 is left as it is, yet confirming still empties the panels before the new poll fills
    // them again.
    click(dialog, "Command_ok");
    EXPECT_EQ(valuePanels(), std::vector<QString>(5));
    ASSERT_TRUE(identified());
    EXPECT_EQ(valuePanels(), radioValues());
}

TEST_F(SetupDialogTest, CancelChangesNothing) {
    const std::optional<int> remembered = state.settings.portSlot;
    auto* dialog = open();
    option(dialog, 3)->setChecked(true);
    click(dialog, "Command1");
    EXPECT_TRUE(dialog->isHidden());
    // Cancel leaves port 8 in use, the model shown and the prompt silent, though another option
    // was checked.
    EXPECT_EQ(state.portNumber, 8);
    EXPECT_EQ(state.settings.portSlot, remembered);
    EXPECT_EQ(panel(2), "TV-8R2");
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(SetupDialogTest, SaysWhichPortWasTriedAndWhatCameOfIt) {
    trigger("Language_eng");
    const auto attempt = [](Form_setup* dialog) {
        return dialog->findChild<QLabel*>("Label_attempt")->text().toStdString();
    };
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(attempt(dialog), "Last connection: COM8: the radio answered");

    // A slot that leads nowhere can be chosen; the dialog stays and says why it failed.
    option(dialog, 4)->setChecked(true);
    click(dialog, "Command_ok");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(attempt(dialog),
              "Last connection: COM4: the port could not be opened - COM4 does not exist");

    // A port that opens where nothing answers.
    silentPorts({6});
    option(dialog, 6)->setChecked(true);
    click(dialog, "Command_ok");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.settings.portSlot, 6);  // it opened: remembered, answer or not
    // Virtual time runs, for at most 60 s, until the main window records that nothing answered.
    ASSERT_TRUE(clock.runUntil(
        [this] { return window->lastAttempt().outcome == ConnectionAttempt::Outcome::NoAnswer; },
        60'000));
    // Deferred deletes are run so that a dialog pending deletion is gone before open() looks one
    // up by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* again = open();
    EXPECT_EQ(attempt(again), "Last connection: COM6: the port opened, but no radio answered");
}

}  // namespace
}  // namespace tarvo::shell::test
