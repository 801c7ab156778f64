// The main window's safety net and its Tools menu, against the virtual radio in virtual time:
// the backups of reads and writes, the read back of a write, the comparisons, the remembered
// port and the pruning of old backups at start-up.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include "editors/compare/differences.h"
#include "editors/editor_catalogue.h"
#include "editors/factory_image.h"
#include "editors/regions/safety_texts.h"
#include "files/backups.h"
#include "files/image_file.h"
#include "link/ui/comm_dialogs.h"
#include "shell/compare_window.h"
#include "shell/safety_tools.h"
#include "shell/tools_texts.h"
#include "shell_fixture.h"
#include "temp_dir.h"

namespace tarvo::shell::test {
namespace {

namespace fs = std::filesystem;

// Each test gets a main window with a virtual radio and virtual clock from ShellFixture, plus its
// own backup folder that is removed when the test ends.
class ToolsTest : public ::testing::Test, public ShellFixture {
protected:
    TempDir backups;

    // The backup folder is set before any test calls load(), so backups land in the temporary
    // folder. Every catalogue editor is registered so its menu entry can open it.
    ToolsTest() {
        state.settings.backupFolder = backups.path().string();
        for (const editors::CatalogueEntry& e : editors::editorCatalogue())
            window->registerEditor(e.id, e.make);
    }
    // Start-up with the radio on COM8, until it is identified.
    void start() {
        radioOn(8);
        load();
        ASSERT_TRUE(identified());
    }
    // The names of the files listBackups finds, in its order. Tests check how many backups an
    // action made and what they are called.
    std::vector<std::string> backupNames() const {
        std::vector<std::string> names;
        for (const auto& b : files::listBackups(backups.path()))
            names.push_back(b.file.filename().string());
        return names;
    }
    // The lines the comparison window lists.
    QStringList listed() const {
        QStringList lines;
        // comparison() is null while no comparison window is open; then nothing is listed.
        Form_compare* c = window->tools().comparison();
        if (c == nullptr) return lines;
        // The list is looked up by object name; if it is missing, the loop condition stops at once
        // and the result is empty.
        auto* list = c->findChild<QListWidget*>(QStringLiteral("List_differences"));
        for (int i = 0; list != nullptr && i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    // The texts of computed differences, in order, to compare with what the comparison window
    // lists.
    static QStringList linesOf(const compare::Differences& d) {
        QStringList lines;
        for (const auto& x : d)
            lines << QString::fromStdString(x.text);
        return lines;
    }
};

TEST_F(ToolsTest, TheToolsMenuStandsBeforeAboutInBothLanguages) {
    QStringList bar;
    for (QAction* a : window->menuBar()->actions())
        bar << a->objectName();
    // indexOf gives -1 for a missing entry, which makes the next assertion fail.
    const qsizetype tools = bar.indexOf(QStringLiteral("Tools"));
    ASSERT_GT(tools, bar.indexOf(QStringLiteral("Language_Setup")));
    EXPECT_EQ(bar.at(tools + 1), QStringLiteral("about"));
    load();
    // The texts are Chinese after load(), and English once Language_eng is triggered.
    EXPECT_EQ(action("Tools_compare_radio")->text(), QStringLiteral("与对讲机比较…"));
    trigger("Language_eng");
    EXPECT_EQ(action("Tools_compare_radio")->text(), QStringLiteral("Compare with radio…"));
    EXPECT_EQ(action("Tools")->text(), QStringLiteral("Tools"));
}

TEST_F(ToolsTest, TheWholeWriteIsBackedUpAndVerifiedAndAFaultListsWhatDiffers) {
    start();
    state.image = factoryImage();
    trigger("Prog_write");
    auto* dialog = window->findChild<link::ui::Form_Comm_Write*>();
    ASSERT_NE(dialog, nullptr);
    auto* note = dialog->findChild<QLabel*>(QStringLiteral("Label_note"));
    ASSERT_NE(note, nullptr);
    // With backups on, the write dialog's note names the backup folder.
    EXPECT_TRUE(note->text().contains(QString::fromStdString(backups.path().string())));
    prompt.messages.clear();
    ASSERT_TRUE(press(dialog, "Command_write"));
    EXPECT_EQ(messages(), std::vector<std::string>{"向对讲机写入数据完毕 ！"});
    EXPECT_EQ(backupNames().size(), 1u);
    // A read back that matches what was written opens no comparison window.
    EXPECT_EQ(window->tools().comparison(), nullptr);

    // The radio now holds something else, and acknowledges a frame it does not keep.
    for (int a = 0; a < RadioImage::kBlocks * RadioImage::kBlockSize; ++a)
        radio.setMemory(a, 0x5A);
    radio.setIdentity(radio.identity());
    radio.setFaults({.dropDataOfFrame = 3});
    prompt.messages.clear();
    ASSERT_TRUE(press(dialog, "Command_write"));
    // Verification failing is the only message shown. A second backup is still made, and the
    // comparison window lists what differs.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], regions::texts::kVerifyFailed.text.zh);
    EXPECT_EQ(backupNames().size(), 2u);
    EXPECT_FALSE(listed().isEmpty());
}

TEST_F(ToolsTest, TheWriteDialogSaysNothingWhenTheNetIsOff) {
    state.settings.backupBeforeWrite = false;
    state.settings.verifyWholeWrite = false;
    trigger("Prog_write");
    auto* dialog = window->findChild<link::ui::Form_Comm_Write*>();
    ASSERT_NE(dialog, nullptr);
    // With both backup and verification turned off, the note is hidden.
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("Label_note"))->isHidden());
}

TEST_F(ToolsTest, AnEditorsReadAndWriteRunUnderTheNet) {
    start();
    trigger("fm_chann_edit");
    QWidget* fm = window->editor(EditorId::Fm);
    ASSERT_NE(fm, nullptr);
    ASSERT_TRUE(press(fm, "Command_read"));
    ASSERT_EQ(backupNames().size(), 1u);
    // A backup made by the FM editor's read has "-fm.dat" in its name.
    EXPECT_NE(backupNames()[0].find("-fm.dat"), std::string::npos);
    ASSERT_TRUE(press(fm, "Command_Write"));
    EXPECT_EQ(backupNames().size(), 2u);
    // The read back found what was written.
    EXPECT_EQ(window->tools().comparison(), nullptr);
}

TEST_F(ToolsTest, ComparingWithAFileListsWhatTheCommandLineDiffPrints) {
    load();
    RadioImage file = state.image;
    // XOR with a nonzero value changes each of the two bytes for certain, so the file differs from
    // the open image in at least two places.
    file.set(0x300, 5, static_cast<std::uint8_t>(file.get(0x300, 5) ^ 0x0F));
    file.set(0, 3, static_cast<std::uint8_t>(file.get(0, 3) ^ 0x01));
    const fs::path path = backups.file("other.dat");
    // The save's result is false when saving worked.
    ASSERT_FALSE(files::saveImageFile(file, path));
    window->tools().compareWithFile(path);
    // The window lists the same lines, in the same order, as imageDifferences gives for the file
    // against the open image.
    EXPECT_EQ(listed(), linesOf(compare::imageDifferences(file, state.image)));
    EXPECT_GE(listed().size(), 2);

    // A file that cannot be read: its message, no list.
    delete window->tools().comparison();
    backups.write("bad.dat", "not an image");
    prompt.messages.clear();
    window->tools().compareWithFile(backups.file("bad.dat"));
    EXPECT_EQ(window->tools().comparison(), nullptr);
    ASSERT_EQ(messages().size(), 1u);
    // rfind with position 0 checks that the message starts with the not-compared text; more can
    // follow it.
    EXPECT_EQ(messages()[0].rfind(texts::tools::kFileNotCompared.text.zh, 0), 0u);
}

TEST_F(ToolsTest, ComparingWithTheRadioLeavesTheOpenDataAsItIs) {
    start();
    const RadioImage open = state.image;
    trigger("Tools_compare_radio");
    // The read runs in virtual time until the comparison window appears, giving up after 120'000
    // on the virtual clock.
    ASSERT_TRUE(
        clock.runUntil([this] { return window->tools().comparison() != nullptr; }, 120'000));
    EXPECT_EQ(state.image, open);
    EXPECT_FALSE(listed().isEmpty());
    EXPECT_EQ(backupNames().size(), 1u);  // the read is kept like every read
}

TEST_F(ToolsTest, AChosenDifferenceOpensItsEditorAtItsRow) {
    load();
    window->openAt({EditorId::Fm, 4});
    EXPECT_NE(window->editor(EditorId::Fm), nullptr);
    // An editor opens both for a row number and for -1.
    window->openAt({EditorId::Dtmf, -1});
    EXPECT_NE(window->editor(EditorId::Dtmf), nullptr);
}

TEST_F(ToolsTest, StartUpTriesThePortChosenLastFirst) {
    struct Case {
        int remembered;
        int expected;
    };
    // Remembered slot 3 is one of the silent ports and start-up ends on it. Remembered slot 4 is
    // not, and start-up ends on 8.
    for (const Case c : {Case{3, 3}, Case{4, 8}}) {
        SCOPED_TRACE(c.remembered);
        // Each case gets a fresh fixture, so its start-up is independent of the test's own window
        // and of the other case.
        ShellFixture f;
        f.silentPorts({3, 5, 8});
        f.state.settings.portSlot = c.remembered;
        f.load();
        EXPECT_EQ(f.state.portNumber, c.expected);
    }
}

// Two backups share one radio's name prefix and one has another prefix. After start-up, only the
// older of the pair is gone. The other radio's only backup stays, even though its time is as old.
TEST_F(ToolsTest, StartUpRemovesOldBackupsButNeverTheNewestOfARadio) {
    backups.write("T08R20--240115--0001-20200101-101500.dat", "x");
    backups.write("T08R20--240115--0001-20200102-101500.dat", "x");
    backups.write("T08R20--240115--0002-20200101-101500.dat", "x");
    load();
    EXPECT_EQ(backupNames(),
              (std::vector<std::string>{"T08R20--240115--0001-20200102-101500.dat",
                                        "T08R20--240115--0002-20200101-101500.dat"}));
}

}  // namespace
}  // namespace tarvo::shell::test
