/*
 * Runs the main window's Tools work: the backups folder, the comparisons and the settings. A
 * comparison with a file, with a radio read, or with the safety net's read back always ends in
 * showDifferences. That method replaces any open comparison window and passes a chosen difference
 * on to openAt. The net performs the radio reads. A progress dialog follows one read at a time and
 * is deleted when the read ends or when this object is destroyed.
 */
#include "shell/safety_tools.h"

#include <ctime>
#include <system_error>

#include <QDir>
#include <QFileDialog>
#include <QProgressDialog>

#include "files/adjust_file.h"
#include "files/backups.h"
#include "files/file_name_rules.h"
#include "files/image_file.h"
#include "files/ui/file_dialog.h"
#include "shell/compare_window.h"
#include "shell/form_settings.h"
#include "shell/settings_store.h"
#include "shell/tools_texts.h"
#include "ui/qt_text.h"

namespace tarvo::shell {

using ui::qs;
namespace fs = std::filesystem;
namespace tt = texts::tools;

// Parented to the main window, so Qt deletes it with the window. The net gets the link, a clock in
// seconds and a callback for what its read back finds.
SafetyTools::SafetyTools(AppState& state, link::LinkServices& link,
                         files::ui::FileDialogs& fileDialogs, QWidget* mainWindow,
                         std::function<void(compare::Place)> openAt)
    : QObject(mainWindow),
      state_(state),
      fileDialogs_(fileDialogs),
      mainWindow_(mainWindow),
      openAt_(std::move(openAt)),
      net_(state, {link, [] { return std::time(nullptr); },
                   [this](const compare::Differences& d) {
                       // There is no subject here, because the verify heading has no %1. Passing
                       // this very object selects the verify title.
                       showDifferences(tt::kVerifyHeading, {}, d);
                   }}) {}

SafetyTools::~SafetyTools() {
    // While a read runs, its progress dialog is still open, and it is deleted with this object.
    // Once the read has ended the pointer is null, and nothing is deleted.
    delete reading_.data();
}

Form_compare* SafetyTools::comparison() const {
    return comparison_.data();
}

void SafetyTools::saveSettings() {
    // Without a store, the settings change only in memory for this run.
    if (store_ != nullptr) store_->save(state_.settings);
}

// With both flags on, the note has two lines joined by a newline; with neither, it is an empty
// string.
QString SafetyTools::writeNote() const {
    const Language l = state_.language;
    QStringList lines;
    if (state_.settings.backupBeforeWrite)
        lines << qs(tt::kNoteBackup, l)
                     .arg(QDir::toNativeSeparators(QString::fromStdString(net_.folder().string())));
    if (state_.settings.verifyWholeWrite) lines << qs(tt::kNoteVerify, l);
    return lines.join(QLatin1Char('\n'));
}

void SafetyTools::startUp() {
    net_.prune();
}

void SafetyTools::showDifferences(const Bilingual& heading, const QString& subject,
                                  const compare::Differences& differences) {
    // Compares addresses, not texts, so only the kVerifyHeading object itself picks the verify
    // title.
    const bool verify = &heading == &tt::kVerifyHeading;
    // The heading with the subject (a file) in it, in both languages.
    const auto with = [&subject](std::string_view text) {
        const QString t = qs(text);
        // An empty subject leaves the heading as written, so headings without %1 pass through
        // unchanged.
        return (subject.isEmpty() ? t : t.arg(subject)).toStdString();
    };
    const std::string zh = with(heading.zh);
    const std::string en = with(heading.en);
    if (comparison_) comparison_->close();
    comparison_ = new Form_compare(state_, verify ? tt::kVerifyTitle : tt::kCompareTitle,
                                   Bilingual{zh, en}, differences, mainWindow_);
    connect(comparison_, &Form_compare::placeChosen, this,
            [this](const compare::Place& place) { openAt_(place); });
    comparison_->show();
    comparison_->raise();
}

// --- entries --------------------------------------------------------------------------------

void SafetyTools::Tools_backups_Click() {
    const fs::path folder = net_.folder();
    std::error_code error;
    // The folder is made first, so the open dialog can show it even before any backup exists; if
    // making it fails, the method stops and shows the reason.
    fs::create_directories(folder, error);
    if (error) {
        state_.show(tt::kFolderNotMade, error.message());
        return;
    }
    files::ui::FileDialog* dialog =
        fileDialogs_.show(files::FileDialogKind::OpenImage, /*fresh=*/true);
    if (dialog != nullptr) dialog->setFolder(QString::fromStdString(folder.string()));
}

void SafetyTools::Tools_compare_file_Click() {
    const Language l = state_.language;
    const QString start = QString::fromStdString(state_.settings.lastFolder);
    const QString file = QFileDialog::getOpenFileName(mainWindow_, qs(tt::kChooseFile, l), start,
                                                      qs(tt::kFileFilter, l));
    if (!file.isEmpty()) compareWithFile(file.toStdString());
}

void SafetyTools::compareWithFile(const fs::path& file) {
    const Language l = state_.language;
    compare::Differences found;
    files::FileResult failed;
    // The file's name alone picks the adjustment or the image loader, and with it the matching
    // comparison.
    if (files::isAdjustFileName(file)) {
        AlignmentTable table{};
        failed = files::loadAdjustFile(file, table);
        // The file comes first and the open data second, matching the heading's file value -> open
        // value order.
        if (!failed) found = compare::alignmentDifferences(table, state_.workingAlignment);
    } else {
        RadioImage image;
        failed = files::loadImageFile(file, image);
        if (!failed) found = compare::imageDifferences(image, state_.image);
    }
    if (failed) {
        state_.show(tt::kFileNotCompared, failed->message(l));
        return;
    }
    showDifferences(tt::kFileHeading,
                    QDir::toNativeSeparators(QString::fromStdString(file.string())), found);
}

void SafetyTools::Tools_compare_radio_Click() {
    // A second click during a read only brings the read's dialog forward.
    if (net_.reading()) {
        if (reading_) reading_->raise();
        return;
    }
    reading_ =
        new QProgressDialog(qs(tt::kReadingRadio, state_.language), QString(), 0, 100, mainWindow_);
    reading_->setObjectName(QStringLiteral("Form_compare_read"));
    reading_->setWindowTitle(qs(tt::kCompareTitle, state_.language));
    reading_->setMinimumDuration(0);
    reading_->setValue(0);
    reading_->show();
    net_.readRadio(
        [this](int percent) {
            if (reading_) reading_->setValue(percent);
        },
        [this](const AppState* read) {
            // The dialog is deleted before any result is shown; a null read shows nothing.
            delete reading_.data();
            if (read != nullptr)
                showDifferences(tt::kRadioHeading, {},
                                compare::imageDifferences(read->image, state_.image));
        });
}

void SafetyTools::Tools_settings_Click() {
    auto* dialog =
        new Form_settings(state_, mainWindow_, [this](const Settings&) { saveSettings(); });
    dialog->Form_Load();
}

}  // namespace tarvo::shell
