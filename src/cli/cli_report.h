#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_link.h"
#include "files/file_error.h"

// The job report of a read or write: one row a radio, for a dealer's records.
namespace tarvo::cli {

enum class ReportFormat { Csv, Json };

// The format the file's name asks for: .csv or .json, in any case; nothing for another name.
std::optional<ReportFormat> reportFormatOf(const std::filesystem::path& file);

// The report's columns, in order: port, model, serial, firmware, result, start, end, verify,
// backup, values, sha256, file. Times are UTC (2024-01-15T12:00:03.250Z); `epochMsAtZero` is
// the wall-clock time, in milliseconds since 1970, at which the results' clock read 0.
// CSV: a header line, then a line a radio. JSON: {"radios": [ an object a radio ]}.
std::string reportText(ReportFormat format, const std::vector<RadioResult>& results,
                       std::int64_t epochMsAtZero);

// Saves the report through the safe save (a failed save leaves an old report intact).
files::FileResult saveReport(const std::filesystem::path& file,
                             const std::vector<RadioResult>& results, std::int64_t epochMsAtZero);

}  // namespace tarvo::cli
