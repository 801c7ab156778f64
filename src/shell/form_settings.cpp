/*
 * Builds the modal settings dialog in two steps: the constructor makes the controls, their ranges,
 * layout and tab order without any text, and `Form_Load` must then be called to fill the captions
 * in the current language, load the values from `state_.settings`, size and centre the dialog and
 * show it. OK copies the controls back into `state_.settings`, turns the folder into an absolute
 * path, hands the settings to `saved_` and accepts; Cancel rejects and leaves the settings
 * untouched. Browse goes through the replaceable `chooseFolder`, so the folder dialog can be
 * skipped.
 */
#include "shell/form_settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "files/backups.h"
#include "shell/settings_texts.h"
#include "ui/qt_text.h"
#include "ui/window_geometry.h"

namespace tarvo::shell {

using ui::qs;
namespace t = texts::settings;

namespace {

// The range the backup age can be set to, in days (ten years at most).
constexpr int kMinAgeDays = 1;
// `Spin_backup_age_` clamps the stored age to this range on load, so a stored 0 shows as 1, and OK
// then saves 1.
constexpr int kMaxAgeDays = 3650;

// Each control is made with its parent, so Qt deletes it with the dialog, and with an object name,
// so it can be found by that name.
template <class W>
W* make(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The default backup folder with the platform's separators, as it is shown and offered as a start
// folder.
QString defaultFolder() {
    return QDir::toNativeSeparators(qs(files::defaultBackupFolder().string()));
}

}  // namespace

Form_settings::Form_settings(AppState& state, QWidget* mainWindow,
                             std::function<void(const Settings&)> saved)
    : QDialog(mainWindow), state_(state), main_(mainWindow), saved_(std::move(saved)) {
    setObjectName(QStringLiteral("Form_settings"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    // The system folder dialog by default; anyone may replace it before Browse is pressed.
    chooseFolder = [](QWidget* parent, const QString& caption, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, caption, start);
    };

    Frame_backups_ = make<QGroupBox>(this, "Frame_backups");
    Check_backup_reads_ = make<QCheckBox>(Frame_backups_, "Check_backup_reads");
    Check_backup_before_write_ = make<QCheckBox>(Frame_backups_, "Check_backup_before_write");
    Label_backup_age_ = make<QLabel>(Frame_backups_, "Label_backup_age");
    Spin_backup_age_ = make<QSpinBox>(Frame_backups_, "Spin_backup_age");
    // The range is set here, before `Form_Load` sets the value, so that value is clamped to it.
    Spin_backup_age_->setRange(kMinAgeDays, kMaxAgeDays);
    // The buddy lets the label's shortcut key move the focus to the spin box; the folder label
    // does the same for the field.
    Label_backup_age_->setBuddy(Spin_backup_age_);
    Label_backup_folder_ = make<QLabel>(Frame_backups_, "Label_backup_folder");
    Text_backup_folder_ = make<QLineEdit>(Frame_backups_, "Text_backup_folder");
    // Wide enough for a folder as long as the default one.
    Text_backup_folder_->setMinimumWidth(
        Text_backup_folder_->fontMetrics().horizontalAdvance(defaultFolder() + "MM"));
    Label_backup_folder_->setBuddy(Text_backup_folder_);
    Command_browse_ = make<QPushButton>(Frame_backups_, "Command_browse");
    // Enter anywhere but on Cancel confirms the dialog, also from the Browse button.
    Command_browse_->setAutoDefault(false);
    Label_default_folder_ = make<QLabel>(Frame_backups_, "Label_default_folder");
    Label_default_folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Column 0 holds the labels, column 1 the fields (the one that stretches), column 2 the Browse
    // button; the check boxes span all three.
    auto* backups = new QGridLayout(Frame_backups_);
    backups->addWidget(Check_backup_reads_, 0, 0, 1, 3);
    backups->addWidget(Check_backup_before_write_, 1, 0, 1, 3);
    backups->addWidget(Label_backup_age_, 2, 0);
    backups->addWidget(Spin_backup_age_, 2, 1, Qt::AlignLeft);
    backups->addWidget(Label_backup_folder_, 3, 0);
    backups->addWidget(Text_backup_folder_, 3, 1);
    backups->addWidget(Command_browse_, 3, 2);
    // The default folder stands under the field and spans to the Browse column, so a long path
    // fits.
    backups->addWidget(Label_default_folder_, 4, 1, 1, 2);
    backups->setColumnStretch(1, 1);

    Frame_verify_ = make<QGroupBox>(this, "Frame_verify");
    Check_verify_editor_ = make<QCheckBox>(Frame_verify_, "Check_verify_editor");
    Check_verify_whole_ = make<QCheckBox>(Frame_verify_, "Check_verify_whole");
    auto* verify = new QVBoxLayout(Frame_verify_);
    verify->addWidget(Check_verify_editor_);
    verify->addWidget(Check_verify_whole_);

    Command_ok_ = make<QPushButton>(this, "Command_ok");
    // The default button is pressed by Enter.
    Command_ok_->setDefault(true);
    Command_cancel_ = make<QPushButton>(this, "Command_cancel");
    connect(Command_ok_, &QPushButton::clicked, this, &Form_settings::Command_ok_Click);
    connect(Command_cancel_, &QPushButton::clicked, this, &Form_settings::Command_cancel_Click);
    connect(Command_browse_, &QPushButton::clicked, this, &Form_settings::Command_browse_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command_ok_);
    buttons->addWidget(Command_cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame_backups_);
    layout->addWidget(Frame_verify_);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Top to bottom, as the controls are shown.
    setTabOrder(Check_backup_reads_, Check_backup_before_write_);
    setTabOrder(Check_backup_before_write_, Spin_backup_age_);
    setTabOrder(Spin_backup_age_, Text_backup_folder_);
    setTabOrder(Text_backup_folder_, Command_browse_);
    setTabOrder(Command_browse_, Check_verify_editor_);
    setTabOrder(Check_verify_editor_, Check_verify_whole_);
    setTabOrder(Check_verify_whole_, Command_ok_);
    setTabOrder(Command_ok_, Command_cancel_);
}

void Form_settings::Form_Load() {
    const Language language = state_.language;
    setWindowTitle(qs(t::kCaption, language));
    Frame_backups_->setTitle(qs(t::kFrameBackups, language));
    Check_backup_reads_->setText(qs(t::kBackupReads, language));
    Check_backup_before_write_->setText(qs(t::kBackupBeforeWrite, language));
    Label_backup_age_->setText(qs(t::kBackupAge, language));
    Label_backup_folder_->setText(qs(t::kBackupFolder, language));
    Command_browse_->setText(qs(t::kBrowse, language));
    // The default folder goes on a second line below its caption.
    Label_default_folder_->setText(qs(t::kDefaultFolder, language) + '\n' + defaultFolder());
    Frame_verify_->setTitle(qs(t::kFrameVerify, language));
    Check_verify_editor_->setText(qs(t::kVerifyEditor, language));
    Check_verify_whole_->setText(qs(t::kVerifyWhole, language));
    Command_ok_->setText(qs(t::kOk, language));
    Command_cancel_->setText(qs(t::kCancel, language));

    const Settings& s = state_.settings;
    Check_backup_reads_->setChecked(s.backupReads);
    Check_backup_before_write_->setChecked(s.backupBeforeWrite);
    Spin_backup_age_->setValue(s.backupAgeDays);
    // The folder is stored with forward slashes (from `QDir::cleanPath`) and shown with the
    // platform's own separators.
    Text_backup_folder_->setText(QDir::toNativeSeparators(qs(s.backupFolder)));
    Check_verify_editor_->setChecked(s.verifyEditorWrites);
    Check_verify_whole_->setChecked(s.verifyWholeWrite);

    // As large as its texts need, centred over the main window.
    adjustSize();
    // `size()` is read after `adjustSize()`, so the dialog is centred at the size its texts need.
    setGeometry(ui::centredInMain(main_, size(), /*global=*/true));
    show();
    // Focus is set after `show()` so it lands on the first control of the tab order.
    Check_backup_reads_->setFocus();
}

void Form_settings::Command_ok_Click() {
    Settings& s = state_.settings;
    s.backupReads = Check_backup_reads_->isChecked();
    s.backupBeforeWrite = Check_backup_before_write_->isChecked();
    s.backupAgeDays = Spin_backup_age_->value();
    // A relative folder is taken from the current folder now, so it means the same next run.
    const QString folder = QDir::fromNativeSeparators(Text_backup_folder_->text().trimmed());
    // An empty field stays an empty string; otherwise, say with the current folder /home/a, the
    // text "bk/../saves" is saved as "/home/a/saves".
    s.backupFolder = folder.isEmpty()
                         ? std::string()
                         : ui::str(QDir::cleanPath(QDir::current().absoluteFilePath(folder)));
    s.verifyEditorWrites = Check_verify_editor_->isChecked();
    s.verifyWholeWrite = Check_verify_whole_->isChecked();
    // `saved_` gets the same object just changed in `state_`, after every field was copied.
    if (saved_) saved_(s);
    // `accept()` closes the dialog, which then deletes itself.
    accept();
}

void Form_settings::Command_cancel_Click() {
    reject();
}

void Form_settings::Command_browse_Click() {
    // The chooser starts in the typed folder, or in the default one when the field is empty; a
    // cancelled chooser returns empty and the field keeps its text.
    const QString typed = Text_backup_folder_->text().trimmed();
    const QString chosen = chooseFolder(this, qs(t::kChooseFolder, state_.language),
                                        typed.isEmpty() ? defaultFolder() : typed);
    if (!chosen.isEmpty()) Text_backup_folder_->setText(QDir::toNativeSeparators(chosen));
}

}  // namespace tarvo::shell
