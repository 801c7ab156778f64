#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/language.h"
#include "core/prompt.h"

// The messages of the row operations of the channel and FM grids (paste, fill down, insert).
// `unit` names what a row holds: "信道" / "channel", "频道" / "FM channel".
namespace tarvo::editors::row_messages {

// Insert blank row, refused: the last row holds data, which would be pushed out of the grid.
PromptMessage lastRowInUse(Language language, const Bilingual& unit, int last);

// Paste, refused: pasted row `pastedRow` (from 1) would go past the last row.
PromptMessage pastLastRow(Language language, const Bilingual& unit, int pastedRow, int last);

// A cell the grid's rules refused; nothing was changed.
struct RefusedCell {
    std::optional<int> pastedRow;  // the row of the pasted text (from 1); none for fill down
    int target = 0;                // the number of the channel or preset it went to
    int column = 0;                // the grid column (from 0)
    std::string title;             // the column's title
    std::string value;             // the cell's text
    std::string reason;            // the rule: the grid's message, or why it has no place
};
PromptMessage cellRefused(Language language, const Bilingual& unit, const RefusedCell& cell);

}  // namespace tarvo::editors::row_messages
