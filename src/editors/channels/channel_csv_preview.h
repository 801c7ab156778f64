#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/band.h"
#include "core/language.h"
#include "core/radio_image.h"
#include "editors/channels/channel_csv_import.h"
#include "files/channel_csv.h"

// What the application's channel import shows before anything changes: every row of the file
// with the channel it goes to and what becomes of it, the counts, and the image the import
// would give. The preview is the import itself, run on a copy of the image.
namespace tarvo::channels {

// A row of the preview table.
struct PreviewRow {
    int line = 0;
    std::string channel;  // "12", or "-" when the row finds none
    std::string status;  // "可导入" / "ok", "跳过：…" / "skipped: …", "拒绝：…" / "refused: …"
    bool taken = false;
};

struct ImportPreview {
    CsvImportResult result;
    RadioImage image;  // the image the import gives (the start when it is refused)
    std::vector<PreviewRow> rows;
    std::string counts;  // "12 channels, 3 rows skipped, 1 row refused"
    // The import may be confirmed: nothing refused, and some channel, unless the file is empty
    // and the placement keeps the table (an empty file then changes nothing).
    bool confirmable = false;
    // A file-wide fault (no header, not CSV text), shown instead of rows.
    std::string fileFault;
};

// The layout a file is in, from its header: the common layout's columns name Location and
// Frequency; anything else is read as the grid layout.
files::CsvFormat guessCsvFormat(std::string_view text);

ImportPreview previewImport(std::string_view text, files::CsvFormat format, const RadioImage& start,
                            const BandLimits& limits, Language language,
                            const CsvImportOptions& options);

}  // namespace tarvo::channels
