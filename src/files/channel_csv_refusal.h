#pragma once

#include <string>

#include "core/language.h"

namespace tarvo::files {

// A row of a channel list file, or a cell of it, that an import refused.
struct CsvRefusal {
    int line = 0;        // 1-based line of the file
    int column = 0;      // 1-based column of the cell; 0 when the whole row or file is meant
    std::string field;   // the column's title in the file
    std::string value;   // the cell's text
    std::string reason;  // the window's message, or why the cell has no place in the grid

    // One line: where, which field, what it holds and why it was refused.
    std::string text(Language language) const;
};

}  // namespace tarvo::files
