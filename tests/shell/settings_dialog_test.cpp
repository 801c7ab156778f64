// The settings dialog `Form_settings`: what it shows, what OK keeps and Cancel leaves alone.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <map>
#include <vector>

#include "files/backups.h"
#include "shell/form_settings.h"
#include "ui/qt_text.h"
#include "widget_test.h"

namespace tarvo::shell {
namespace {

using tarvo::test::child;
using tarvo::test::flushDeletes;

// Every caption the dialog shows, by object name: its title, the frames' titles, the buttons',
// check boxes' and labels' texts.
std::map<QString, QString> captions(const QDialog* d) {
    // The map starts with the dialog's own title; frames, buttons (check boxes included, being
    // QAbstractButtons) and labels are then added under their object names, so a widget sharing a
    // name with an earlier one overwrites its entry.
    std::map<QString, QString> out{{d->objectName(), d->windowTitle()}};
    for (const QGroupBox* f : d->findChildren<QGroupBox*>())
        out[f->objectName()] = f->title();
    for (const QAbstractButton* b : d->findChildren<QAbstractButton*>())
        out[b->objectName()] = b->text();
    for (const QLabel* l : d->findChildren<QLabel*>())
        out[l->objectName()] = l->text();
    return out;
}

// Settings with every value off its default.
Settings edited() {
    // Every field is moved off its default so each one's trip through the dialog shows in a
    // comparison; a field left at its default would pass whether or not the dialog handled it.
    Settings s;
    s.portSlot = 5;
    s.backupReads = false;
    s.backupBeforeWrite = false;
    s.verifyEditorWrites = false;
    s.verifyWholeWrite = false;
    s.backupAgeDays = 90;
    s.lastFolder = "/home/u/radios";
    // A space and non-Latin characters in the folder check that the text survives conversion
    // between Qt and standard strings.
    s.backupFolder = "/media/u/U 盘/备份";
    return s;
}

// The dialog over a main window and a state, recording what it hands over to be kept.
class SettingsDialogTest : public ::testing::Test {
public:
    SettingsDialogTest() { main.resize(1000, 800); }

