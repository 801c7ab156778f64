#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "files/file_error.h"

namespace tarvo::files {

// The common layout of the parameter files: every number is written as one blank, its decimal
// digits and one blank; each line ends with CR LF.
std::string formatNumberLine(const std::vector<unsigned>& numbers);

// Reads `count` numbers in order from a stream. Blanks, tabs, commas and line ends all
// separate numbers; the line structure is not checked and anything after the last number
// needed is not read. Reading stops at the first character that cannot continue a number.
// `isByte(k)` says whether number k (0-based) is stored as a byte and must therefore not exceed
// 255. Returns the numbers, or the first error with its line and position.
struct NumberReadResult {
    std::vector<std::uint8_t> values;  // numbers that are not bytes are stored as 0
    FileResult error;
};
NumberReadResult readNumbers(std::istream& in, const std::string& path, int count,
                             const std::function<bool(int)>& isByte);

// Reads a file (see readRegularFile: only a regular file of a parameter file's size) and its
// numbers as readNumbers does.
NumberReadResult readNumberFile(const std::filesystem::path& path, int count,
                                const std::function<bool(int)>& isByte);

}  // namespace tarvo::files
