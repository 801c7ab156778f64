// The main window's print entries: their captions in both languages, and that the print
// preview paints the same pages as the PDF export.
#include <gtest/gtest.h>

#include <QPrinter>

#include "editors/factory_image.h"
#include "sheet_images.h"
#include "shell/print_tools.h"
#include "shell_fixture.h"
#include "temp_dir.h"

namespace tarvo::shell::test {
namespace {

class PrintWindowTest : public ::testing::Test, public ShellFixture {
protected:
    PrintWindowTest() {
        radioOn(8);
        load();
    }
    PrintTools& tools() const {
        auto* t = window->findChild<PrintTools*>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
};

TEST_F(PrintWindowTest, EntriesFollowTheLanguageInTheToolsMenu) {
    const struct {
        const char* name;
        const char* zh;
        const char* en;
    } kEntries[] = {{"Tools_print", "打印…", "Print…"},
                    {"Tools_print_preview", "打印预览", "Print preview"},
                    {"Tools_export_pdf", "导出 PDF…", "Export PDF…"}};
    for (const auto& e : kEntries) {
        EXPECT_EQ(action(e.name)->text(), QString::fromUtf8(e.zh)) << e.name;
        EXPECT_TRUE(action(e.name)->isEnabled()) << e.name;
    }
    trigger("Language_eng");
    for (const auto& e : kEntries)
        EXPECT_EQ(action(e.name)->text(), QString::fromUtf8(e.en)) << e.name;
}

TEST_F(PrintWindowTest, PreviewPaintsTheSamePagesAsThePdfExport) {
    ASSERT_TRUE(identified());
    const TempDir dir;
    const struct {
        RadioImage image;
        Language language;
        SheetChoice choice;
    } kCases[] = {
        {print::fullImage(), Language::English, {{true, true, true}, print::Paper::A4}},
        {print::fullImage(), Language::Chinese, {{true, true, true}, print::Paper::Letter}},
        {factoryImage(), Language::Chinese, {{false, false, false}, print::Paper::A4}},
    };
    for (const auto& c : kCases) {
        state.image = c.image;
        state.language = c.language;
        tools().setChoice(c.choice);
        // The header names the radio identified in this run.
        EXPECT_NE(tools().sheet().header.at(1).find("T08R20--240115--0001"), std::string::npos);

        const auto exported = tools().exportPdf(dir.file("sheet.pdf"));
        ASSERT_TRUE(exported);
        EXPECT_GT(dir.read("sheet.pdf").size(), 1000u);

        // The preview's printer, as the preview dialog sets it up, printing to a file.
        QPrinter printer(QPrinter::HighResolution);
        print::setUpPage(printer, c.choice.paper);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(dir.file("preview.pdf").string()));
        EXPECT_EQ(tools().paintOn(printer), *exported);
    }
    EXPECT_TRUE(prompt.messages.empty());

    // A save that fails says so and is not a success.
    state.language = Language::English;
    EXPECT_FALSE(tools().exportPdf(dir.file("no-such-folder/sheet.pdf")));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, "The PDF file could not be saved");
}

}  // namespace
}  // namespace tarvo::shell::test
