/*
 * Converts the 16 by 16 alignment table to text of sixteen number lines and back, and saves or
 * loads it through the shared number-file helpers. Parsing and loading both ask the readers for
 * kAdjustFileNumbers values and copy them into the table only after the read succeeded, so a
 * failed read returns its error with no cell written.
 */
#include "files/adjust_file.h"

#include <vector>

#include "files/number_file.h"
#include "files/safe_file.h"

namespace tarvo::files {

namespace {
// Passed to the readers as the per-value check; it accepts any value, so this file adds no range
// rule of its own.
bool allBytes(int) {
    return true;
}

// Copies in row order: value i*16+j goes to cell (i, j), e.g. value 17 to cell (1, 1); callers
// pass the values of a read asked for kAdjustFileNumbers numbers.
void fillTable(const std::vector<std::uint8_t>& values, AlignmentTable& table) {
    for (std::size_t i = 0; i < 16; ++i) {
        for (std::size_t j = 0; j < 16; ++j)
            table[i][j] = values[i * 16 + j];
    }
}
}  // namespace

std::string formatAdjustFile(const AlignmentTable& table) {
    std::string text;
    // One buffer reused for every row, refilled with that row's 16 cells before it is formatted as
    // a line.
    std::vector<unsigned> numbers(16);
    for (std::size_t i = 0; i < 16; ++i) {
        for (std::size_t j = 0; j < 16; ++j)
            numbers[j] = table[i][j];
        text += formatNumberLine(numbers);
    }
    return text;
}

FileResult parseAdjustFile(std::istream& in, const std::string& path, AlignmentTable& table) {
    NumberReadResult r = readNumbers(in, path, kAdjustFileNumbers, allBytes);
    if (r.error) return r.error;
    fillTable(r.values, table);
    return std::nullopt;
}

FileResult saveAdjustFile(const AlignmentTable& table, const std::filesystem::path& path) {
    return writeFileReplacing(path, formatAdjustFile(table));
}

FileResult loadAdjustFile(const std::filesystem::path& path, AlignmentTable& table) {
    NumberReadResult r = readNumberFile(path, kAdjustFileNumbers, allBytes);
    if (r.error) return r.error;
    fillTable(r.values, table);
    return std::nullopt;
}

}  // namespace tarvo::files
