/*
 * Reads, checks and stores the two frequency limits of each band, held as digit cells in row 9 of
 * the alignment table. limitValue and storeLimit convert between three digit cells and a number.
 * parseLimit and limitKey govern what a field may hold. leaveLimitField checks a field together
 * with its partner before storeLimit writes both limits. limitsValid and writeRefusal decide
 * whether the row may go to the radio.
 */
#include "editors/adjust/frequency_limits.h"

#include "core/app_state.h"
#include "core/text_number.h"
#include "editors/adjust/adjust_texts.h"
#include "editors/adjust/alignment_defaults.h"

namespace tarvo::adjust {

namespace {

AlignmentRow& limitsRow(AlignmentTable& table) {
    return table[static_cast<std::size_t>(kLimitsRow)];
}

int edgeOf(int band, Edge edge) {
    const BandRange& r = kMaxRanges[static_cast<std::size_t>(band)];
    return edge == Edge::Lower ? r.start : r.end;
}

Edge other(Edge edge) {
    return edge == Edge::Lower ? Edge::Upper : Edge::Lower;
}

// The refusal of one field: its message, and the field shows its edge of the range.
LimitLeave refuse(AppState& state, const BilingualMessage& message, int band, Edge edge) {
    state.show(message);
    // The refused field gets the band's edge as bare digits, without the leading space that
    // limitText adds: refusing the VHF upper field gives "179".
    return {false, band, edge, std::to_string(edgeOf(band, edge))};
}

// The message when a field's value lies outside its own edge of the band's range.
const BilingualMessage& beyondEdge(Edge edge) {
    return edge == Edge::Lower ? texts::kLowerBelowStart : texts::kUpperAboveEnd;
}

bool beyond(int band, Edge edge, int value) {
    // Only the field's own edge is tested here. A lower limit above the range end, such as 200 for
    // VHF, passes this test and is caught by the lower > upper check in leaveLimitField.
    return edge == Edge::Lower ? value < edgeOf(band, edge) : value > edgeOf(band, edge);
}

}  // namespace

int limitValue(const AlignmentTable& table, int band, Edge edge) {
    const AlignmentRow& row = table[static_cast<std::size_t>(kLimitsRow)];
    const auto c = static_cast<std::size_t>(limitColumn(band, edge));
    // Digits 1, 4, 5 give 145; a cell above 9 is weighted as it stands, so 1, 12, 0 gives 220.
    return 100 * row[c] + 10 * row[c + 1] + row[c + 2];
}

std::string limitText(const AlignmentTable& table, int band, Edge edge) {
    // Appended rather than " " + text, which GCC 12 at -O3 wrongly warns about (-Wrestrict).
    std::string text(1, ' ');
    text += std::to_string(limitValue(table, band, edge));
    return text;
}

void storeLimit(AlignmentTable& table, int band, Edge edge, int value) {
    AlignmentRow& row = limitsRow(table);
    const auto c = static_cast<std::size_t>(limitColumn(band, edge));
    // The % 10 keeps every cell at 0..9: 145 stores 1, 4, 5. parseLimit's three-character bound
    // keeps stored values at most 999.
    row[c] = static_cast<std::uint8_t>(value / 100 % 10);
    row[c + 1] = static_cast<std::uint8_t>(value / 10 % 10);
    row[c + 2] = static_cast<std::uint8_t>(value % 10);
}

std::optional<int> parseLimit(std::string_view text) {
    const std::string_view t = trimmed(text);
    // More than three characters is refused even with leading zeros: "0145" gives nothing, while "
    // 145 " gives 145.
    if (t.empty() || t.size() > 3) return std::nullopt;
    int value = 0;
    for (char ch : t) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = 10 * value + (ch - '0');
    }
    return value;
}

int limitKey(std::string_view fieldText, int key) {
    // Keys below ' ', such as Backspace (8) and Enter (13), always pass. A typed character is
    // discarded once the trimmed text is longer than three characters, as with "1234".
    return key < ' ' || trimmed(fieldText).size() <= 3 ? key : 0;
}

LimitLeave leaveLimitField(AppState& state, int band, Edge edge, std::string_view text,
                           std::string_view partnerText) {
    const Edge partner = other(edge);
    const std::optional<int> value = parseLimit(text);
    // The checks run in a fixed order, and the first one that fails decides both the message and
    // which field is refused.
    if (!value) return refuse(state, texts::kLimitNotWhole, band, edge);
    if (beyond(band, edge, *value)) return refuse(state, beyondEdge(edge), band, edge);

    // The partner is checked against the same rule, so that nothing outside the range (nor a
    // number too large for three digits) is ever stored.
    const std::optional<int> partnerValue = parseLimit(partnerText);
    if (!partnerValue) return refuse(state, texts::kLimitNotWhole, band, partner);
    if (beyond(band, partner, *partnerValue))
        return refuse(state, beyondEdge(partner), band, partner);

    // The values are put back into lower and upper order, whichever field was left.
    const int lower = edge == Edge::Lower ? *value : *partnerValue;
    const int upper = edge == Edge::Lower ? *partnerValue : *value;
    // VHF lower 200 with upper 179 passes both edge checks and is refused here, and the lower
    // field then shows 130.
    if (lower > upper) {
        return refuse(state,
                      edge == Edge::Lower ? texts::kLowerAboveUpper : texts::kUpperBelowLower,
                      band, edge);
    }
    // Both limits are rewritten, so a partner that was edited but not yet left is stored as well.
    storeLimit(state.workingAlignment, band, Edge::Lower, lower);
    storeLimit(state.workingAlignment, band, Edge::Upper, upper);
    return {true, band, edge, {}};
}

bool limitsValid(const AlignmentTable& table) {
    const AlignmentRow& row = table[static_cast<std::size_t>(kLimitsRow)];
    // The digit check comes first, so limitValue below never meets a cell above 9.
    for (std::size_t c = 0; c < 12; ++c) {
        if (row[c] > 9) return false;
    }
    for (int band = 0; band < 2; ++band) {
        const BandRange& r = kMaxRanges[static_cast<std::size_t>(band)];
        const int lower = limitValue(table, band, Edge::Lower);
        const int upper = limitValue(table, band, Edge::Upper);
        if (r.start > lower || lower > upper || upper > r.end) return false;
    }
    return true;
}

const BilingualMessage* writeRefusal(const AppState& state) {
    // The read check comes first, so without a read the limits' validity is not reported.
    if (!state.radioCarriedCells) return &texts::kReadRadioFirst;
    if (!limitsValid(state.workingAlignment)) return &texts::kLimitsInvalid;
    return nullptr;
}

}  // namespace tarvo::adjust
