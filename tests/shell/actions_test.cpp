// What the menu entries and toolbar buttons open and close: editors through the registry,
// the whole-radio dialogs, the file dialogs, and the end of the application.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "files/ui/file_dialog.h"
#include "shell/app_icon.h"
#include "widget_test.h"
#include "shell_fixture.h"

namespace tarvo::shell::test {
namespace {

// A stand-in editor window: it may refuse to close, as a busy editor does.
class FakeEditor : public QWidget {
public:
    // Set by a test to make closeEvent ignore the close, so that exiting the main window stops at
    // this editor.
    bool refuseClose = false;

protected:
    // Ignoring the event keeps the widget open and makes QWidget::close() return false; accepting
    // lets it close.
    void closeEvent(QCloseEvent* event) override {
        if (refuseClose) {
            event->ignore();
        } else {
            event->accept();
        }
    }
};

// ShellFixture supplies the window, state, prompt, clock and the load, trigger and action helpers
// used by every test here.
class ActionsTest : public ::testing::Test, public ShellFixture {
protected:
    // Switches the fixture's radio on before a test loads the window, so the poll can later
    // identify it.
    ActionsTest() { radioOn(8); }

    // The factory checks that its EditorContext carries this fixture's state, the window's shared
    // file dialogs and the main window. It then makes a FakeEditor with the given object name and
    // counts it in made, so a test can tell a reused editor from a new one.
    void registerFake(EditorId id, const char* name) {
        window->registerEditor(id, [this, name](const EditorContext& context) -> QWidget* {
            EXPECT_EQ(&context.state, &state);
            EXPECT_EQ(&context.fileDialogs, &window->fileDialogs());
            EXPECT_EQ(context.mainWindow, window.get());
            auto* editor = new FakeEditor;
            editor->setObjectName(name);
            ++made[name];
            return editor;
        });
    }
    // The editor windows open in the main window, by object name.
    QStringList openEditors() const {
        // Subwindows that are hidden or have no widget are skipped. Sorting makes comparisons
        // independent of opening order.
        QStringList names;
        for (QMdiSubWindow* w : window->findChild<QMdiArea*>()->subWindowList()) {
            if (!w->isHidden() && w->widget() != nullptr) names << w->widget()->objectName();
        }
        names.sort();
        return names;
    }
    // The dialogs named `name` that are showing.
    QList<QDialog*> showing(const QString& name) const {
        QList<QDialog*> result;
        // Only visible dialogs count, so a hidden dialog object that still exists as a child is
        // left out.
        for (QDialog* d : window->findChildren<QDialog*>(name)) {
            if (!d->isHidden()) result << d;
        }
        return result;
    }

