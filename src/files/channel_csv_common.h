#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/channel_layout.h"
#include "core/language.h"
#include "files/channel_csv_cells.h"
#include "files/channel_csv_row.h"
#include "files/csv_text.h"

// The common channel interchange layout: its columns, and their translation to and from the
// channel grid's cells (the receive frequency with Duplex and Offset; the Tone mode with its
// tone, code and polarity columns; Mode, Skip and Power; TStep is written only).
namespace tarvo::files::common_csv {

enum Column {
    kLocation,
    kName,
    kFrequency,
    kDuplex,
    kOffset,
    kTone,
    kRToneFreq,
    kCToneFreq,
    kDtcsCode,
    kDtcsPolarity,
    kRxDtcsCode,
    kCrossMode,
    kMode,
    kTStep,
    kSkip,
    kPower,
    kComment,
    kCommonColumns,
};

inline constexpr std::array<std::string_view, kCommonColumns> kTitles = {
    "Location",  "Name",      "Frequency", "Duplex",       "Offset",     "Tone",
    "rToneFreq", "cToneFreq", "DtcsCode",  "DtcsPolarity", "RxDtcsCode", "CrossMode",
    "Mode",      "TStep",     "Skip",      "Power",        "Comment"};

// The radio's two power levels as the layout writes them, in watts: the figures a mobile radio
// of this class gives at its high and low setting. Read back, a wattage of kHighFromWatts or
// more is the high level, anything less the low level ("High" and "Low" are taken too).
inline constexpr std::string_view kHighWatts = "50W";
inline constexpr std::string_view kLowWatts = "10W";
inline constexpr double kHighFromWatts = 20.0;

// The grid's power item ("HIGH", "LOW") for a Power cell: "High" or "Low" in any case, a
// wattage ("50W", "2.0W", "5 W", "0.5w"), or empty (the new-channel default, high); nothing
// when it is none of these.
std::optional<std::string_view> powerItem(std::string_view text);

// The titles a header gives each column: its title alone.
std::vector<std::vector<std::string>> titles();

// The columns a file needs; any other column the file lacks reads as empty.
inline constexpr int kRequired[] = {kLocation, kFrequency};

// A channel's row, from its grid cells.
std::vector<std::string> row(const channels::RowCells& cells);

// A row of the file (whose header has the required columns) as grid cells: the first cell
// that does not translate refuses the row.
// `numbered`: the row goes to the channel its Location names (else the caller places it, and
// its Location is not read).
ChannelCsvRow read(const CsvRecord& record, const CsvColumns& columns, Language language,
                   bool numbered);

}  // namespace tarvo::files::common_csv
