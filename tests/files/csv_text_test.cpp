/*
 * Checks the CSV reader and writer: parseCsv turns text into records, each with its fields and the
 * line it starts on, or returns an error instead. formatCsvLine turns one row of fields back into
 * a line ending in CR LF. A table of spreadsheet-style inputs pins the fields and start lines, and
 * two inputs pin refusals. Round trips show that whatever formatCsvLine writes with a comma or a
 * tab, parseCsv reads back unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/csv_text.h"

namespace tarvo::files {
namespace {

using Fields = std::vector<std::string>;

// Keeps only the field text of each record, in record order, so a case can compare fields apart
// from line numbers.
std::vector<Fields> fieldsOf(const CsvReadResult& r) {
    std::vector<Fields> out;
    for (const CsvRecord& rec : r.records)
        out.push_back(rec.fields);
    return out;
}

TEST(CsvText, ReadsWhatSpreadsheetsWrite) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Fields> fields;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"plain, LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"CR LF, no final line end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"CR only", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"BOM skipped",
         "\xEF\xBB\xBF"
         "a,b\r\n",
         {{"a", "b"}},
         {1}},
        {"quotes, doubled quotes, separators inside",
         "\"x,y\",\"say \"\"hi\"\"\",\"\"\r\n",
         {{"x,y", "say \"hi\"", ""}},
         {1}},
        {"a line end inside quotes counts for the lines after it",
         "a,\"two\r\nlines\"\r\n\r\nb,c\r\n",
         {{"a", "two\r\nlines"}, {"b", "c"}},
         {1, 4}},
        {"blank lines and empty rows left out", "a\n\n,,\n  ,\nb\n", {{"a"}, {"b"}}, {1, 5}},
        {"semicolons when the first line has more of them",
         "a;b,c;d\n1;2,5;3\n",
         {{"a", "b,c", "d"}, {"1", "2,5", "3"}},
         {1, 2}},
        {"a quote inside an unquoted field is a character",
         "5\" dish,\"a\"b\n",
         {{"5\" dish", "ab"}},
         {1}},
        {"tabs", "a\tb\n1\t2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvReadResult r = parseCsv(c.text);
        // ASSERT stops the whole test at the first case that errs, before comparing its records.
        ASSERT_FALSE(r.error);
        EXPECT_EQ(fieldsOf(r), c.fields);
        std::vector<int> lines;
        for (const CsvRecord& rec : r.records)
            lines.push_back(rec.line);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(CsvText, RefusesAnUnclosedQuoteAtItsLineAndUtf16) {
    const CsvReadResult open = parseCsv("a,b\n1,\"2\n3,4\n");
    ASSERT_TRUE(open.error);
    EXPECT_TRUE(open.records.empty());
    EXPECT_EQ(open.error->message(Language::English),
              "The quoted field that starts on line 2 has no closing quote.");

    // The explicit length of 8 keeps the embedded NUL bytes, which the literal alone would cut off
    // at the first one.
    const CsvReadResult wide =
        parseCsv(std::string("\xFF\xFE"
                             "a\0,\0b\0",
                             8));
    ASSERT_TRUE(wide.error);
    EXPECT_EQ(wide.error->kind, CsvSyntaxError::Kind::Utf16);
}

TEST(CsvText, QuotesOnlyWhatNeedsIt) {
    // Only fields holding the separator, a quote, a line break or a leading blank are quoted, with
    // inner quotes doubled. Plain fields and empty fields stay bare.
    EXPECT_EQ(formatCsvLine({"0", "VHF/UHF", "", "A,B", "say \"x\"", " pad", "two\nlines"}),
              "0,VHF/UHF,,\"A,B\",\"say \"\"x\"\"\",\" pad\",\"two\nlines\"\r\n");
    // The trailing empty field and the CR LF inside a quoted field must both survive the round
    // trip.
    const Fields fields = {"A,B", "say \"x\"", " pad", "two\r\nlines", ""};
    const CsvReadResult back = parseCsv(formatCsvLine(fields));
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_EQ(back.records[0].fields, fields);
    // Tab-separated, as for a spreadsheet: the tab is what needs quoting, not the comma.
    const Fields tabbed = {"A,B", "C\tD", "E"};
    EXPECT_EQ(formatCsvLine(tabbed, '\t'), "A,B\t\"C\tD\"\tE\r\n");
    EXPECT_EQ(parseCsv(formatCsvLine(tabbed, '\t')).records[0].fields, tabbed);
}

}  // namespace
}  // namespace tarvo::files