    Form_settings* open() {
        // The callback only records what it is handed, so tests can check how many times, and with
        // what, the dialog hands settings over.
        dialog = new Form_settings(state, &main, [this](const Settings& s) { kept.push_back(s); });
        // Tests expect the dialog filled, visible and modal after these two calls, so every test
        // opens it through here.
        dialog->Form_Load();
        return dialog;
    }
    template <class W>
    W* get(const char* name) const {
        return child<W>(dialog, name);
    }
    // A click near the left end, where a check box's box is.
    void click(const char* name) const {
        auto* button = get<QAbstractButton>(name);
        // An x of 8 pixels at mid-height lands on a check box's indicator at its left; the same
        // point lies inside a push button, so OK, Cancel and Browse are clicked the same way.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    // The user changes every value to those of `edited()` (port and last folder aside).
    void editEverything() const {
        // The four check boxes start checked under the defaults and are false in edited(), so one
        // click each brings them to edited(): backupReads true, clicked once, becomes false.
        for (const char* check : {"Check_backup_reads", "Check_backup_before_write",
                                  "Check_verify_editor", "Check_verify_whole"}) {
            click(check);
        }
        auto* age = get<QSpinBox>("Spin_backup_age");
        // Selecting the whole value first makes the typed 90 replace the shown number instead of
        // joining its digits.
        age->selectAll();
        QTest::keyClicks(age, "90");
        // The spaces around the folder must be trimmed by OK, since edited() holds the folder
        // without them.
        get<QLineEdit>("Text_backup_folder")->setText(" /media/u/U 盘/备份 ");
    }

    RecordingPrompt prompt;
    // The state is built over the prompt, so the prompt must be declared first; members are
    // initialised in declaration order.
    AppState state{prompt};
    // The dialog is a child of this window, so it goes with the window at the latest, and the
    // state, declared earlier, outlives both.
    QWidget main;
    // A QPointer, so it turns null once the dialog has been deleted, which the confirming test
    // checks.
    QPointer<Form_settings> dialog;
    std::vector<Settings> kept;
};

TEST_F(SettingsDialogTest, CaptionsInTheLanguageOfTheMoment) {
    // In the label the default folder appears with native separators.
    const QString defaultFolder =
        QDir::toNativeSeparators(tarvo::ui::qs(files::defaultBackupFolder().string()));
    struct Row {
        Language language;
        std::map<QString, QString> captions;
    };
    // All named frames, buttons and labels are listed, so an extra, missing or renamed one fails
    // the map comparison just as a wrong text does.
    const Row rows[] = {
        {Language::Chinese,
         {{"Form_settings", "设置"},
          {"Frame_backups", "备份"},
          {"Check_backup_reads", "每次从对讲机读取后保存备份"},
          {"Check_backup_before_write", "写入前先备份对讲机中的数据"},
          {"Label_backup_age", "备份保留天数："},
          {"Label_backup_folder", "备份文件夹："},
          {"Command_browse", "浏览…"},
          {"Label_default_folder", "留空时备份保存在：\n" + defaultFolder},
          {"Frame_verify", "写入后读回校验"},
          {"Check_verify_editor", "编辑窗口写入后读回校验"},
          {"Check_verify_whole", "整机写入后读回校验（约多 18 秒）"},
          {"Command_ok", "确定"},
          {"Command_cancel", "取消"}}},
        {Language::English,
         {{"Form_settings", "Settings"},
          {"Frame_backups", "Backups"},
          {"Check_backup_reads", "Keep a backup of every read from the radio"},
          {"Check_backup_before_write", "Back up the radio before every write"},
          {"Label_backup_age", "Keep backups for (days):"},
          {"Label_backup_folder", "Backups folder:"},
          {"Command_browse", "Browse…"},
          {"Label_default_folder", "Left empty, backups go to:\n" + defaultFolder},
          {"Frame_verify", "Read back after writing"},
          {"Check_verify_editor", "Verify the editors' writes by reading back"},
          {"Check_verify_whole", "Verify the whole-radio write by reading back (about 18 s more)"},
          {"Command_ok", "OK"},
          {"Command_cancel", "Cancel"}}},
    };
    for (const Row& r : rows) {
        // Both rows run the same assertions; the trace tags each failure with the language's enum
        // value.
        SCOPED_TRACE(static_cast<int>(r.language));
        // The language is set before opening, so the captions follow the language in force when
        // the dialog loads.
        state.language = r.language;
        open();
        EXPECT_EQ(captions(dialog), r.captions);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(dialog->parentWidget(), &main);
        // No caption is cut.
        for (const QWidget* w : dialog->findChildren<QWidget*>()) {
            // Only buttons and labels carry captions; a width below the size hint would mean the
            // text is clipped.
            if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w)) {
                EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
            }
        }
        dialog->close();
        // Closing, then running pending deletes, disposes of this row's dialog before the next row
        // opens a fresh one over the same window.
        flushDeletes();
    }
}

TEST_F(SettingsDialogTest, ShowsTheSettingsInForce) {
    struct Row {
        Settings settings;
        QString folder;  // as the folder box shows it; empty: the default folder
    };
    // With default settings the folder box is empty, the default folder being shown only in the
    // label; with edited() it shows the stored folder as it is.
    const Row rows[] = {{Settings{}, ""}, {edited(), "/media/u/U 盘/备份"}};
    for (const Row& r : rows) {
        state.settings = r.settings;
        open();
        EXPECT_EQ(get<QCheckBox>("Check_backup_reads")->isChecked(), r.settings.backupReads);
        EXPECT_EQ(get<QCheckBox>("Check_backup_before_write")->isChecked(),
                  r.settings.backupBeforeWrite);
        EXPECT_EQ(get<QCheckBox>("Check_verify_editor")->isChecked(),
                  r.settings.verifyEditorWrites);
        EXPECT_EQ(get<QCheckBox>("Check_verify_whole")->isChecked(), r.settings.verifyWholeWrite);
        EXPECT_EQ(get<QSpinBox>("Spin_backup_age")->value(), r.settings.backupAgeDays);
        EXPECT_EQ(get<QLineEdit>("Text_backup_folder")->text(), r.folder);
        dialog->close();
        flushDeletes();
    }
}

// OK (or Enter) keeps the edits and hands them over once; Cancel, Escape and the close control
// drop them.
TEST_F(SettingsDialogTest, OnlyConfirmingKeepsTheEdits) {
    struct Row {
        const char* way;
        std::function<void(SettingsDialogTest&)> leave;
        bool keeps;
    };
    const Row rows[] = {
        {"OK", [](SettingsDialogTest& t) { t.click("Command_ok"); }, true},
        {"Enter in the age box",
         [](SettingsDialogTest& t) {
             QTest::keyClick(t.get<QSpinBox>("Spin_backup_age"), Qt::Key_Return);
         },
         true},
        {"Enter in the folder box",
         [](SettingsDialogTest& t) {
             QTest::keyClick(t.get<QLineEdit>("Text_backup_folder"), Qt::Key_Return);
         },
         true},
        {"Enter on the Browse button",
         [](SettingsDialogTest& t) {
             // Replacing the folder chooser turns any browse caused by Enter into a failure: Enter
             // on the focused Browse button must confirm the dialog, not press the button.
             t.dialog->chooseFolder = [](QWidget*, const QString&, const QString&) {
                 ADD_FAILURE() << "Enter browsed";
                 return QString();
             };
             QTest::keyClick(t.get<QPushButton>("Command_browse"), Qt::Key_Return);
         },
         true},
        {"Cancel", [](SettingsDialogTest& t) { t.click("Command_cancel"); }, false},
        {"Escape",
         [](SettingsDialogTest& t) {
             // Escape goes to the spin box, so the focused control must pass it on to the dialog
             // for the dialog to cancel.
             QTest::keyClick(t.get<QSpinBox>("Spin_backup_age"), Qt::Key_Escape);
         },
         false},
        {"close control", [](SettingsDialogTest& t) { t.dialog->close(); }, false},
    };
    // The port and the last folder are not the dialog's: they stay as they are.
    Settings before;
    // Port and last folder equal those of edited(), so after OK the whole Settings equals edited()
    // only if the dialog left these two untouched.
    before.portSlot = 5;
    before.lastFolder = "/home/u/radios";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.way);
        // Each row resets the state and the record, since an earlier row may have kept its edits.
        state.settings = before;
        kept.clear();
        open();
        editEverything();
        r.leave(*this);
        // Comparing whole Settings catches a field changed by a cancelling way as well as one
        // missed by OK.
        EXPECT_EQ(state.settings, r.keeps ? edited() : before);
        // Exactly one edited() shows the confirming ways hand settings over once; the cancelling
        // ways hand nothing over.
        EXPECT_EQ(kept, r.keeps ? std::vector{edited()} : std::vector<Settings>{});
        flushDeletes();
        // Every way out, confirming or not, leaves the dialog deleted once pending deletes have
        // run.
        EXPECT_TRUE(dialog.isNull());
    }
}

