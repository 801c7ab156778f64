/*
 * Drives the application's file dialogs as a user would, through child widgets found by object
 * name, and checks their effect on the shared AppState. That effect covers the image loaded or
 * saved, the adjustment-file request, the remembered folder and the prompts recorded. Each test
 * builds one FileDialogs over a state, a 1000x800 main window and a fresh temporary folder. open
 * shows a fresh dialog of a kind pointed at that folder, and confirm types a name and clicks the
 * confirm button. Tests call flushDeletes before using a QPointer to check whether a closed dialog
 * was destroyed.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTest>
#include <filesystem>

#include "files/image_file.h"
#include "files/ui/file_dialog.h"
#include "temp_dir.h"
#include "ui/qt_text.h"
#include "widget_test.h"

namespace tarvo::files::ui {
namespace {

using tarvo::test::child;
using tarvo::test::flushDeletes;
using tarvo::test::warning;

using K = FileDialogKind;
using tarvo::ui::qs;

// Gives a path the QString form that FileDialog::folder reports, so folders compare as text.
QString qpath(const std::filesystem::path& p) {
    return qs(p.string());
}

// Collects the row texts of a list in display order, for comparing with an expected QStringList.
QStringList texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// An image with a distinct value in every cell.
RadioImage patterned() {
    RadioImage image;
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        // The cast keeps only the low byte of b * 3 + j, so block 100, cell 5 holds 305 - 256 =
        // 49.
        for (int j = 0; j < 16; ++j)
            image.set(b, j, static_cast<std::uint8_t>(b * 3 + j));
    }
    return image;
}

// The application's dialogs over one state, a main window and a temporary folder.
class FileDialogTest : public ::testing::Test {
protected:
    FileDialogTest() { main.resize(1000, 800); }

    // A fresh dialog showing the temporary folder.
    FileDialog* open(K kind) {
        // Passing true asks for a fresh dialog, which replaces any open dialog of that kind, as
        // the one-instance test shows.
        FileDialog* d = dialogs.show(kind, true);
        d->setFolder(qpath(dir.path()));
        return d;
    }
    // Types the name exactly as given, blanks included. The tests check prompts and state right
    // after the click, so whatever confirm does has happened by the time this returns.
    static void confirm(FileDialog* d, const std::string& name) {
        child<QLineEdit>(d, "Text1")->setText(qs(name));
        QTest::mouseClick(child<QPushButton>(d, "Command_enter"), Qt::LeftButton);
    }

    // Member order matters: state takes the prompt, and dialogs takes the state and main window,
    // so each is built after what it uses. Reverse destruction removes the dialogs first.
    RecordingPrompt prompt;
    AppState state{prompt};
    TempDir dir;
    QWidget main;
    FileDialogs dialogs{state, &main};
};

TEST_F(FileDialogTest, ControlsAndCaptionsInTheLanguageAtOpening) {
    struct Row {
        K kind;
        Language language;
        const char* objectName;
        const char* title;
        const char* nameCaption;
        const char* pattern;
        const char* drive;
        const char* confirm;
        const char* cancel;
    };
    const Row rows[] = {
        {K::OpenImage, Language::Chinese, "Form_open_chann", "打开文件", "打开文件名：", "*.dat",
         "驱动器：", "确  定", "取  消"},
        {K::SaveImage, Language::Chinese, "Form_save_chann", "保存文件", "保存文件名：", "*.dat",
         "驱动器：", "确  定", "取  消"},
        {K::OpenAdjust, Language::Chinese, "Form_open_adj", "打开调整参数文件", "打开文件名：",
         "*.adj", "驱动器：", "确  定", "取  消"},
        {K::SaveAdjust, Language::Chinese, "Form_save_adj", "保存调整参数文件", "保存文件名：",
         "*.adj", "驱动器：", "确  定", "取  消"},
        {K::OpenImage, Language::English, "Form_open_chann", "Open File", "Open File:", "*.dat",
         "Drive:", "Confirm", "Cancel"},
        {K::SaveAdjust, Language::English, "Form_save_adj", "Save Adjust File",
         "Save File:", "*.adj", "Drive:", "Confirm", "Cancel"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.objectName);
        // Set before show, because the captions follow the language in force when the dialog
        // opens.
        state.language = r.language;
        FileDialog* d = dialogs.show(r.kind, true);
        EXPECT_EQ(d->objectName(), r.objectName);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(r.title));
        // Shown but not modal, so the main window stays usable while the dialog is up.
        EXPECT_FALSE(d->isModal());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(child<QLabel>(d, "Label_name")->text(), QString::fromUtf8(r.nameCaption));
        EXPECT_EQ(child<QLabel>(d, "Label_drive")->text(), QString::fromUtf8(r.drive));
        EXPECT_EQ(child<QPushButton>(d, "Command_enter")->text(), QString::fromUtf8(r.confirm));
        EXPECT_EQ(child<QPushButton>(d, "Command_close")->text(), QString::fromUtf8(r.cancel));
        // The name box starts with the kind's file pattern.
        EXPECT_EQ(child<QLineEdit>(d, "Text1")->text(), r.pattern);
        EXPECT_NE(child<QListWidget>(d, "Dir1"), nullptr);
        EXPECT_NE(child<QListWidget>(d, "File1"), nullptr);
        // Starts in the application's current folder, the system root heading the drives.
        EXPECT_EQ(d->folder(), QDir::currentPath());
        EXPECT_EQ(child<QComboBox>(d, "Drive1")->itemData(0).toString(),
                  QStorageInfo::root().rootPath());
    }
}

TEST_F(FileDialogTest, ListsFollowTheFolderAndAClickedFileBecomesTheName) {
    // Files that differ in suffix and case, plus a subfolder with one more file, show which names
    // each list takes.
    dir.write("a.dat", "");
    dir.write("B.DAT", "");
    dir.write("c.txt", "");
    std::filesystem::create_directory(dir.file("sub"));
    dir.write("sub/inner.dat", "");
    FileDialog* d = open(K::OpenImage);
    auto* dirs = child<QListWidget>(d, "Dir1");
    auto* files = child<QListWidget>(d, "File1");
    // Both .dat and .DAT are listed while c.txt is not, so the suffix is matched regardless of
    // case. The subfolder's file is not listed.
    EXPECT_EQ(texts(files), (QStringList{"a.dat", "B.DAT"}));
    // mid(1) skips the first entry of the folder list; after it come the parent entry and the
    // subfolder.
    EXPECT_EQ(texts(dirs).mid(1), (QStringList{"..", "sub"}));

    // Finds the entry by its exact text and double-clicks its centre in the viewport. An ASSERT
    // inside the lambda returns only from the lambda, not from the test.
    const auto activate = [&](const QString& entry) {
        QListWidgetItem* item = dirs->findItems(entry, Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr) << entry.toStdString();
        // A real double click: press and release, then the double click itself.
        const QPoint at = dirs->visualItemRect(item).center();
        QTest::mouseClick(dirs->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(dirs->viewport(), Qt::LeftButton, {}, at);
    };
    // Entering the subfolder changes both the folder and the file list, and .. leads back to the
    // temporary folder itself.
    activate("sub");
    EXPECT_EQ(d->folder(), qpath(dir.file("sub")));
    EXPECT_EQ(texts(files), QStringList{"inner.dat"});
    activate("..");
    EXPECT_EQ(d->folder(), qpath(dir.path()));

    // A single click on the second file, B.DAT, copies its name into the name box.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(files->item(1)).center());
    EXPECT_EQ(child<QLineEdit>(d, "Text1")->text(), "B.DAT");
}

TEST_F(FileDialogTest, ConfirmSavesAndLoadsTheImageInTheChosenFolderAndCloses) {
    // The image is cleared between the save and the load, so a match proves the data came from the
    // file.
    state.image = patterned();
    const RadioImage saved = state.image;
    QPointer<FileDialog> save = open(K::SaveImage);
    confirm(save, "radio.dat");
    RadioImage onDisk;
    // loadImageFile returns an empty result on success, so ASSERT_FALSE means the file was read
    // back.
    ASSERT_FALSE(loadImageFile(dir.file("radio.dat"), onDisk));
    EXPECT_EQ(onDisk, saved);
    // Chinese is the language the state starts with here, so the success prompt comes in Chinese.
    EXPECT_EQ(prompt.messages, std::vector{warning("操作提示", "参数保存完毕 ！")});
    flushDeletes();
    // A successful confirm closes the dialog, and current no longer returns it.
    EXPECT_TRUE(save.isNull());
    EXPECT_EQ(dialogs.current(K::SaveImage), nullptr);

    prompt.messages.clear();
    state.image = RadioImage{};
    state.language = Language::English;
    QPointer<FileDialog> load = open(K::OpenImage);
    // Blanks around the name are dropped before the file is looked up.
    confirm(load, " radio.dat ");
    EXPECT_EQ(state.image, saved);
    EXPECT_EQ(prompt.messages,
              std::vector{warning("Operate prompt", "Succeed fold the parameter from file.")});
    flushDeletes();
    EXPECT_TRUE(load.isNull());
}

TEST_F(FileDialogTest, RefusedNameIsReportedAndTheDialogStaysOpen) {
    struct Row {
        K kind;
        Language language;
        std::string name;
        PromptMessage message;
    };
    const Row rows[] = {
        // The initial name is the pattern itself.
        {K::OpenImage, Language::Chinese, "*.dat", warning("操作提示", "打开文件名无效 ")},
        {K::SaveImage, Language::English, "radio.Dat",
         warning("Operate prompt", "Advice don't modify file suffix name of system default ！")},
        {K::SaveAdjust, Language::Chinese, "cal.dat",
         warning("操作提示", "建议不要修改系统默认的文件后缀名！")},
    };
    // Each refusal shows its warning and leaves the dialog open and visible, so the user can
    // correct the name.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        prompt.messages.clear();
        state.language = r.language;
        QPointer<FileDialog> d = open(r.kind);
        confirm(d, r.name);
        EXPECT_EQ(prompt.messages, std::vector{r.message});
        flushDeletes();
        ASSERT_FALSE(d.isNull());
        EXPECT_TRUE(d->isVisible());
    }
    // The temporary folder stays empty, and no adjustment save was requested, so a refused name
    // acts on nothing.
    EXPECT_EQ(dir.entries(), 0);
    EXPECT_FALSE(state.adjustRequests.save);
}

// Builds the errors the file layer itself gives, so the check below shows the dialog repeats
// exactly that reason.
TEST_F(FileDialogTest, FailedFileIsReportedWithItsReasonAndChangesNothing) {
    // Line 0 holds 300 where a byte belongs; the rest of the file is sound.
    std::string text = formatImageFile(RadioImage{});
    // Replaces the first line up to but not including its CR LF, so the rest of the file keeps its
    // lines.
    text.replace(0, text.find("\r\n"),
                 " 0  0  0  300  1  1  1  1  1  1  1  1  1  1  1  1  1  1  1 ");
    dir.write("bad.dat", text);
    RadioImage scratch;
    const FileResult loadError = loadImageFile(dir.file("bad.dat"), scratch);
    ASSERT_TRUE(loadError);
    // The message quotes the bad value.
    ASSERT_NE(loadError->message(Language::Chinese).find("300"), std::string::npos);
    // Saving into a folder that does not exist fails; nothing may claim success.
    const FileResult saveError = saveImageFile(RadioImage{}, dir.file("missing/x.dat"));
    ASSERT_TRUE(saveError);

    struct Row {
        K kind;
        std::filesystem::path folder;
        std::string name;
        std::string reason;
    };
    const Row rows[] = {
        {K::OpenImage, dir.path(), "bad.dat", loadError->message(Language::Chinese)},
        {K::SaveImage, dir.file("missing"), "x.dat", saveError->message(Language::Chinese)},
    };
    // A patterned image in the state shows that neither a failed load nor a failed save touches
    // it.
    state.image = patterned();
    const RadioImage before = state.image;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        prompt.messages.clear();
        QPointer<FileDialog> d = open(r.kind);
        // Overrides the folder set by open, because the save row must point into a folder that
        // does not exist.
        d->setFolder(qpath(r.folder));
        confirm(d, r.name);
        EXPECT_EQ(prompt.messages, std::vector{warning("操作提示", r.reason)});
        EXPECT_EQ(state.image, before);
        flushDeletes();
        ASSERT_FALSE(d.isNull());
        EXPECT_TRUE(d->isVisible());
    }
    // The failed save did not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

TEST_F(FileDialogTest, AdjustmentDialogsHandTheNameAloneToTheAdjustmentEditor) {
    struct Row {
        K kind;
        std::string name;
        bool load;
        bool save;
    };
    const Row rows[] = {
        {K::OpenAdjust, "cal.adj", true, false},
        {K::SaveAdjust, " CAL.ADJ", false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Cleared for each row, so each row sees only the request its own confirm made.
        state.adjustRequests = {};
        // The lists show another folder; the name stays relative to the current folder.
        QPointer<FileDialog> d = open(r.kind);
        confirm(d, r.name);
        EXPECT_EQ(state.adjustRequests.load, r.load);
        EXPECT_EQ(state.adjustRequests.save, r.save);
        // The expected path is the name with leading blanks cut, and it stays relative: the folder
        // shown is not joined to it.
        EXPECT_EQ(state.adjustRequests.path, r.name.substr(r.name.find_first_not_of(' ')));
        flushDeletes();
        EXPECT_TRUE(d.isNull());
    }
    // Adjustment dialogs show no prompt and write no file; they only record the request in the
    // state.
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(dir.entries(), 0);
}

TEST_F(FileDialogTest, ImageDialogsStartInTheRememberedFolderWhileItExists) {
    // A folder name outside ASCII checks that the remembered path comes back intact from folder().
    std::filesystem::create_directory(dir.file("客户"));
    const std::string remembered = dir.file("客户").string();
    struct Row {
        K kind;
        std::string lastFolder;
        QString starts;
    };
    const Row rows[] = {
        {K::OpenImage, remembered, qs(remembered)},
        {K::SaveImage, remembered, qs(remembered)},
        {K::OpenImage, dir.file("gone").string(), QDir::currentPath()},
        {K::SaveImage, "", QDir::currentPath()},
        // The adjustment dialogs take the name in the current folder: their lists show it.
        {K::OpenAdjust, remembered, QDir::currentPath()},
        {K::SaveAdjust, remembered, QDir::currentPath()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lastFolder);
        // A fresh image dialog starts in the remembered folder. When that folder no longer exists,
        // or none is remembered, it starts in the current folder.
        state.settings.lastFolder = r.lastFolder;
        EXPECT_EQ(dialogs.show(r.kind, true)->folder(), r.starts);
    }
    // A dialog that is still open keeps the folder it shows.
    FileDialog* d = dialogs.show(K::OpenImage, true);
    d->setFolder(qpath(dir.path()));
    EXPECT_EQ(dialogs.show(K::OpenImage, false)->folder(), qpath(dir.path()));
}

TEST_F(FileDialogTest, OnlyAnImageFileOpenedOrSavedRemembersItsFolder) {
    std::filesystem::create_directory(dir.file("客户"));
    // An image saved here beforehand gives the open row a file to load.
    ASSERT_FALSE(saveImageFile(patterned(), dir.file("客户/radio.dat")));
    struct Row {
        const char* what;
        K kind;
        std::string name;  // empty: cancelled
        bool remembered;
    };
    const Row rows[] = {
        {"saved", K::SaveImage, "new.dat", true},
        {"opened", K::OpenImage, "radio.dat", true},
        {"refused name", K::SaveImage, "new.txt", false},
        {"failed open", K::OpenImage, "missing.dat", false},
        {"adjustment file", K::SaveAdjust, "cal.adj", false},
        {"cancelled", K::OpenImage, "", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Reset to /before on each row, so any row that stores a folder shows up.
        state.settings.lastFolder = "/before";
        FileDialog* d = dialogs.show(r.kind, true);
        d->setFolder(qpath(dir.file("客户")));
        // An empty name stands for cancel, which is done with the close button instead of confirm.
        if (r.name.empty()) {
            QTest::mouseClick(child<QPushButton>(d, "Command_close"), Qt::LeftButton);
        } else {
            confirm(d, r.name);
        }
        // Only a successful image save or load stores the folder shown. A refused name, a failed
        // open, an adjustment file and cancel all leave it unchanged.
        EXPECT_EQ(state.settings.lastFolder, r.remembered ? dir.file("客户").string() : "/before");
        // Runs pending deletions before the next row shows a fresh dialog.
        flushDeletes();
    }
}

TEST_F(FileDialogTest, OneInstancePerKindFreshOnRequestAndCancelJustCloses) {
    // With false, show reuses the open dialog of the same kind, and each kind has its own dialog.
    QPointer<FileDialog> first = dialogs.show(K::OpenImage, false);
    EXPECT_EQ(dialogs.show(K::OpenImage, false), first.data());
    EXPECT_NE(dialogs.show(K::SaveImage, false), first.data());

    // With true, the old dialog is destroyed at once: first is null even before flushDeletes runs.
    FileDialog* fresh = dialogs.show(K::OpenImage, true);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(dialogs.current(K::OpenImage), fresh);

    const RadioImage before = state.image;
    // Cancel closes only this kind's dialog and leaves the save dialog open. It changes no state
    // and records no prompt.
    QTest::mouseClick(child<QPushButton>(fresh, "Command_close"), Qt::LeftButton);
    flushDeletes();
    EXPECT_EQ(dialogs.current(K::OpenImage), nullptr);
    EXPECT_NE(dialogs.current(K::SaveImage), nullptr);
    EXPECT_EQ(state.image, before);
    EXPECT_TRUE(prompt.messages.empty());
}

}  // namespace
}  // namespace tarvo::files::ui
