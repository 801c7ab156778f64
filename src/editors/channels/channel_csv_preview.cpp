/*
 * Builds the preview of a channel import by running the import itself on a copy of the starting
 * image. Each row outcome becomes a table row with a status text in the chosen language. The
 * outcomes are also counted into a summary line, and any file-wide fault is gathered for display.
 * Whether the import may be confirmed is decided last. The file's layout is guessed from its
 * header row alone.
 */
#include "editors/channels/channel_csv_preview.h"

#include "core/text_number.h"
#include "files/csv_text.h"

namespace tarvo::channels {

namespace {

// Each text pair is Chinese first and English second, and `str` picks the one for the language.
constexpr Bilingual kImported{"可导入", "ok"};
constexpr Bilingual kSkipped{"跳过：", "skipped: "};
constexpr Bilingual kRefused{"拒绝：", "refused: "};
constexpr Bilingual kNote{"（", " ("};
constexpr Bilingual kNoteEnd{"）", ")"};
constexpr Bilingual kSeparator{"；", "; "};
// A count goes between the two parts, for example 12 gives "共 12 个信道" or "12 channels".
constexpr NumberedText kChannels{{"共 ", ""}, {" 个信道", " channels"}};
constexpr NumberedText kSkippedRows{{"跳过 ", ""}, {" 行", " rows skipped"}};
constexpr NumberedText kRefusedRows{{"拒绝 ", ""}, {" 行", " rows refused"}};

// The reasons of a row without its place (the table's columns say it).
std::string reasons(const std::vector<files::CsvRefusal>& refusals, Language language) {
    std::string text;
    for (const files::CsvRefusal& r : refusals) {
        if (!text.empty()) text += kSeparator.str(language);
        // A refusal that names a field reads `Frequency "abc": reason`; one without a field gives
        // only its reason.
        text += (r.field.empty() ? "" : r.field + " \"" + r.value + "\": ") + r.reason;
    }
    return text;
}

}  // namespace

files::CsvFormat guessCsvFormat(std::string_view text) {
    const files::CsvReadResult csv = files::parseCsv(text);
    // Text that cannot be read as CSV, or has no records, falls back to the grid layout.
    if (csv.error || csv.records.empty()) return files::CsvFormat::Grid;
    bool location = false;
    bool frequency = false;
    // Only the header row is checked, and both titles are needed: "Location,Name,Frequency" gives
    // Common, while "Location,Name" gives Grid.
    for (const std::string& title : csv.records.front().fields) {
        location = location || sameWord(title, "Location");
        frequency = frequency || sameWord(title, "Frequency");
    }
    return location && frequency ? files::CsvFormat::Common : files::CsvFormat::Grid;
}

ImportPreview previewImport(std::string_view text, files::CsvFormat format, const RadioImage& start,
                            const BandLimits& limits, Language language,
                            const CsvImportOptions& options) {
    ImportPreview p;
    p.image = start;
    // The import writes into p.image, a copy of start, so the caller's start image stays as it
    // was.
    p.result = importChannelCsv(text, format, p.image, limits, language, options);
    using Status = CsvRowOutcome::Status;
    int refused = 0;
    for (const CsvRowOutcome& row : p.result.rows) {
        PreviewRow r;
        r.line = row.line;
        // A row outcome with channel -1 shows "-".
        r.channel = row.channel >= 0 ? std::to_string(row.channel) : "-";
        r.taken = row.status == Status::Taken;
        if (r.taken) {
            r.status = kImported.str(language);
            // Notices such as a cut name follow "ok" in brackets.
            if (!row.notices.empty())
                r.status +=
                    kNote.str(language) + reasons(row.notices, language) + kNoteEnd.str(language);
        } else {
            r.status = (row.status == Status::Skipped ? kSkipped : kRefused).str(language) +
                       reasons(row.refusals, language);
            // Refused and NoRoom rows are both counted as refused; skipped rows are counted
            // through result.skipped instead.
            if (row.status != Status::Skipped) ++refused;
        }
        p.rows.push_back(std::move(r));
    }
    // A file fault is shown only when the import produced no rows at all; its refusals are joined
    // one per line.
    if (p.result.rows.empty() && !p.result.refusals.empty()) {
        for (const files::CsvRefusal& r : p.result.refusals)
            p.fileFault += (p.fileFault.empty() ? "" : "\n") + r.text(language);
    }
    // For example, 12 channels, 3 skipped and 1 refused reads "12 channels; 3 rows skipped; 1 rows
    // refused".
    p.counts = kChannels.str(language, p.result.channels);
    if (p.result.skipped > 0)
        p.counts += kSeparator.str(language) + kSkippedRows.str(language, p.result.skipped);
    if (refused > 0) p.counts += kSeparator.str(language) + kRefusedRows.str(language, refused);
    const bool keepsTable = options.placement != CsvPlacement::Replace;
    // Under Replace, a file that programs no channel cannot be confirmed; At and Merge with no
    // channel leave the table as it was.
    p.confirmable = p.result.refusals.empty() && (p.result.channels > 0 || keepsTable);
    return p;
}

}  // namespace tarvo::channels
