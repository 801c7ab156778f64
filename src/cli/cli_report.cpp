/*
 * Turns the per-radio results into a report text, CSV or JSON, and saves it. cells turns one
 * result into twelve strings in kColumns order; start and end are made absolute by adding the
 * results' clock to the wall-clock time at zero. Both formats build their output from those same
 * cells.
 */
#include "cli/cli_report.h"

#include <array>
#include <chrono>
#include <cstdio>

#include "core/text_number.h"
#include "files/csv_text.h"
#include "files/safe_file.h"

namespace tarvo::cli {

namespace {

// Must keep the order in which cells returns its strings; both formats pair titles and values by
// index.
constexpr std::array<const char*, 12> kColumns{"port",   "model",  "serial", "firmware",
                                               "result", "start",  "end",    "verify",
                                               "backup", "values", "sha256", "file"};

// 2024-01-15T12:00:03.250Z
std::string utcTime(std::int64_t epochMs) {
    using namespace std::chrono;
    const sys_time<milliseconds> t{milliseconds{epochMs}};
    // Flooring to days gives midnight UTC of that day, and hh_mm_ss splits what is left. Its
    // subseconds are milliseconds because t has millisecond precision: 250 ms past noon prints as
    // "12:00:00.250Z".
    const sys_days day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> time{t - day};
    char buf[40];
    std::snprintf(
        buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(ymd.year()),
        static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
        static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
        static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return buf;
}

std::array<std::string, kColumns.size()> cells(const RadioResult& r, std::int64_t epochMsAtZero) {
    return {r.port,
            std::string(trimmed(r.model)),
            std::string(trimmed(r.serial)),
            std::string(trimmed(r.firmware)),
            r.result,
            utcTime(epochMsAtZero + r.startMs),
            utcTime(epochMsAtZero + r.startMs + r.ms),
            r.verify,
            r.backup,
            r.values,
            r.sha256,
            r.file};
}

}  // namespace

std::optional<ReportFormat> reportFormatOf(const std::filesystem::path& file) {
    // The suffix is lower-cased first, so ".CSV" and ".Json" are recognised too.
    const std::string suffix = asciiLower(file.extension().string());
    if (suffix == ".csv") return ReportFormat::Csv;
    if (suffix == ".json") return ReportFormat::Json;
    return std::nullopt;
}

std::string reportText(ReportFormat format, const std::vector<RadioResult>& results,
                       std::int64_t epochMsAtZero) {
    std::string out;
    if (format == ReportFormat::Csv) {
        out = files::formatCsvLine({kColumns.begin(), kColumns.end()});
        for (const RadioResult& r : results) {
            const auto row = cells(r, epochMsAtZero);
            out += files::formatCsvLine({row.begin(), row.end()});
        }
        return out;
    }
    out = "{\"radios\": [";
    for (std::size_t i = 0; i < results.size(); ++i) {
        const auto row = cells(results[i], epochMsAtZero);
        // Objects are separated by a comma and a newline; with no results the text is {"radios": [
        // followed by a newline and ]}.
        out += i == 0 ? "\n  {" : ",\n  {";
        for (std::size_t c = 0; c < row.size(); ++c) {
            out += (c == 0 ? "" : ", ") + jsonString(kColumns[c]) + ": " + jsonString(row[c]);
        }
        // ok is the only member that is not a string, and it comes after the twelve columns.
        out += ", \"ok\": ";
        out += results[i].ok ? "true}" : "false}";
    }
    out += "\n]}\n";
    return out;
}

files::FileResult saveReport(const std::filesystem::path& file,
                             const std::vector<RadioResult>& results, std::int64_t epochMsAtZero) {
    // A file name with any other suffix still gets CSV.
    const ReportFormat format = reportFormatOf(file).value_or(ReportFormat::Csv);
    return files::writeFileReplacing(file, reportText(format, results, epochMsAtZero));
}

}  // namespace tarvo::cli
