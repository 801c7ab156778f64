/*
 * Builds the non-modal comparison window: a heading, a list with one row for each difference (or a
 * single "no differences" row), and the Save and Close buttons. Rows are added in the order of
 * `differences_`, so a row index chosen by double-click or Enter maps straight back to a
 * difference, and one that has a place becomes the `placeChosen` signal. Save asks for a path and
 * writes the lines with `files::writeFileReplacing`; a failed write is reported through the
 * application's prompt, and the list stays as it was.
 */
#include "shell/compare_window.h"

#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <utility>

#include "files/safe_file.h"
#include "shell/compare_texts.h"
#include "ui/qt_text.h"

namespace tarvo::shell {

using ui::qs;

namespace {
// Room for the longest lines (a run of bytes with both values) at the usual font.
constexpr int kWidth = 700;
constexpr int kHeight = 450;
}  // namespace

Form_compare::Form_compare(AppState& state, const Bilingual& title, const Bilingual& heading,
                           compare::Differences differences, QWidget* mainWindow)
    : QDialog(mainWindow), state_(state), differences_(std::move(differences)) {
    // The language is read once, so the captions keep the language of the moment the window was
    // made, even if the setting changes later.
    const Language language = state_.language;
    setObjectName(QStringLiteral("Form_compare"));
    setModal(false);
    // Closing deletes the dialog, and with it the differences it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qs(title, language));

    Label_heading_ = new QLabel(qs(heading, language), this);
    Label_heading_->setObjectName(QStringLiteral("Label_heading"));
    Label_heading_->setTextFormat(Qt::PlainText);
    Label_heading_->setWordWrap(true);
    Label_heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    List_differences_ = new QListWidget(this);
    List_differences_->setObjectName(QStringLiteral("List_differences"));
    List_differences_->setAccessibleName(qs(compare_texts::kList, language));
    List_differences_->setUniformItemSizes(true);
    // Row i shows `differences_[i]`; `choose` relies on this one-to-one order to turn a row back
    // into a difference.
    for (const compare::Difference& d : differences_)
        List_differences_->addItem(qs(d.text));
    // This placeholder row sits at index 0 of an empty list; `choose` rejects it because 0 is not
    // below a size of 0.
    if (differences_.empty())
        List_differences_->addItem(qs(compare_texts::kNoDifferences, language));
    // A current row from the start lets Enter choose the first line without a click first.
    List_differences_->setCurrentRow(0);
    // The filter sees the list's key presses before the dialog does, which is how Enter reaches
    // `choose` instead of the dialog's buttons.
    List_differences_->installEventFilter(this);
    connect(List_differences_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { choose(List_differences_->row(item)); });

    Command_save_ = new QPushButton(qs(compare_texts::kSave, language), this);
    Command_save_->setObjectName(QStringLiteral("Command_save"));
    // An empty comparison has nothing to save.
    Command_save_->setEnabled(!differences_.empty());
    Command_close_ = new QPushButton(qs(compare_texts::kClose, language), this);
    Command_close_->setObjectName(QStringLiteral("Command_close"));
    connect(Command_save_, &QPushButton::clicked, this, &Form_compare::Command_save_Click);
    connect(Command_close_, &QPushButton::clicked, this, &Form_compare::Command_close_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command_save_);
    buttons->addWidget(Command_close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label_heading_);
    layout->addWidget(List_differences_, 1);
    layout->addLayout(buttons);
    resize(kWidth, kHeight);
    // Focus starts on the list so the keys go to it and through the filter at once.
    List_differences_->setFocus();
}

bool Form_compare::saveList(const QString& path) {
    // The path is passed as UTF-16 so names outside the local code page keep their characters.
    const files::FileResult error = files::writeFileReplacing(
        std::filesystem::path(path.toStdU16String()), compare::linesOf(differences_));
    // A set `FileResult` carries the failure; its message is shown in the user's language, and
    // false is returned.
    if (error) {
        state_.prompt().show({PromptIcon::Warning, titles::kPromptLower.str(state_.language),
                              error->message(state_.language)});
    }
    return !error;
}

void Form_compare::Command_save_Click() {
    const Language language = state_.language;
    const QString path = QFileDialog::getSaveFileName(this, qs(compare_texts::kSaveTitle, language),
                                                      qs(state_.settings.lastFolder),
                                                      qs(compare_texts::kTextFiles, language));
    // A cancelled file dialog gives an empty path, and then nothing is written and no message is
    // shown.
    if (!path.isEmpty()) saveList(path);
}

void Form_compare::Command_close_Click() {
    close();
}

// Enter on a line chooses it, and goes no further: the dialog would press a button with it.
bool Form_compare::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the list are handled here; every other event goes on to the base class
    // unchanged.
    if (watched == List_differences_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(List_differences_->currentRow());
            // Returning true ends the event here, so the dialog never gets to press a button with
            // this Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Form_compare::choose(int index) {
    // Rejects -1 (no current row) and any row past the differences, such as the placeholder row of
    // an empty comparison.
    if (index < 0 || index >= static_cast<int>(differences_.size())) return;
    const auto& place = differences_[static_cast<std::size_t>(index)].place;
    // A difference without a place emits nothing, so choosing it does nothing.
    if (place) emit placeChosen(*place);
}

}  // namespace tarvo::shell
