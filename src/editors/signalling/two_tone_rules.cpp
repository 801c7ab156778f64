/*
 * Turns input from the 2-tone grids and tone boxes into image writes. Encode cells take a rounded
 * frequency word, the duration and reset lists take an index byte, decode cells take a list index
 * per entry byte, and tone boxes take a frequency with its period count. Frequencies outside
 * kMinHz..kMaxHz show the range warning, and list picks outside their list are ignored. Opening a
 * decode cell already stores its preselected item, so a plain click changes the image.
 */
#include "editors/signalling/two_tone_rules.h"

#include <cmath>

#include "core/text_number.h"
#include "editors/signalling/two_tone_defaults.h"
#include "editors/signalling/two_tone_texts.h"

namespace tarvo::signalling::twotone {

namespace {

enum class DecodeColumn { Pair, Response, Alert };

constexpr int kFirstPreselected[] = {0, 2, 0};  // "A-B", "2.Transpond", "1"

bool isCode(int row) {
    return row >= 1 && row <= kCodes;
}

DecodeColumn decodeColumn(int column) {
    // Decode columns start at 1, after the code column, and each entry's bytes run pair, response,
    // alert. With three bytes per entry, column 5 gives (4 % 3) = 1, which is Response.
    return static_cast<DecodeColumn>((column - 1) % kEntryBytes);
}

bool inRange(double v) {
    return v >= kMinHz && v <= kMaxHz;
}

// A whole number with halves going to the even neighbour (300.5 -> 300, 2999.5 -> 3000).
double roundHalfEven(double v) {
    const double down = std::floor(v);
    const double diff = v - down;
    if (diff < 0.5) return down;
    if (diff > 0.5) return down + 1.0;
    // An exact half goes to whichever neighbour is even: 1500.5 gives 1500 and 1501.5 gives 1502.
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

std::vector<std::string> listItems(DecodeColumn column, Language language) {
    std::vector<std::string> items;
    switch (column) {
        case DecodeColumn::Pair:
            items.assign(kPairNames.begin(), kPairNames.end());
            break;
        case DecodeColumn::Response:
            for (std::string_view name : decodeResponseList(language))
                items.emplace_back(name);
            break;
        case DecodeColumn::Alert:
            for (int a = 1; a <= kLastAlert; ++a)
                items.push_back(std::to_string(a));
            break;
    }
    return items;
}

}  // namespace

bool encodeBoxTakesKey(int key) {
    return (key >= '0' && key <= '9') || key == '.' || key == kEnterKey;
}

bool toneBoxTakesKey(std::string_view text, int key) {
    return encodeBoxTakesKey(key) && utf8Length(trimmed(text)) < kToneBoxMaxLength;
}

bool isEncodeCell(int row, int column) {
    return isCode(row) && (column == 1 || column == 2);
}

std::string commitEncodeCell(AppState& state, int row, int column, std::string_view text) {
    if (!isEncodeCell(row, column)) return {};
    const double v = leadingNumber(text);
    std::uint16_t hz = 0;
    if (inRange(v)) {
        // Encode cells round halves upward instead, so 1500.5 is stored as 1501.
        hz = static_cast<std::uint16_t>(std::floor(v + 0.5));
    } else if (!trimmed(text).empty()) {
        state.show(texts::kFrequencyRange);
    }
    const auto c = static_cast<std::size_t>(column - 1);
    state.image.setWordLE(encodeBlock(row), kEncodeToneByte[c], hz);
    // The returned text is that of the stored word, so after a refusal the cell shows the text for
    // 0, not what was typed.
    return encodeCellText(hz);
}

void pickDuration(AppState& state, int which, int index) {
    if (which < 0 || which >= kDurations || index < 0 || index > kDurationLastIndex) return;
    state.image.set(kDurationBlock, which, static_cast<std::uint8_t>(index));
}

void pickResetTime(AppState& state, int index) {
    if (index < 0 || index > kResetLastIndex) return;
    state.image.set(kResetBlock, 0, static_cast<std::uint8_t>(index));
}

std::optional<DecodeList> openDecodeCell(AppState& state, int row, int column) {
    if (!isCode(row) || column < 1 || column > kEntryCodeBytes) return std::nullopt;
    const DecodeColumn kind = decodeColumn(column);
    DecodeList list{listItems(kind, state.language), kFirstPreselected[static_cast<int>(kind)]};
    // Storing the preselection means a click alone changes the image: a response cell becomes 2
    // and an alert cell becomes 1.
    pickDecodeItem(state, row, column, list.selected);
    return list;
}

EntryCells pickDecodeItem(AppState& state, int row, int column, int index) {
    if (!isCode(row) || column < 1 || column > kEntryCodeBytes) return {};
    const DecodeColumn kind = decodeColumn(column);
    const int count = kind == DecodeColumn::Pair       ? kPairs
                      : kind == DecodeColumn::Response ? kResponses
                                                       : kLastAlert;
    const int entry = (column - 1) / kEntryBytes;
    // An index outside the column's list writes nothing, but the entry's cells are still returned
    // from the image.
    if (index >= 0 && index < count) {
        // The alert list shows "1".."16": the number shown is what the radio keeps.
        const int value = kind == DecodeColumn::Alert ? index + 1 : index;
        state.image.set(decodeBlock(row), column - 1, static_cast<std::uint8_t>(value));
    }
    return entryCells(state.image, row, entry, state.language);
}

void clearDecodeEntries(AppState& state, int code) {
    if (!isCode(code)) return;
    for (int b = 0; b < kEntryCodeBytes; ++b)
        state.image.set(decodeBlock(code), b, kNoEntry);
}

ToneCommit commitTone(AppState& state, int code, int slot, std::string_view text) {
    if (!isCode(code) || slot < 0 || slot >= kToneSlots) return ToneCommit::Stored;
    double v = roundHalfEven(leadingNumber(text));
    ToneCommit result = ToneCommit::Stored;
    if (!inRange(v) && !trimmed(text).empty()) {
        state.show(texts::kFrequencyRange);
        result = ToneCommit::Refused;
        v = 0;
    }
    // A refused value has already been set to 0, so it lands here too and sets both the frequency
    // and period words to kToneUnset.
    if (v < 1) {
        state.image.setWordLE(tonesBlock(code), toneHzByte(slot), kToneUnset);
        state.image.setWordLE(tonesBlock(code), tonePeriodByte(slot), kToneUnset);
    } else {
        setTwoToneDecodeTone(state.image, code, slot, static_cast<int>(v));
    }
    return result;
}

}  // namespace tarvo::signalling::twotone
