/*
 * Maps the alignment pages' text boxes and lists onto cells of the working alignment table, and
 * checks what is typed into them. boxRow picks a table row from the box (and, for the two power
 * boxes, from the page). boxText and changeBox then use that row with a column index bounded by
 * the box's count. A refused value shows the box's range message and falls back to the factory
 * cell, whose text is returned for the box to show.
 */
#include "editors/adjust/alignment_pages.h"

#include <algorithm>
#include <utility>

#include "core/app_state.h"
#include "core/text_number.h"
#include "editors/adjust/adjust_texts.h"

namespace tarvo::adjust {

namespace {

// Each entry holds a name, a column count, the highest accepted value and a range message. boxInfo
// indexes this array by the Box value, so the entries follow the enum's order.
constexpr std::array<BoxInfo, 6> kBoxInfo{{
    {"Text1", 16, 15, &texts::kRange15},
    {"Text2", 16, 15, &texts::kRange15},
    {"Text_SQ_VHF", 10, 100, &texts::kRange100},
    {"Text_SQ_UHF", 10, 100, &texts::kRange100},
    {"Text_Sq_Offset_VHF", 16, 10, &texts::kRange10},
    {"Text_Sq_Offset_UHF", 16, 10, &texts::kRange10},
}};

// The value of a box's text: digits only, blanks around them; empty is 0. Nothing for any
// other character; a long digit string is capped above every maximum.
std::optional<int> boxValue(std::string_view text) {
    int value = 0;
    for (char ch : trimmed(text)) {
        if (ch < '0' || ch > '9') return std::nullopt;
        // The cap keeps a long digit string from overflowing int. For "999999", the value 99999
        // becomes min(999999, 100000) = 100000, which is still above every maximum and is refused.
        value = std::min(10 * value + (ch - '0'), 100000);
    }
    return value;
}

}  // namespace

const BoxInfo& boxInfo(Box box) {
    return kBoxInfo[static_cast<std::size_t>(box)];
}

std::optional<int> boxRow(Box box, int page) {
    switch (box) {
        case Box::Text1:
        case Box::Text2:
            if (page != 0 && page != 1) return std::nullopt;
            // Page 0 gives rows 0 and 1, and page 1 gives rows 2 and 3. For example, Text2 on page
            // 1 is row 3.
            return 2 * page + (box == Box::Text2 ? 1 : 0);
        case Box::SqVhf:
            // The squelch boxes use fixed rows, whatever the page.
            return 4;
        case Box::SqOffsetVhf:
            return 5;
        case Box::SqUhf:
            return 6;
        case Box::SqOffsetUhf:
            return 7;
    }
    return std::nullopt;
}

std::string boxText(const AlignmentTable& table, Box box, int page, int index) {
    const std::optional<int> row = boxRow(box, page);
    if (!row || index < 0 || index >= boxInfo(box).count) return {};
    return std::to_string(table[static_cast<std::size_t>(*row)][static_cast<std::size_t>(index)]);
}

std::optional<std::string> changeBox(AppState& state, Box box, int page, int index,
                                     std::string_view text) {
    const std::optional<int> row = boxRow(box, page);
    const BoxInfo& info = boxInfo(box);
    if (!row || index < 0 || index >= info.count) return std::nullopt;
    const auto r = static_cast<std::size_t>(*row);
    const auto c = static_cast<std::size_t>(index);
    const std::optional<int> value = boxValue(text);
    // Non-digit text, or a value above the maximum (such as 16 in a 0..15 box), takes the refusal
    // path below.
    if (value && *value <= info.maximum) {
        state.workingAlignment[r][c] = static_cast<std::uint8_t>(*value);
        return std::nullopt;
    }
    state.show(*info.rangeMessage);
    // The cell is set back to the factory value, and that value's text is returned for the box. A
    // nullopt return means the typed value was stored or the box or index was out of range.
    const std::uint8_t factory = state.factoryAlignment[r][c];
    state.workingAlignment[r][c] = factory;
    return std::to_string(factory);
}

std::vector<std::string> listEntries(int n) {
    std::vector<std::string> entries;
    // A negative n reserves nothing and yields an empty list.
    entries.reserve(static_cast<std::size_t>(std::max(0, n)));
    for (int i = 0; i < n; ++i) {
        // Each entry is its index after one blank, for example " 3".
        std::string entry(1, ' ');
        entry += std::to_string(i);
        entries.push_back(std::move(entry));
    }
    return entries;
}

int listShown(const AlignmentTable& table, int column) {
    const int value = table[kListRow][static_cast<std::size_t>(column)];
    // A stored value past the list's last entry is shown as the last entry, without changing the
    // cell. For example, 9 in a 5-entry list shows entry 4.
    return std::min(value, kLists[static_cast<std::size_t>(column)].entries - 1);
}

void chooseListEntry(AppState& state, int column, int index) {
    if (column < 0 || column >= static_cast<int>(kLists.size())) return;
    // A column or index out of range leaves the table unchanged.
    if (index < 0 || index >= kLists[static_cast<std::size_t>(column)].entries) return;
    state.workingAlignment[kListRow][static_cast<std::size_t>(column)] =
        static_cast<std::uint8_t>(index);
}

std::string pointLabel(int band, int k, bool withUnit) {
    // Band 0 points start at 130 MHz and step by 4 MHz; any other band starts at 400 MHz and steps
    // by 6 MHz. With k = 2, this gives 138 or 412.
    const int mhz = band == 0 ? 130 + 4 * k : 400 + 6 * k;
    return std::to_string(mhz) + (withUnit ? "MHZ" : "");
}

}  // namespace tarvo::adjust
