#include "files/ui/file_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <filesystem>

#include "files/image_file.h"
#include "ui/qt_text.h"
#include "ui/window_geometry.h"

namespace tarvo::files::ui {

using tarvo::ui::qs;
using tarvo::ui::str;

namespace {

// What tells the four dialogs apart, in the order of FileDialogKind.
struct DialogTexts {
    const char* objectName;
    const char* pattern;
    Bilingual title;
    Bilingual nameCaption;
};

constexpr Bilingual kOpenName{"打开文件名：", "Open File:"};
constexpr Bilingual kSaveName{"保存文件名：", "Save File:"};

constexpr std::array<DialogTexts, 4> kDialogs{{
    {"Form_open_chann", "*.dat", {"打开文件", "Open File"}, kOpenName},
    {"Form_save_chann", "*.dat", {"保存文件", "Save File"}, kSaveName},
    {"Form_open_adj", "*.adj", {"打开调整参数文件", "Open Adjust File"}, kOpenName},
    {"Form_save_adj", "*.adj", {"保存调整参数文件", "Save Adjust File"}, kSaveName},
}};

constexpr Bilingual kDriveCaption{"驱动器：", "Drive:"};
constexpr Bilingual kConfirm{"确  定", "Confirm"};
constexpr Bilingual kCancel{"取  消", "Cancel"};

std::size_t indexOf(FileDialogKind kind) {
    return static_cast<std::size_t>(kind);
}
const DialogTexts& textsOf(FileDialogKind kind) {
    return kDialogs[indexOf(kind)];
}

// The file system takes the path as UTF-8 on every platform.
std::filesystem::path fsPath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The root folders of the mounted volumes (the drives on Windows), the system root first.
QStringList volumeRoots() {
    const QString systemRoot = QStorageInfo::root().rootPath();
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Single files mounted into a container are no drives.
        if (volume.isValid() && volume.isReady() && root != systemRoot && QFileInfo(root).isDir())
            roots << root;
    }
    roots.removeDuplicates();
    roots.sort(Qt::CaseInsensitive);
    roots.prepend(systemRoot);
    return roots;
}

constexpr int kPathRole = Qt::UserRole;

// The image file dialogs take the file from the folder the lists show, so they start in the
// folder of the last image file opened or saved. The adjustment dialogs take the name in the
// application's current folder whatever the lists show: they start there, and a folder chosen
// in them is not remembered.
bool remembersFolder(FileDialogKind kind) {
    return kind == FileDialogKind::OpenImage || kind == FileDialogKind::SaveImage;
}

}  // namespace

FileDialog::FileDialog(FileDialogKind kind, AppState& state, QWidget* mainWindow)
    : QDialog(mainWindow), kind_(kind), state_(state) {
    const DialogTexts& t = textsOf(kind);
    const Language language = state.language;
    setObjectName(t.objectName);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(qs(t.title, language));

    Label_drive_ = new QLabel(qs(kDriveCaption, language), this);
    Label_drive_->setObjectName("Label_drive");
    Drive1_ = new QComboBox(this);
    Drive1_->setObjectName("Drive1");
    Label_drive_->setBuddy(Drive1_);
    Dir1_ = new QListWidget(this);
    Dir1_->setObjectName("Dir1");
    File1_ = new QListWidget(this);
    File1_->setObjectName("File1");
    Label_name_ = new QLabel(qs(t.nameCaption, language), this);
    Label_name_->setObjectName("Label_name");
    Text1_ = new QLineEdit(QString::fromLatin1(t.pattern), this);
    Text1_->setObjectName("Text1");
    Label_name_->setBuddy(Text1_);
    Command_enter_ = new QPushButton(qs(kConfirm, language), this);
    Command_enter_->setObjectName("Command_enter");
    Command_close_ = new QPushButton(qs(kCancel, language), this);
    Command_close_->setObjectName("Command_close");
    // Return in the lists moves between folders; only the name box confirms with it.
    Command_enter_->setAutoDefault(false);
    Command_close_->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label_drive_, 0, 0);
    layout->addWidget(Drive1_, 0, 1);
    layout->addWidget(Dir1_, 1, 0, 1, 2);
    layout->addWidget(File1_, 1, 2, 1, 2);
    layout->addWidget(Label_name_, 2, 0);
    layout->addWidget(Text1_, 2, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_enter_);
    buttons->addWidget(Command_close_);
    layout->addLayout(buttons, 3, 0, 1, 4);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(1, 1);

    connect(Drive1_, &QComboBox::activated, this, &FileDialog::Drive1_Change);
    connect(Dir1_, &QListWidget::itemActivated, this, &FileDialog::Dir1_Activated);
    connect(File1_, &QListWidget::itemClicked, this, &FileDialog::File1_Click);
    connect(Text1_, &QLineEdit::returnPressed, this, &FileDialog::Command_enter_Click);
    connect(Command_enter_, &QPushButton::clicked, this, &FileDialog::Command_enter_Click);
    connect(Command_close_, &QPushButton::clicked, this, &FileDialog::Command_close_Click);

    fillDrives();
    const QString remembered = qs(state.settings.lastFolder);
    setFolder(remembersFolder(kind) && QFileInfo(remembered).isDir() ? remembered
                                                                     : QDir::currentPath());

    // Half the main window's width and height, centred in its inner area.
    const QSize size = tarvo::ui::sizeFromMain(mainWindow, 2, 2);
    const QRect centred = tarvo::ui::centredInMain(mainWindow, size, true);
    if (kind == FileDialogKind::OpenAdjust || kind == FileDialogKind::SaveAdjust) {
        // The adjustment dialogs open at the top of that area, title bar included: the
        // adjustment editor is centred there too, and its buttons, at its foot, stay in sight.
        resize(size);
        move(centred.left(),
             centred.top() - tarvo::ui::centredInMain(mainWindow, size, false).top());
    } else {
        setGeometry(centred);
    }
}

