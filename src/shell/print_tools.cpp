/*
 * Serves the print, print preview and PDF export entries. Each first asks for a sheet choice
 * through the replaceable chooseSheet callback, keeps it in choice_, and stops on cancel. The
 * sheet is built afresh from the image, the language, the radio status and today's date on every
 * paint. Printing and preview set the page up from the chosen paper before painting. Export writes
 * the PDF bytes through the replacing file writer and shows a write error through the prompt.
 */
#include "shell/print_tools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/safe_file.h"
#include "print/print_texts.h"
#include "shell/settings_texts.h"
#include "ui/qt_text.h"

namespace tarvo::shell {

namespace {

using ui::qs;

namespace pt {
using print::texts::kFm;
using print::texts::kOptions;
using print::texts::kSignalling;
inline constexpr Bilingual kChoiceTitle = print::texts::kSheetTitle;
inline constexpr Bilingual kChannels{"信道（总是打印）", "Channels (always printed)"};
inline constexpr Bilingual kPaper{"纸张：", "Paper:"};
inline constexpr Bilingual kPreviewTitle{"打印预览", "Print preview"};
inline constexpr Bilingual kSaveTitle{"导出 PDF", "Export PDF"};
inline constexpr Bilingual kPdfFilter{"PDF 文件 (*.pdf)", "PDF files (*.pdf)"};
inline constexpr Bilingual kSaveFailed{"未能保存 PDF 文件", "The PDF file could not be saved"};
}  // namespace pt

}  // namespace

PrintTools::PrintTools(AppState& state, QWidget* mainWindow)
    : QObject(mainWindow), state_(state), mainWindow_(mainWindow) {
    // By default the choice comes from askSheet's dialog; replacing chooseSheet changes where
    // print, preview and export get their choice.
    chooseSheet = [this] { return askSheet(); };
}

// The section choice: the channels always, FM, options and signalling ticked as chosen last,
// and the paper.
std::optional<SheetChoice> PrintTools::askSheet() {
    const Language l = state_.language;
    QDialog dialog(mainWindow_);
    dialog.setObjectName("Form_print_choice");
    dialog.setWindowTitle(qs(pt::kChoiceTitle, l));
    auto* layout = new QVBoxLayout(&dialog);
    const auto box = [&](const char* name, const Bilingual& caption, bool on) {
        auto* check = new QCheckBox(qs(caption, l), &dialog);
        check->setObjectName(name);
        check->setChecked(on);
        layout->addWidget(check);
        return check;
    };
    // The channels box is always ticked and cannot be changed.
    box("Check_print_channels", pt::kChannels, true)->setEnabled(false);
    QCheckBox* fm = box("Check_print_fm", pt::kFm, choice_.sections.fm);
    QCheckBox* options = box("Check_print_options", pt::kOptions, choice_.sections.options);
    QCheckBox* signalling =
        box("Check_print_signalling", pt::kSignalling, choice_.sections.signalling);
    auto* form = new QFormLayout;
    auto* paper = new QComboBox(&dialog);
    paper->setObjectName("Combo_print_paper");
    paper->addItems({"A4", "Letter"});
    // Index 0 is A4 and index 1 is Letter; the same mapping converts the index back on accept.
    paper->setCurrentIndex(choice_.paper == print::Paper::A4 ? 0 : 1);
    form->addRow(qs(pt::kPaper, l), paper);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(qs(texts::settings::kOk, l));
    buttons->button(QDialogButtonBox::Cancel)->setText(qs(texts::settings::kCancel, l));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Cancel or closing the dialog gives nullopt and leaves choice_ as it was.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return SheetChoice{{fm->isChecked(), options->isChecked(), signalling->isChecked()},
                       paper->currentIndex() == 0 ? print::Paper::A4 : print::Paper::Letter};
}

print::Sheet PrintTools::sheet() const {
    print::SheetRequest request;
    request.language = state_.language;
    request.sections = choice_.sections;
    // The model, serial and version come from the last radio status; the fourth field is left
    // empty.
    request.source = {state_.status.model, state_.status.serial, state_.status.version, {}};
    // Today's date in ISO form, taken anew each time the sheet is built.
    request.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    return print::buildSheet(state_.image, request);
}

int PrintTools::paintOn(QPrinter& printer) const {
    return print::paintSheet(sheet(), printer);
}

void PrintTools::setUpPrinter(QPrinter& printer) const {
    print::setUpPage(printer, choice_.paper);
    printer.setDocName(qs(pt::kChoiceTitle, state_.language));
}

std::optional<int> PrintTools::exportPdf(const std::filesystem::path& file) {
    int pages = 0;
    // sheetPdf writes the page count into pages, which becomes the return value when the file is
    // written.
    const QByteArray pdf = print::sheetPdf(sheet(), choice_.paper, &pages);
    // A non-empty result from the writer means the file was not written; its message is shown
    // beside the save-failed title.
    if (auto error = files::writeFileReplacing(file, pdf.toStdString())) {
        const Language l = state_.language;
        state_.prompt().show({PromptIcon::Warning, pt::kSaveFailed.str(l), error->message(l)});
        return std::nullopt;
    }
    return pages;
}

bool PrintTools::choose() {
    const std::optional<SheetChoice> chosen = chooseSheet();
    // Only an accepted choice replaces choice_, so the next dialog opens with these ticks and this
    // paper.
    if (chosen) choice_ = *chosen;
    return chosen.has_value();
}

void PrintTools::Tools_print_Click() {
    if (!choose()) return;
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    QPrintDialog dialog(&printer, mainWindow_);
    // The sheet is painted only when the print dialog is accepted.
    if (dialog.exec() == QDialog::Accepted) paintOn(printer);
}

void PrintTools::Tools_print_preview_Click() {
    if (!choose()) return;
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    QPrintPreviewDialog preview(&printer, mainWindow_);
    preview.setObjectName("Form_print_preview");
    preview.setWindowTitle(qs(pt::kPreviewTitle, state_.language));
    // The preview emits paintRequested each time it needs its pages, and each call builds the
    // sheet again from the current state.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { paintOn(*p); });
    preview.exec();
}

void PrintTools::Tools_export_pdf_Click() {
    if (!choose()) return;
    const Language l = state_.language;
    const QString start = QString::fromStdString(state_.settings.lastFolder);
    QString file = QFileDialog::getSaveFileName(mainWindow_, qs(pt::kSaveTitle, l), start,
                                                qs(pt::kPdfFilter, l));
    // An empty name means the save dialog was cancelled.
    if (file.isEmpty()) return;
    // Example: "radio" becomes "radio.pdf", while "Radio.PDF" is kept as it is.
    if (!file.endsWith(".pdf", Qt::CaseInsensitive)) file += ".pdf";
    // The page count is not used; a failure has already been shown by exportPdf.
    exportPdf(file.toStdString());
}

}  // namespace tarvo::shell
