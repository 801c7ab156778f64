// Fuzzes the adjustment file reader. Properties: a refused file changes nothing in the table
// it was loaded into, and its message can be made in both languages; an accepted file saved
// again and loaded back gives the same table, and cells outside the file are never touched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "files/adjust_file.h"

namespace {

using tarvo::AlignmentTable;
using tarvo::Language;

AlignmentTable patterned() {
    AlignmentTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = 0; j < table[i].size(); ++j)
            table[i][j] = static_cast<std::uint8_t>((i * 31 + j * 7) & 0xFF);
    }
    return table;
}

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const AlignmentTable before = patterned();
    AlignmentTable table = before;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    if (const auto error = tarvo::files::parseAdjustFile(in, "fuzz.adj", table)) {
        require(table == before);
        require(!error->message(Language::English).empty());
        require(!error->message(Language::Chinese).empty());
        return 0;
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = 0; j < table[i].size(); ++j) {
            if (i >= 16 || j >= 16) require(table[i][j] == before[i][j]);
        }
    }
    AlignmentTable reloaded = before;
    std::istringstream saved(tarvo::files::formatAdjustFile(table));
    require(!tarvo::files::parseAdjustFile(saved, "fuzz.adj", reloaded));
    require(reloaded == table);
    return 0;
}
