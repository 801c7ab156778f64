/*
 * Builds the channel list as comma-separated text: the layout's header line, then one line per
 * programmed channel in channel order, each made from its decoded record.
 */
#include "editors/channels/channel_csv_export.h"

#include "core/address_map.h"
#include "editors/channels/channel_record.h"
#include "files/csv_text.h"

namespace tarvo::channels {

std::string exportChannelCsv(const RadioImage& image, files::CsvFormat format) {
    std::string text = files::formatCsvLine(files::csvHeader(format));
    for (int n = 0; n < map::kChannelCount; ++n) {
        // Empty channels get no row; importing the text back leaves them empty.
        if (isEmptyChannel(image, n)) continue;
        text += files::formatCsvLine(files::csvRow(format, decodeChannel(image, n)));
    }
    return text;
}

}  // namespace tarvo::channels
