/*
 * Turns edits in the 2-tone grids, lists and tone boxes into writes on state.image and returns
 * what the touched cells then show. Each writing function first checks its code (1..15) and its
 * column, slot or index, and stores nothing when any of them falls outside. Frequencies are parsed
 * with leadingNumber and checked against 300..3000, and the range message is shown through
 * state.show.
 */
#include "editors/two_tone/two_tone_rules.h"

#include <cmath>

#include "core/text_number.h"
#include "editors/two_tone/two_tone_defaults.h"
#include "editors/two_tone/two_tone_texts.h"

namespace tarvo::signalling::twotone {

namespace {

enum class DecodeColumn { Pair, Response, Alert };

// These are list indexes, one per DecodeColumn, that openDecodeCell stores on a click; alert index
// 0 becomes the stored value 1.
constexpr int kFirstPreselected[] = {0, 2, 0};  // "A-B", "2.Transpond", "1"

bool isCode(int code) {
    return code >= 1 && code <= kCodes;
}

bool isDecodeCell(int code, int column) {
    return isCode(code) && column >= 1 && column <= kEntryCodeBytes;
}

// Columns 1..12 cycle through Pair, Response and Alert for each entry: column 8 gives (8 - 1) % 3
// = 1, a Response cell.
DecodeColumn decodeColumn(int column) {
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
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

std::vector<std::string> responseItems(Language language) {
    const auto names = decodeResponseList(language);
    return {names.begin(), names.end()};
}

std::vector<std::string> alertItems() {
    std::vector<std::string> items;
    for (int a = 1; a <= kLastAlert; ++a)
        items.push_back(std::to_string(a));
    return items;
}

}  // namespace

bool encodeBoxTakesKey(int key) {
    return (key >= '0' && key <= '9') || key == '.' || key == kEnter;
}

bool toneBoxTakesKey(std::string_view text, int key) {
    return encodeBoxTakesKey(key) && utf8Length(trimmed(text)) < kToneBoxMaxLength;
}

bool isEncodeCell(int code, int column) {
    return isCode(code) && (column == 1 || column == 2);
}

std::string commitEncodeCell(AppState& state, int code, int column, std::string_view text) {
    if (!isEncodeCell(code, column)) return {};
    const double v = leadingNumber(text);
    std::uint16_t hz = 0;
    // The range test uses the unrounded value, so 3000.4 is refused while 2999.6 passes and is
    // stored as 3000; 1981.5 is stored as 1982.
    if (inRange(v)) {
        hz = static_cast<std::uint16_t>(std::floor(v + 0.5));
    } else if (!trimmed(text).empty()) {
        state.show(texts::kFrequencyRange);
    }
    const auto c = static_cast<std::size_t>(column - 1);
    // The word goes low byte first to byte 0 or byte 8 of block 719 + code.
    state.image.setWordLE(encodeBlock(code), kEncodeToneByte[c], hz);
    return encodeCellText(hz);
}

void pickDuration(AppState& state, int which, int index) {
    // An out-of-range list number or index, such as -1, stores nothing.
    if (which < 0 || which >= kDurations || index < 0 || index > kDurationLastIndex) return;
    state.image.set(kDurationBlock, which, static_cast<std::uint8_t>(index));
}

void pickResetTime(AppState& state, int index) {
    if (index < 0 || index > kResetLastIndex) return;
    state.image.set(kResetBlock, 0, static_cast<std::uint8_t>(index));
}

const std::vector<std::string>& decodeListItems(int column, Language language) {
    // The lists are built once and shared, so the returned references stay valid across calls;
    // both language lists exist, so a language change needs no rebuild.
    static const std::vector<std::string> pairs(kPairNames.begin(), kPairNames.end());
    static const std::vector<std::string> responsesZh = responseItems(Language::Chinese);
    static const std::vector<std::string> responsesEn = responseItems(Language::English);
    static const std::vector<std::string> alerts = alertItems();
    static const std::vector<std::string> none;
    if (column < 1 || column > kEntryCodeBytes) return none;
    switch (decodeColumn(column)) {
        case DecodeColumn::Pair:
            return pairs;
        case DecodeColumn::Response:
            return language == Language::Chinese ? responsesZh : responsesEn;
        case DecodeColumn::Alert:
            return alerts;
    }
    return none;
}

std::optional<int> openDecodeCell(AppState& state, int code, int column) {
    if (!isDecodeCell(code, column)) return std::nullopt;
    const int selected = kFirstPreselected[static_cast<int>(decodeColumn(column))];
    // The preselection is written into the image at once, so a click alone changes the entry.
    pickDecodeItem(state, code, column, selected);
    return selected;
}

EntryCells pickDecodeItem(AppState& state, int code, int column, int index) {
    if (!isDecodeCell(code, column)) return {};
    const DecodeColumn kind = decodeColumn(column);
    const auto count = static_cast<int>(decodeListItems(column, state.language).size());
    if (index >= 0 && index < count) {
        // The alert list shows "1".."16": the number shown is what the radio keeps.
        const int value = kind == DecodeColumn::Alert ? index + 1 : index;
        // Byte column - 1 is 3 x entry + field, the layout entryCells reads: column 6 with alert
        // index 3 writes 4 to byte 5, the alert of entry 1.
        state.image.set(decodeBlock(code), column - 1, static_cast<std::uint8_t>(value));
    }
    // The cells come back even when the index was out of range and nothing was stored.
    return entryCells(state.image, code, (column - 1) / kEntryBytes, state.language);
}

void clearDecodeEntries(AppState& state, int code) {
    if (!isCode(code)) return;
    // 0xFF in a pair byte is at least kPairs, so entryCells shows each cleared entry as three
    // empty cells.
    for (int b = 0; b < kEntryCodeBytes; ++b)
        state.image.set(decodeBlock(code), b, kNoEntry);
}

ToneCommit commitTone(AppState& state, int code, int slot, std::string_view text) {
    if (!isCode(code) || slot < 0 || slot >= kToneSlots) return ToneCommit::Stored;
    // Unlike the encode cell, rounding comes before the range test: 299.5 rounds to 300 and is
    // accepted, and 3000.5 rounds to the even 3000.
    double v = roundHalfEven(leadingNumber(text));
    ToneCommit result = ToneCommit::Stored;
    if (!inRange(v) && !trimmed(text).empty()) {
        state.show(texts::kFrequencyRange);
        result = ToneCommit::Refused;
        v = 0;
    }
    // An accepted value is at least 300, so only a refused text (forced to 0) or a value below 1
    // clears the slot, setting both of its words to 0xFFFF.
    if (v < 1) {
        state.image.setWordLE(tonesBlock(code), toneHzByte(slot), kToneUnset);
        state.image.setWordLE(tonesBlock(code), tonePeriodByte(slot), kToneUnset);
    } else {
        setTwoToneDecodeTone(state.image, code, slot, static_cast<int>(v));
    }
    return result;
}

}  // namespace tarvo::signalling::twotone