    // How many editors each factory made, keyed by object name.
    std::map<std::string, int> made;
};

// With nothing registered, every editor entry is disabled. Registering the channel and 2-tone
// editors enables their entries and the signalling menu that holds 2-tone. Entries of unregistered
// editors stay disabled, also once the radio is identified.
TEST_F(ActionsTest, OnlyEditorsThatExistCanBeChosen) {
    load();
    const std::vector<const char*> editorEntries = {
        "fm_chann_edit", "chann_edit", "sys_edit",    "sig_edit",   "Sig_dtmf", "Sig_2tone",
        "Sig_5tone",     "frm_adj",    "edit_option", "edit_chann", "edit_dtmf"};
    for (const char* name : editorEntries)
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    // Calling the handlers directly bypasses the disabled actions, so this checks that the
    // handlers themselves open nothing.
    window->chann_edit_Click();
    window->Toolbar1_ButtonClick("edit_dtmf");
    EXPECT_TRUE(openEditors().isEmpty());

    registerFake(EditorId::Channels, "frm_chann");
    registerFake(EditorId::TwoTone, "frm_2tone");
    for (const char* name : {"chann_edit", "edit_chann", "sig_edit", "Sig_2tone"}) {
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    }
    for (const char* name : {"sys_edit", "edit_option", "Sig_dtmf", "edit_dtmf", "frm_adj"}) {
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    }
    // Also after the poll has identified the radio.
    ASSERT_TRUE(identified());
    EXPECT_FALSE(action("sys_edit")->isEnabled());
    EXPECT_TRUE(action("chann_edit")->isEnabled());
}

TEST_F(ActionsTest, EditorsOpenOnceAndTheToolbarClosesTheChannelEditorFirst) {
    registerFake(EditorId::Channels, "frm_chann");
    registerFake(EditorId::Options, "frm_option");
    registerFake(EditorId::Dtmf, "frm_dtmf");
    registerFake(EditorId::Fm, "frm_fm");
    load();
    // Start-up ends by opening the options editor.
    EXPECT_EQ(openEditors(), QStringList({"frm_option"}));

    // The second trigger reuses the open editor, so made stays at 1.
    trigger("chann_edit");
    trigger("chann_edit");
    EXPECT_EQ(made["frm_chann"], 1);
    trigger("sys_edit");  // the menu leaves the channel editor open
    EXPECT_EQ(openEditors(), QStringList({"frm_chann", "frm_option"}));
    EXPECT_EQ(window->editor(EditorId::Channels)->objectName(), "frm_chann");

    trigger("edit_option");  // the toolbar closes it
    EXPECT_EQ(openEditors(), QStringList({"frm_option"}));
    EXPECT_EQ(window->editor(EditorId::Channels), nullptr);

    // The channel editor is closed at this point, so this opens a new one (made 2); the next press
    // closes that one and opens another (made 3).
    trigger("edit_chann");
    trigger("edit_chann");  // closed, then opened anew
    EXPECT_EQ(made["frm_chann"], 3);
    trigger("edit_dtmf");
    EXPECT_EQ(openEditors(), QStringList({"frm_dtmf", "frm_option"}));
    // The menu opens the channel editor again, but opening the FM editor from the menu closes it,
    // unlike the options entry above.
    trigger("chann_edit");
    trigger("fm_chann_edit");
    EXPECT_EQ(openEditors(), QStringList({"frm_dtmf", "frm_fm", "frm_option"}));
}

TEST_F(ActionsTest, AnEditorThatClosesItselfTakesItsFrameAlong) {
    registerFake(EditorId::Channels, "frm_chann");
    load();
    trigger("chann_edit");
    window->editor(EditorId::Channels)->close();
    // Deferred deletions are delivered so the closed editor's frame is gone before the list is
    // read. Reopening then makes a new editor, so the window no longer holds the closed one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openEditors().isEmpty());
    trigger("chann_edit");
    EXPECT_EQ(made["frm_chann"], 2);
}

// The first exit stops at the refusing editor, and the main window stays visible. The options
// editor is already gone, so editors close before the main window, and those closed stay closed.
// Neither exit shows a prompt.
TEST_F(ActionsTest, ExitClosesEditorsAndTheMainWindowUnlessAnEditorRefuses) {
    registerFake(EditorId::Channels, "frm_chann");
    registerFake(EditorId::Options, "frm_option");
    load();
    trigger("chann_edit");
    static_cast<FakeEditor*>(window->editor(EditorId::Channels))->refuseClose = true;

    trigger("exit");
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(openEditors(), QStringList({"frm_chann"}));

    static_cast<FakeEditor*>(window->editor(EditorId::Channels))->refuseClose = false;
    trigger("exit");
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(openEditors().isEmpty());
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(ActionsTest, MenuExitEntriesCloseTheMainWindowAndItsDialogs) {
    // Each entry gets its own fixture because the first exit hides the window. A read dialog and
    // an open-file dialog are opened first, so the exit is seen to hide them too.
    for (const char* exitEntry : {"File_exit", "Menu_Exit"}) {
        ShellFixture f;
        f.radioOn(8);
        f.load();
        f.trigger("Prog_read");
        f.trigger("File_Open");
        f.trigger(exitEntry);
        EXPECT_TRUE(f.window->isHidden()) << exitEntry;
        for (QDialog* d : f.window->findChildren<QDialog*>()) {
            EXPECT_TRUE(d->isHidden()) << exitEntry << " " << d->objectName().toStdString();
        }
    }
}

// Each pair opens a dialog and then opens it again, from the same entry or another. A property set
// on the first would still be there if the object were reused, so its absence on the single
// visible dialog shows a new one.
TEST_F(ActionsTest, DialogsAlwaysStartFresh) {
    load();
    struct Case {
        const char* first;
        const char* second;
        QString dialog;
    };
    const std::vector<Case> cases = {
        {"open", "open", "Form_open_chann"},
        {"File_Open", "open", "Form_open_chann"},
        {"save", "File_saveas", "Form_save_chann"},
        {"File_saveas", "File_saveas", "Form_save_chann"},
        {"read", "Prog_read", "Form_Comm_Read"},
        {"Prog_read", "Prog_read", "Form_Comm_Read"},
        {"write", "write", "Form_Comm_Write"},
        {"Prog_write", "write", "Form_Comm_Write"},
    };
    for (const auto& c : cases) {
        trigger(c.first);
        const auto first = showing(c.dialog);
        ASSERT_EQ(first.size(), 1) << c.first;
        first.front()->setProperty("used", true);
        trigger(c.second);
        const auto second = showing(c.dialog);
        ASSERT_EQ(second.size(), 1) << c.second;
        EXPECT_FALSE(second.front()->property("used").isValid()) << c.first << " then " << c.second;
    }
    // The file dialogs are the application's one set, shared with the editors.
    EXPECT_EQ(window->fileDialogs().current(files::FileDialogKind::OpenImage),
              showing("Form_open_chann").front());
    EXPECT_TRUE(prompt.messages.empty());
}

// Once reading has started (Command_read clicked and the fixture clock moved 200 ms on),
// triggering read again keeps that same dialog and only shows the busy message.
TEST_F(ActionsTest, AReadDialogThatIsReadingStays) {
    load();
    ASSERT_TRUE(identified());
    trigger("read");
    QDialog* reading = showing("Form_Comm_Read").front();
    QTest::mouseClick(reading->findChild<QPushButton*>("Command_read"), Qt::LeftButton);
    clock.advanceMs(200);

    trigger("read");
    EXPECT_EQ(showing("Form_Comm_Read"), QList<QDialog*>({reading}));
    EXPECT_EQ(messages(), std::vector<std::string>{"正在进行读写操作,请勿关窗口 ！,"});
}

// While the read is running, close() returns false. Nothing is closed, neither the idle editor nor
// the file dialog, and only the busy message appears.
TEST_F(ActionsTest, ClosingTheMainWindowWhileAChildExchangesClosesNothing) {
    registerFake(EditorId::Channels, "frm_chann");
    load();
    ASSERT_TRUE(identified());
    trigger("chann_edit");
    trigger("File_Open");
    trigger("read");
    QDialog* reading = showing("Form_Comm_Read").front();
    QTest::mouseClick(reading->findChild<QPushButton*>("Command_read"), Qt::LeftButton);
    clock.advanceMs(200);

    EXPECT_FALSE(window->close());
    EXPECT_EQ(messages(), std::vector<std::string>{"正在进行读写操作,请勿关窗口 ！,"});
    // The idle editor and the file dialog are still there.
    EXPECT_EQ(openEditors(), QStringList{"frm_chann"});
    EXPECT_EQ(showing("Form_open_chann").size(), 1);
    EXPECT_EQ(showing("Form_Comm_Read"), QList<QDialog*>({reading}));
}

TEST_F(ActionsTest, TheMenusAndTheFileEntriesAreReachedFromTheKeyboard) {
    load();
    // The window must be shown and active for key events to reach its menu bar.
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    auto* bar = window->menuBar();
    // F10, and Alt pressed and released alone, open the first menu.
    QTest::keyClick(window.get(), Qt::Key_F10);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->objectName(), "File");
    // Clears the active menu and closes any popup, so the next check starts with no menu open.
    bar->setActiveAction(nullptr);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    ASSERT_EQ(bar->activeAction(), nullptr);
    QTest::keyPress(window.get(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(window.get(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_NE(bar->activeAction(), nullptr);
    bar->setActiveAction(nullptr);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // Alt as part of a chord (Alt+Down in a list) opens nothing.
    QTest::keyPress(window.get(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(window.get(), Qt::Key_Down, Qt::AltModifier);
    QTest::keyRelease(window.get(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(bar->activeAction(), nullptr);

    // Open and save-as have their common shortcuts; their captions are as described.
    EXPECT_EQ(action("File_Open")->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(action("File_saveas")->shortcut(), QKeySequence(QKeySequence::SaveAs));
    EXPECT_EQ(action("File_Open")->text(), "打开");
    // Ctrl+O reaches File_Open through its shortcut and shows the open-file dialog.
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(showing("Form_open_chann").size(), 1);
}

// A maximised subwindow must not make a later editor open maximised. This holds after the
// maximised one has closed itself and also while it is still open.
TEST_F(ActionsTest, AnEditorOpensAtItsOwnSizeAfterAnotherWasMaximised) {
    registerFake(EditorId::Channels, "frm_chann");
    registerFake(EditorId::Options, "frm_option");
    load();
    window->show();
    auto* area = window->findChild<QMdiArea*>();
    // Maximised, then closed with its own button (the editor closes itself).
    trigger("chann_edit");
    area->activeSubWindow()->showMaximized();
    window->editor(EditorId::Channels)->close();
    tarvo::test::flushDeletes();
    trigger("sys_edit");
    ASSERT_NE(area->activeSubWindow(), nullptr);
    EXPECT_FALSE(area->activeSubWindow()->isMaximized());
    // Another editor maximised while this one is open: this one, opened again, is not.
    trigger("chann_edit");
    area->activeSubWindow()->showMaximized();
    trigger("sys_edit");
    EXPECT_FALSE(area->activeSubWindow()->isMaximized());
}

TEST(ApplicationIcon, TheRadioIconInTheSizesADesktopAsksFor) {
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    // QIcon::pixmap may return a pixmap smaller than asked for, so an exact size shows the icon
    // covers each size.
    for (const int size : {16, 32, 48, 64, 128, 256})
        EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
}

}  // namespace
}  // namespace tarvo::shell::test
