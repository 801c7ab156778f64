// The channel import's preview, without a window: what each row becomes, the counts, and
// whether the import may be confirmed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/channels/channel_csv_preview.h"
#include "editors/factory_image.h"

namespace tarvo::channels {
namespace {

// Runs the channel import preview on a small CSV file, with no window, and checks four things: the
// outcome text of each row, the summary counts, whether the import may be confirmed, and that the
// preview's image changes only when it may be confirmed. Every case feeds the same file, its
// guessed format, a factory image and the startup band limits to previewImport. Only the placement
// options and the language change between cases.
const std::string kFile =
    "Location,Name,Frequency,Mode\r\n"
    "20,Calling1,146.52,FM\r\n"
    "21,AIR,121.5,AM\r\n"
    "22,UHF,446.0,NFM\r\n";

std::vector<std::string> statuses(const ImportPreview& p) {
    std::vector<std::string> out;
    for (const PreviewRow& r : p.rows)
        out.push_back(std::to_string(r.line) + " " + r.channel + " " + r.status);
    return out;
}

TEST(ChannelImportPreview, ShowsWhatEachRowBecomesAndWhetherItMayBeConfirmed) {
    struct Case {
        const char* name;
        CsvImportOptions options;
        Language language;
        std::vector<std::string> rows;
        std::string counts;
        bool confirmable;
    };
    const std::string air =
        "Mode \"AM\": the Mode is FM (wide) or NFM (narrow); Frequency \"121.5\": Over the range "
        "of receive frequency .";
    const std::string cut =
        " (Name \"Calling1\": the name is longer than 6 characters and was cut to \"Callin\")";
    // With default options the air-band row is refused and the whole import is blocked: 0
    // channels, not confirmable. With the third option field set to true, the same row is only
    // skipped and the other two rows are counted. Merge places the rows at 7 and 8 instead of
    // their Location values. At 198 starts at 198 and puts both later rows on 199.
    const Case cases[] = {
        {"replace, refused",
         {},
         Language::English,
         {"2 20 ok" + cut, "3 21 refused: " + air, "4 22 ok"},
         "0 channels; 1 rows refused",
         false},
        {"replace, skipping",
         {CsvPlacement::Replace, 0, true},
         Language::English,
         {"2 20 ok" + cut, "3 21 skipped: " + air, "4 22 ok"},
         "2 channels; 1 rows skipped",
         true},
        {"merge, skipping",
         {CsvPlacement::Merge, 0, true},
         Language::English,
         {"2 7 ok" + cut, "3 8 skipped: " + air, "4 8 ok"},
         "2 channels; 1 rows skipped",
         true},
        {"from 198, no room",
         {CsvPlacement::At, 198, true},
         Language::English,
         {"2 198 ok" + cut, "3 199 skipped: " + air, "4 199 ok"},
         "2 channels; 1 rows skipped",
         true},
    };
    const RadioImage start = factoryImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportPreview p = previewImport(kFile, guessCsvFormat(kFile), start,
                                              startupBandLimits(), c.language, c.options);
        EXPECT_EQ(statuses(p), c.rows);
        EXPECT_EQ(p.counts, c.counts);
        EXPECT_EQ(p.confirmable, c.confirmable);
        // The preview's image equals the start image exactly when confirmation is refused, so a
        // blocked preview carries no changes.
        EXPECT_EQ(p.image == start, !c.confirmable);
    }
}

TEST(ChannelImportPreview, SaysWhyAFileHasNoRowsAndGuessesItsLayout) {
    const ImportPreview p =
        previewImport("Location,Name\r\n1,A\r\n", files::CsvFormat::Common, factoryImage(),
                      startupBandLimits(), Language::Chinese, {});
    EXPECT_TRUE(p.rows.empty());
    EXPECT_FALSE(p.confirmable);
    EXPECT_EQ(p.fileFault, "第 1 行（Frequency）：缺少此列");
    // The Location/Name header is guessed as Common. A Channel/RX Frequency header and text that
    // is not a table both come out as Grid.
    EXPECT_EQ(guessCsvFormat(kFile), files::CsvFormat::Common);
    EXPECT_EQ(guessCsvFormat("Channel,RX Frequency\r\n"), files::CsvFormat::Grid);
    EXPECT_EQ(guessCsvFormat("not, csv \"\r\n"), files::CsvFormat::Grid);
}

}  // namespace
}  // namespace tarvo::channels
