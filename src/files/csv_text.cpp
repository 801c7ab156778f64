/*
 * Reads and writes comma-separated text. parseCsv refuses UTF-16, skips a UTF-8 byte order mark
 * and picks the separator from the first line. It then walks the text one character at a time,
 * splitting fields and records, counting lines and dropping blank records. formatCsvLine quotes
 * only the fields that need it. readTextFile and readTextStream read a whole text capped at
 * kMaxCsvBytes and hand it over only when the read succeeds.
 */
#include "files/csv_text.h"

#include <algorithm>
#include <iterator>

#include "core/text_number.h"
#include "files/safe_file.h"

namespace tarvo::files {

namespace {

// The separator of the file: the most frequent of comma, semicolon and tab outside quotes on
// the first line; a comma when there is none.
char detectSeparator(std::string_view text) {
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (char c : text) {
        // Every quote toggles, so a doubled quote inside a field toggles twice and leaves the
        // state unchanged.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        // Only a line end outside quotes ends the first line, so a quoted line break does not stop
        // the count.
        if (c == '\n' || c == '\r') break;
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
    // Semicolons must beat commas but only tie tabs: "a;b\tc" has one semicolon, one tab and no
    // comma, and gives ';'.
    if (semicolons > commas && semicolons >= tabs) return ';';
    // Tabs win only with strictly more than both others, and any other tie leaves the comma.
    if (tabs > commas && tabs > semicolons) return '\t';
    return ',';
}

// A record of separators alone, such as ",,", is blank as well and is dropped.
bool isBlankRecord(const CsvRecord& r) {
    return std::all_of(r.fields.begin(), r.fields.end(),
                       [](const std::string& f) { return trimmed(f).empty(); });
}

// What a text larger than kMaxCsvBytes is said to exceed.
constexpr std::string_view kCsvKind = "any channel list";

// The text is moved out only on success; on an error the caller's text stays as it was.
FileResult taken(FileReadResult read, std::string& text) {
    if (read.error) return read.error;
    text = std::move(read.text);
    return std::nullopt;
}

}  // namespace

std::string CsvSyntaxError::message(Language language) const {
    const bool zh = language == Language::Chinese;
    switch (kind) {
        case Kind::UnclosedQuote:
            return zh ? "第 " + std::to_string(line) + " 行开始的引号字段没有结束引号。"
                      : "The quoted field that starts on line " + std::to_string(line) +
                            " has no closing quote.";
        case Kind::Utf16:
            return zh ? "文件是 UTF-16 编码；请另存为 CSV（UTF-8）。"
                      : "The file is UTF-16 text; save it as CSV (UTF-8) instead.";
    }
    return {};
}

CsvReadResult parseCsv(std::string_view text) {
    CsvReadResult result;
    // The UTF-16 byte order marks in either byte order.
    if (text.size() >= 2 &&
        ((text[0] == '\xFF' && text[1] == '\xFE') || (text[0] == '\xFE' && text[1] == '\xFF'))) {
        result.error = CsvSyntaxError{CsvSyntaxError::Kind::Utf16, 1};
        return result;
    }
    // The mark is removed before detection, so it never joins the first field's text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const char separator = detectSeparator(text);

    int line = 1;
    CsvRecord record{line, {}};
    std::string field;
    bool quoted = false;
    bool fieldStart = true;
    int quoteLine = 0;
    // Called after the line count has advanced, so the next record starts on the line that follows
    // the line end.
    const auto endRecord = [&] {
        record.fields.push_back(std::move(field));
        field.clear();
        if (!isBlankRecord(record)) result.records.push_back(std::move(record));
        record = CsvRecord{line, {}};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // A CR LF pair inside quotes counts once, at its LF; a lone CR or a lone LF counts
                // by itself.
                if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                    ++line;
                field += c;
            }
        } else if (c == '"' && fieldStart) {
            // Only a quote that opens a field quotes it; elsewhere it is a character.
            quoted = true;
            quoteLine = line;
        } else if (c == separator) {
            record.fields.push_back(std::move(field));
            field.clear();
            fieldStart = true;
            // Skips the step below, so the field after the separator may still open with a quote.
            continue;
        } else if (c == '\r' || c == '\n') {
            // CR LF is taken as a single line end.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++line;
            endRecord();
            fieldStart = true;
            continue;
        } else {
            field += c;
        }
        // After a closing quote the field goes on unquoted: "ab"c reads as abc.
        fieldStart = false;
    }
    if (quoted) {
        result.error = CsvSyntaxError{CsvSyntaxError::Kind::UnclosedQuote, quoteLine};
        // On an unclosed quote no records are returned, not even those that came before it.
        result.records.clear();
        return result;
    }
    // The last record may lack a line end; after a final line end this record is one empty field
    // and is dropped as blank.
    endRecord();
    return result;
}

std::string formatCsvLine(const std::vector<std::string>& fields, char separator) {
    const std::string special{separator, '"', '\r', '\n'};
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& f = fields[i];
        if (i > 0) line += separator;
        // For example, the field a"b is written as "a""b", and " x" is written in quotes.
        const bool quote = f.find_first_of(special) != std::string::npos ||
                           (!f.empty() && (f.front() == ' ' || f.back() == ' '));
        if (!quote) {
            line += f;
            continue;
        }
        line += '"';
        for (char c : f) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    return line + "\r\n";
}

FileResult readTextFile(const std::filesystem::path& path, std::string& text) {
    return taken(readRegularFile(path, kMaxCsvBytes, kCsvKind), text);
}

FileResult readTextStream(std::istream& in, const std::string& name, std::string& text) {
    return taken(readStream(in, name, kMaxCsvBytes, kCsvKind), text);
}

}  // namespace tarvo::files