QString FileDialog::folder() const {
    return folder_;
}

void FileDialog::setFolder(const QString& folder) {
    folder_ = QDir(folder).absolutePath();
    selectDrive();
    fillDirectories();
    Dir1_Change();
}

void FileDialog::fillDrives() {
    const QSignalBlocker block(Drive1_);
    Drive1_->clear();
    for (const QString& root : volumeRoots())
        Drive1_->addItem(QDir::toNativeSeparators(root), root);
}

void FileDialog::selectDrive() {
    const QString root = QStorageInfo(folder_).rootPath();
    const QSignalBlocker block(Drive1_);
    int index = Drive1_->findData(root);
    if (index < 0 && !root.isEmpty()) {
        Drive1_->addItem(QDir::toNativeSeparators(root), root);
        index = Drive1_->count() - 1;
    }
    Drive1_->setCurrentIndex(index);
}

void FileDialog::fillDirectories() {
    Dir1_->clear();
    const QDir dir(folder_);
    // The open folder heads the list, as the place the file list shows.
    auto* here = new QListWidgetItem(QDir::toNativeSeparators(folder_), Dir1_);
    here->setData(kPathRole, folder_);
    Dir1_->setCurrentItem(here);
    if (!dir.isRoot()) {
        auto* up = new QListWidgetItem(QStringLiteral(".."), Dir1_);
        up->setData(kPathRole, QFileInfo(folder_).absolutePath());
    }
    const QStringList names =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, Dir1_);
        item->setData(kPathRole, dir.absoluteFilePath(name));
    }
}

void FileDialog::fillFiles() {
    File1_->clear();
    // Files whose suffix differs only in case are listed too (radio.DAT is a valid name).
    const QStringList names = QDir(folder_).entryList({QString::fromLatin1(textsOf(kind_).pattern)},
                                                      QDir::Files, QDir::Name | QDir::IgnoreCase);
    File1_->addItems(names);
}

void FileDialog::Drive1_Change() {
    const QString root = Drive1_->currentData(kPathRole).toString();
    if (!root.isEmpty()) setFolder(root);
}

void FileDialog::Dir1_Activated(QListWidgetItem* item) {
    if (item != nullptr) setFolder(item->data(kPathRole).toString());
}

void FileDialog::Dir1_Change() {
    fillFiles();
}

void FileDialog::File1_Click() {
    if (const QListWidgetItem* item = File1_->currentItem()) Text1_->setText(item->text());
}

void FileDialog::Command_enter_Click() {
    const std::string name = str(Text1_->text());
    const NameCheck check = checkFileName(kind_, name);
    if (check != NameCheck::Ok) {
        state_.show(fileNameMessage(kind_, check));
        return;
    }
    const std::string path = filePathFor(kind_, str(folder_), name);
    switch (kind_) {
        case FileDialogKind::OpenImage:
        case FileDialogKind::SaveImage:
            if (!transferImage(path)) return;
            state_.settings.lastFolder = str(folder_);
            break;
        case FileDialogKind::OpenAdjust:
            state_.adjustRequests.path = path;
            state_.adjustRequests.load = true;
            break;
        case FileDialogKind::SaveAdjust:
            state_.adjustRequests.path = path;
            state_.adjustRequests.save = true;
            break;
    }
    close();
}

bool FileDialog::transferImage(const std::string& path) {
    const bool load = kind_ == FileDialogKind::OpenImage;
    // A file opened is one step of the undo history, apart from what was changed before it.
    if (load) state_.noteEdit(stepName(steps::kEdit));
    const FileResult error = load ? loadImageFile(fsPath(path), state_.image)
                                  : saveImageFile(state_.image, fsPath(path));
    if (error) {
        // The image (or the file on disk) is as it was; the user may correct the name.
        state_.prompt().show({PromptIcon::Warning, titles::kPromptLower.str(state_.language),
                              error->message(state_.language)});
        return false;
    }
    if (load) {
        state_.noteEdit(stepName(steps::kOpenFile));
        state_.imageChanged.notify();
    }
    state_.show({PromptIcon::Warning, titles::kPromptLower, load ? kImageLoaded : kImageSaved});
    return true;
}

void FileDialog::Command_close_Click() {
    close();
}

FileDialogs::FileDialogs(AppState& state, QWidget* mainWindow)
    : state_(state), mainWindow_(mainWindow) {}

FileDialogs::~FileDialogs() {
    // The dialogs refer to the state; none outlives the service that made it.
    for (QPointer<FileDialog>& dialog : dialogs_)
        delete dialog.data();
}

FileDialog* FileDialogs::show(FileDialogKind kind, bool fresh) {
    QPointer<FileDialog>& dialog = dialogs_[indexOf(kind)];
    if (dialog && fresh) {
        delete dialog.data();
    }
    if (!dialog) dialog = new FileDialog(kind, state_, mainWindow_);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

void FileDialogs::close(FileDialogKind kind) {
    if (FileDialog* dialog = current(kind)) dialog->close();
}

FileDialog* FileDialogs::current(FileDialogKind kind) const {
    return dialogs_[indexOf(kind)];
}

}  // namespace tarvo::files::ui
