#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/alignment_table.h"
#include "core/prompt.h"

namespace tarvo {
class AppState;
}

// The frequency limits of the adjustment editor: row 9 of the working alignment table holds,
// as three decimal digit values each (hundreds, tens, units), the VHF lower and upper limit
// (columns 0..5) and the UHF lower and upper limit (columns 6..11). Columns 12..15 belong to
// the radio and are carried; column 16 is filled by a read only.
namespace tarvo::adjust {

enum class Edge { Lower, Upper };

// The fixed maximum working range of a band, in MHz.
struct BandRange {
    int start;
    int end;
};
inline constexpr std::array<BandRange, 2> kMaxRanges{{{130, 179}, {400, 520}}};

// First column of a limit's three digits in row 9.
constexpr int limitColumn(int band, Edge edge) {
    return 6 * band + (edge == Edge::Upper ? 3 : 0);
}

// The limit as its three digit cells say (digits above 9 count as they are).
int limitValue(const AlignmentTable& table, int band, Edge edge);
// The text a frequency field shows: the value preceded by one space.
std::string limitText(const AlignmentTable& table, int band, Edge edge);
// Stores a limit 0..999 as its three digits.
void storeLimit(AlignmentTable& table, int band, Edge edge, int value);

// A field's text as a limit: a whole number 0..999 (blanks around it allowed), else nothing.
std::optional<int> parseLimit(std::string_view text);

// The key a frequency field takes, as its ASCII code (0: discarded): Backspace and Enter
// always, a typed character only while the field, trimmed, holds at most three characters.
int limitKey(std::string_view fieldText, int key);

// What leaving a frequency field did: stored the band's two limits, or refused one field
// (the one left or its partner), which then shows `text` and gets the focus back.
struct LimitLeave {
    bool stored = false;
    int refusedBand = 0;
    Edge refusedEdge = Edge::Lower;
    std::string text;
};

// Leaving the field of `edge` in `band` with `text` while its partner (the band's other field)
// shows `partnerText`: both must be whole numbers and start <= lower <= upper <= end of the
// band's maximum range. Then both are stored into row 9 and nothing else; otherwise the
// message of the first broken rule is shown, nothing is stored, and the refused field is to
// show the band's range start (lower) or end (upper).
LimitLeave leaveLimitField(AppState& state, int band, Edge edge, std::string_view text,
                           std::string_view partnerText);

// Whether row 9 may go to the radio: every digit cell 0..9 and start <= lower <= upper <= end
// for both bands.
bool limitsValid(const AlignmentTable& table);

// The refusal of a write of the limits, or nothing when it may go: the radio must have been
// read in this run (columns 12..15 are the radio's own), and the limits must be valid.
const BilingualMessage* writeRefusal(const AppState& state);

}  // namespace tarvo::adjust
