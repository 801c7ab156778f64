// The channel list entries of the Tools menu: the import dialog previews and changes nothing
// until Import, which is one undo step the editors show; the export writes the layout chosen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "editors/channels/channel_csv_export.h"
#include "editors/channels/channel_record.h"
#include "editors/factory_image.h"
#include "shell/channel_list_dialog.h"
#include "shell_fixture.h"
#include "temp_dir.h"

namespace tarvo::shell::test {
namespace {

// Owns a temporary folder for the CSV files; every test starts from a loaded window.
class ChannelListTest : public ::testing::Test, public ShellFixture {
protected:
    TempDir dir;
    ChannelListTest() {
        load();
        state.noteEdit({});  // the state the run's history starts from
    }
    // Finds a named child of type W. When it is absent, a test failure is recorded and nullptr
    // returned, so callers must check.
    template <class W>
    W* child(QWidget* w, const char* name) {
        auto* c = w->findChild<W*>(QString::fromLatin1(name));
        if (c == nullptr) ADD_FAILURE() << "no " << name;
        return c;
    }
};

// Both CSV rows are at location 0. Import stays disabled after choosing merge and is enabled only
// once unplaceable rows are skipped; the second preview row then shows channel 7. Until Import is
// clicked the image is unchanged and imageChanged has not fired.
TEST_F(ChannelListTest, TheImportShowsItsRowsAndChangesNothingUntilConfirmed) {
    dir.write("more.csv",
              "Location,Name,Frequency,Mode\r\n"
              "0,AIR,121.5,AM\r\n"
              "0,UHF,446.0,NFM\r\n");
    const RadioImage start = state.image;
    int refreshes = 0;
    auto refresh = state.imageChanged.connect([&] { ++refreshes; });
    Form_import_channels* dialog =
        window->channelLists().importFrom(QString::fromStdString(dir.file("more.csv").string()));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(child<QComboBox>(dialog, "Combo_format")->currentIndex(), 1);  // common, guessed
    auto* table = child<QTableWidget>(dialog, "Grid_preview");
    auto* import = child<QPushButton>(dialog, "Command_import");
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_FALSE(import->isEnabled());  // a row the radio cannot hold, and channel 0 twice

    child<QRadioButton>(dialog, "Option_merge")->click();
    EXPECT_FALSE(import->isEnabled());
    child<QCheckBox>(dialog, "Check_skip")->click();
    ASSERT_TRUE(import->isEnabled());
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("7"));
    EXPECT_EQ(state.image, start);
    EXPECT_EQ(refreshes, 0);

    const std::size_t steps = state.history.undoSteps();
    import->click();
    EXPECT_EQ(channels::decodeName(state.image, 7), "UHF");
    EXPECT_EQ(state.history.undoSteps(), steps + 1);
    EXPECT_EQ(refreshes, 1);
    ASSERT_TRUE(state.undo({}));
    EXPECT_EQ(state.image, start);
}

// Each layout written must equal exportChannelCsv for the same image, with no prompt. A path in a
// missing folder fails with one message, and importing a missing file returns nullptr and adds a
// second.
TEST_F(ChannelListTest, TheExportWritesTheLayoutChosenAndAFailureSaysWhy) {
    prompt.messages.clear();  // start-up's
    for (auto format : {files::CsvFormat::Grid, files::CsvFormat::Common}) {
        const auto path = dir.file("out.csv");
        ASSERT_TRUE(window->channelLists().exportTo(QString::fromStdString(path.string()), format));
        EXPECT_EQ(dir.read("out.csv"), channels::exportChannelCsv(state.image, format));
    }
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_FALSE(window->channelLists().exportTo(
        QString::fromStdString((dir.path() / "missing" / "x.csv").string()),
        files::CsvFormat::Grid));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(window->channelLists().importFrom(
                  QString::fromStdString((dir.path() / "none.csv").string())),
              nullptr);
    EXPECT_EQ(prompt.messages.size(), 2u);
}

}  // namespace
}  // namespace tarvo::shell::test
