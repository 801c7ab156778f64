#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/app_state.h"
#include "print/sheet.h"
#include "print/sheet_painter.h"

class QPrinter;
class QWidget;

namespace tarvo::shell {

// What the user chose before printing: the sections besides the channels, and the paper.
struct SheetChoice {
    print::SheetSections sections{true, true, true};
    print::Paper paper = print::Paper::A4;
};

// The "打印…" / "Print…", "打印预览" / "Print preview" and "导出 PDF…" / "Export PDF…" entries of
// the "工具" / "Tools" menu: the channel sheet of the open data, after the section choice, on a
// printer, in the print preview (painted by the same function as the print) or in a PDF file
// saved through the safe save.
class PrintTools : public QObject {
    Q_OBJECT
public:
    PrintTools(AppState& state, QWidget* mainWindow);

    // The section choice (a dialog; tests put their own answer in its place); nothing when the
    // user cancelled.
    std::function<std::optional<SheetChoice>()> chooseSheet;

    // The choice the entries print with until the next one (every section on A4 at first).
    void setChoice(const SheetChoice& choice) { choice_ = choice; }

    // The sheet of the image now, as chosen last, in the language of the moment. The header
    // names the radio when one was identified in this run.
    print::Sheet sheet() const;
    // The preview's and the print's paint function: the sheet on the printer; its pages.
    int paintOn(QPrinter& printer) const;
    // Saves the sheet as a PDF file at `file` (tests skip the file chooser); its pages, or
    // nothing when the save failed (the failure is shown).
    std::optional<int> exportPdf(const std::filesystem::path& file);

public slots:
    void Tools_print_Click();
    void Tools_print_preview_Click();
    void Tools_export_pdf_Click();

private:
    std::optional<SheetChoice> askSheet();
    // Asks for the sections and keeps the answer; false when the user cancelled.
    bool choose();
    void setUpPrinter(QPrinter& printer) const;

    AppState& state_;
    QWidget* mainWindow_;
    SheetChoice choice_;
};

}  // namespace tarvo::shell
