#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

#include "core/app_state.h"
#include "files/file_name_rules.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tarvo::files::ui {

// The application's own file dialog (non-modal): a drive list `Drive1`, a directory list
// `Dir1` (the current folder, ".." and its subfolders), a file list `File1` filtered by the
// dialog's pattern, the name box `Text1` and the buttons `Command_enter` (confirm) and
// `Command_close` (cancel). Its object name is the dialog's: Form_open_chann,
// Form_save_chann, Form_open_adj or Form_save_adj. It deletes itself when closed. The image
// file dialogs start in the folder remembered in the settings (when it still exists) and
// remember the folder of every image file they opened or saved.
class FileDialog : public QDialog {
    Q_OBJECT
public:
    FileDialog(FileDialogKind kind, AppState& state, QWidget* mainWindow);

    FileDialogKind kind() const { return kind_; }
    // The folder the directory list shows.
    QString folder() const;
    void setFolder(const QString& folder);

public slots:
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command_enter_Click();
    void Command_close_Click();

private:
    void fillDrives();
    void fillDirectories();
    void fillFiles();
    void selectDrive();
    void Dir1_Activated(QListWidgetItem* item);
    // Loads or saves the image file; false (after the warning) when the file failed.
    bool transferImage(const std::string& path);

    FileDialogKind kind_;
    AppState& state_;
    // Widgets are created by the implementation.
    QComboBox* Drive1_ = nullptr;
    QListWidget* Dir1_ = nullptr;
    QListWidget* File1_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QLabel* Label_drive_ = nullptr;
    QLabel* Label_name_ = nullptr;
    QPushButton* Command_enter_ = nullptr;
    QPushButton* Command_close_ = nullptr;
    QString folder_;
};

// The one instance of each file dialog in the application, shared by the main window and the
// editors (so that "closes and reopens" from one place also closes a dialog opened from
// another).
class FileDialogs {
public:
    FileDialogs(AppState& state, QWidget* mainWindow);
    ~FileDialogs();
    FileDialogs(const FileDialogs&) = delete;
    FileDialogs& operator=(const FileDialogs&) = delete;

    // Shows the dialog; with `fresh`, an open instance is closed first so it starts anew.
    FileDialog* show(FileDialogKind kind, bool fresh);
    void close(FileDialogKind kind);
    FileDialog* current(FileDialogKind kind) const;

private:
    AppState& state_;
    QWidget* mainWindow_;
    std::array<QPointer<FileDialog>, 4> dialogs_;
};

}  // namespace tarvo::files::ui
