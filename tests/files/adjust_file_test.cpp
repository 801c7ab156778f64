/*
 * Checks the alignment table's text form: sixteen CRLF-ended lines of sixteen padded numbers, a
 * save and load that restore only rows and columns 0 to 15, and parsing that leaves the table as
 * it was on bad input. Save, load and parse give a false result on success and a true one on
 * failure.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "editors/adjust/alignment_defaults.h"
#include "files/adjust_file.h"
#include "temp_dir.h"

namespace tarvo::files {
namespace {

TEST(AdjustFile, HoldsSixteenLinesOfSixteenNumbers) {
    const AlignmentTable table = adjust::factoryAlignmentTable();
    const std::string text = formatAdjustFile(table);
    EXPECT_EQ(text.substr(0, text.find("\r\n") + 2),
              " 12  13  13  13  13  13  14  15  15  15  15  15  15  15  15  15 \r\n");
    int lines = 0;
    // Each find lands on a CRLF and p skips its two characters, so the count is the number of line
    // ends.
    for (std::size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2)
        ++lines;
    EXPECT_EQ(lines, 16);
}

TEST(AdjustFile, RoundTripTouchesOnlyTheFileCells) {
    TempDir dir;
    AlignmentTable table = adjust::factoryAlignmentTable();
    // A value in the last cell the file holds shows that the far corner survives the round trip.
    table[15][15] = 200;
    ASSERT_FALSE(saveAdjustFile(table, dir.file("cal.adj")));

    AlignmentTable loaded{};
    loaded[9][16] = 42;  // column 16 is not in the file
    loaded[20][0] = 7;   // nor are rows above 15
    ASSERT_FALSE(loadAdjustFile(dir.file("cal.adj"), loaded));
    for (int i = 0; i < 16; ++i) {
        for (int j = 0; j < 16; ++j)
            EXPECT_EQ(loaded[i][j], table[i][j]);
    }
    EXPECT_EQ(loaded[9][16], 42);
    EXPECT_EQ(loaded[20][0], 7);
}

TEST(AdjustFile, BadFilesChangeNothing) {
    // The padding of 300 spaces makes the second case long enough, so only the letter can refuse
    // it; the third puts 256 ahead of an otherwise valid table.
    const std::pair<const char*, std::string> cases[] = {
        {"too short", " 1  2  3 \r\n"},
        {"not a number", std::string(" 1  2  x ") + std::string(300, ' ')},
        {"above a byte", " 256 " + formatAdjustFile(AlignmentTable{})},
    };
    for (const auto& [what, body] : cases) {
        SCOPED_TRACE(what);
        AlignmentTable table = adjust::factoryAlignmentTable();
        std::istringstream in(body);
        EXPECT_TRUE(parseAdjustFile(in, "cal.adj", table));
        EXPECT_EQ(table, adjust::factoryAlignmentTable());
    }
}

}  // namespace
}  // namespace tarvo::files