TEST_F(SettingsDialogTest, AFolderIsKeptWhole) {
    struct Row {
        QString typed;
        std::string kept;
    };
    // Blank text keeps the empty string, the default folder; a relative path is made absolute
    // against the current directory with `..` resolved, so "backups/../客户" becomes the current
    // directory plus 客户; doubled and trailing separators are dropped.
    const Row rows[] = {
        {"   ", ""},  // the default folder
        {"backups/../客户", tarvo::ui::str(QDir::current().absoluteFilePath("客户"))},
        {"/data//backups/", "/data/backups"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed.toStdString());
        // "/old" matches no expected result, so each row shows that OK replaced it.
        state.settings.backupFolder = "/old";
        open();
        get<QLineEdit>("Text_backup_folder")->setText(r.typed);
        click("Command_ok");
        EXPECT_EQ(state.settings.backupFolder, r.kept);
        flushDeletes();
    }
}

TEST_F(SettingsDialogTest, BrowseFillsTheFolderBoxWithTheChosenFolder) {
    state.language = Language::English;
    open();
    std::vector<QString> asked;
    QString answer = "/media/u/backups";
    dialog->chooseFolder = [&](QWidget* parent, const QString& caption, const QString& start) {
        EXPECT_EQ(parent, dialog.data());
        EXPECT_EQ(caption, "Choose the backups folder");
        asked.push_back(start);
        return answer;
    };
    auto* folder = get<QLineEdit>("Text_backup_folder");
    click("Command_browse");
    EXPECT_EQ(folder->text(), "/media/u/backups");
    // An empty answer must leave the box as it was.
    answer.clear();  // the folder dialog was cancelled
    click("Command_browse");
    EXPECT_EQ(folder->text(), "/media/u/backups");
    // It starts in the default folder while the box is empty, else in the folder typed.
    const QString defaultFolder = tarvo::ui::qs(files::defaultBackupFolder().string());
    // The first browse had an empty box and started in the default folder, here without native
    // separators; the second started in the folder the first one filled in.
    EXPECT_EQ(asked, (std::vector<QString>{defaultFolder, "/media/u/backups"}));
    // Browsing only fills the box; nothing reaches the state without OK.
    EXPECT_EQ(state.settings, Settings{});
}

TEST_F(SettingsDialogTest, TabWalksTheControlsTopToBottom) {
    open();
    // Key clicks follow the application's focus widget, which belongs to the active window, so the
    // dialog is made active first.
    QApplication::setActiveWindow(dialog);
    // The last entry repeats the first: Tab must wrap from Cancel back to the top.
    const std::vector<QString> order = {"Check_backup_reads", "Check_backup_before_write",
                                        "Spin_backup_age",    "Text_backup_folder",
                                        "Command_browse",     "Check_verify_editor",
                                        "Check_verify_whole", "Command_ok",
                                        "Command_cancel",     "Check_backup_reads"};
    std::vector<QString> walked;
    for (std::size_t i = 0; i < order.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        // The spin box's own text field has the focus for it.
        while (focus != nullptr && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        walked.push_back(focus != nullptr ? focus->objectName() : QString());
        // The Tab goes to the actual focus widget, the spin box's inner field included, not to the
        // named ancestor recorded.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(walked, order);
}

}  // namespace
}  // namespace tarvo::shell
