/*
 * Matches a file's header titles to a layout's columns once, then pulls each record's cells
 * through that match, and parses channel numbers. The match keeps, for each layout column found,
 * its position in the file and its trimmed header title, so every cell fetched can report where it
 * came from. derivedCell lets computed values keep that origin for refusals.
 */
#include "files/channel_csv_cells.h"

#include "core/address_map.h"
#include "core/text_number.h"

namespace tarvo::files {

CsvColumns::CsvColumns(const CsvRecord& header,
                       const std::vector<std::vector<std::string>>& wanted) {
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        for (std::size_t w = 0; w < wanted.size(); ++w) {
            for (const std::string& title : wanted[w]) {
                // Empty titles never match; the contains check keeps the first header column for
                // each layout column, while one header column may fill several layout columns if
                // each lists its title.
                if (!title.empty() && sameWord(header.fields[i], title) &&
                    !columns_.contains(static_cast<int>(w)))
                    columns_[static_cast<int>(w)] = {i, std::string(trimmed(header.fields[i]))};
            }
        }
    }
}

std::optional<CsvCell> CsvColumns::cell(const CsvRecord& record, int column) const {
    const auto it = columns_.find(column);
    if (it == columns_.end()) return std::nullopt;
    const std::size_t i = it->second.first;
    const std::string text = i < record.fields.size() ? record.fields[i] : std::string();
    // File columns are reported counting from 1, so header field 0 is column 1.
    return CsvCell{text, static_cast<int>(i) + 1, it->second.second, text};
}

CsvCell derivedCell(const CsvCell& from, std::string text) {
    CsvCell c = from;
    c.text = std::move(text);
    return c;
}

std::optional<int> channelNumber(std::string_view text) {
    const std::string_view s = trimmed(text);
    // At most six digits, so stoi cannot overflow; a sign, point or inner blank refuses the text,
    // and the value must also be below kChannelCount.
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(std::string(s));
    if (n >= map::kChannelCount) return std::nullopt;
    return n;
}

}  // namespace tarvo::files
