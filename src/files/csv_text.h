#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "files/file_error.h"

namespace tarvo::files {

// Comma-separated text as spreadsheets write it: fields separated by commas (or, when the
// first line holds more of them, by semicolons or tabs), a field in double quotes may hold
// separators, line ends and doubled quotes, lines end in CR LF, LF or CR, and a UTF-8 byte
// order mark at the start is skipped.

// One record: the 1-based line it starts on and its fields, unquoted.
struct CsvRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// Why a text could not be read as comma-separated values.
struct CsvSyntaxError {
    enum class Kind {
        UnclosedQuote,  // a quoted field runs to the end of the text
        Utf16,          // the text is UTF-16 (a spreadsheet's "Unicode text")
    };
    Kind kind = Kind::UnclosedQuote;
    int line = 0;  // where the quoted field starts
    std::string message(Language language) const;
};

struct CsvReadResult {
    std::vector<CsvRecord> records;  // blank lines left out
    std::optional<CsvSyntaxError> error;
};

CsvReadResult parseCsv(std::string_view text);

// One record as a line of the file: fields joined by the separator (a comma, or a tab for the
// text a spreadsheet pastes), a field quoted when it holds the separator, a quote, a line end
// or blanks at either end; ends with CR LF.
std::string formatCsvLine(const std::vector<std::string>& fields, char separator = ',');

// The most a channel list is read with: 200 rows are a few tens of KB, even with many extra
// columns.
inline constexpr std::size_t kMaxCsvBytes = 4 * 1024 * 1024;

// The whole of a text file, as it is on disk; refuses (with the reason) a file that cannot be
// opened, anything that is not a regular file and a file larger than kMaxCsvBytes.
FileResult readTextFile(const std::filesystem::path& path, std::string& text);

// The whole of a text stream (standard input, named `name` in a message), refused as a file
// is when it is larger than kMaxCsvBytes.
FileResult readTextStream(std::istream& in, const std::string& name, std::string& text);

}  // namespace tarvo::files
