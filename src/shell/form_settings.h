#pragma once

#include <QDialog>
#include <functional>

#include "core/app_state.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tarvo::shell {

// The settings dialog `Form_settings` (modal over the main window; it deletes itself when
// closed): in the frame `Frame_backups` the check boxes `Check_backup_reads` and
// `Check_backup_before_write`, the spin box `Spin_backup_age` (days) and the backups folder
// `Text_backup_folder` with `Command_browse`; in the frame `Frame_verify` the check boxes
// `Check_verify_editor` and `Check_verify_whole`; the buttons `Command_ok` (also Enter) and
// `Command_cancel` (also Escape). It edits a copy: only OK changes the application's settings.
class Form_settings : public QDialog {
    Q_OBJECT
public:
    // `saved` is called once with the settings after OK changed them, to keep them.
    Form_settings(AppState& state, QWidget* mainWindow, std::function<void(const Settings&)> saved);

    // Asks the user for a folder: (parent, caption, folder to start in); empty when cancelled.
    // A folder dialog of the system unless replaced (tests).
    std::function<QString(QWidget*, const QString&, const QString&)> chooseFolder;

    // Shows the settings in force, in the language of the moment, centred over the main window.
    void Form_Load();

public slots:
    void Command_ok_Click();
    void Command_cancel_Click();
    void Command_browse_Click();

private:
    AppState& state_;
    QWidget* main_;
    std::function<void(const Settings&)> saved_;
    QGroupBox* Frame_backups_ = nullptr;
    QGroupBox* Frame_verify_ = nullptr;
    QCheckBox* Check_backup_reads_ = nullptr;
    QCheckBox* Check_backup_before_write_ = nullptr;
    QCheckBox* Check_verify_editor_ = nullptr;
    QCheckBox* Check_verify_whole_ = nullptr;
    QLabel* Label_backup_age_ = nullptr;
    QSpinBox* Spin_backup_age_ = nullptr;
    QLabel* Label_backup_folder_ = nullptr;
    QLineEdit* Text_backup_folder_ = nullptr;
    QPushButton* Command_browse_ = nullptr;
    QLabel* Label_default_folder_ = nullptr;
    QPushButton* Command_ok_ = nullptr;
    QPushButton* Command_cancel_ = nullptr;
};

}  // namespace tarvo::shell
