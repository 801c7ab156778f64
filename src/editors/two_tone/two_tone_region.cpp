/*
 * Formats 2-tone region bytes for display: frequencies become text with a ".0" suffix, decode
 * entries become three cell strings, and stored list indexes are clamped to each list's last
 * entry.
 */
#include "editors/two_tone/two_tone_region.h"

#include <algorithm>

#include "editors/two_tone/two_tone_texts.h"

namespace tarvo::signalling::twotone {

namespace {

std::string withPointZero(std::uint16_t hz) {
    return std::to_string(hz) + ".0";
}

}  // namespace

// For example, 1981 gives "1981.0", while 0 or 4000 give an empty cell, so an encode frequency
// stored as 0 shows blank.
std::string encodeCellText(std::uint16_t hz) {
    return hz >= kMinHz && hz <= kMaxHz ? withPointZero(hz) : std::string();
}

std::string toneText(std::uint16_t hz) {
    return hz == 0 || hz == kToneUnset ? std::string() : withPointZero(hz);
}

// A pair byte of 12 or more, such as the 0xFF of a cleared entry, leaves all three cells empty,
// whatever the response and alert bytes hold.
EntryCells entryCells(const RadioImage& image, int code, int entry, Language language) {
    const int block = decodeBlock(code);
    const int first = kEntryBytes * entry;
    const std::uint8_t pair = image.get(block, first);
    if (pair >= kPairs) return {};
    const std::uint8_t response = image.get(block, first + 1);
    const std::uint8_t alert = image.get(block, first + 2);
    EntryCells cells;
    cells[0] = kPairNames[pair];
    if (response != kEmptyResponse) {
        cells[1] = decodeResponseList(language)[response < kResponses ? response : 0];
    }
    if (alert <= kLastAlert) cells[2] = std::to_string(alert);
    return cells;
}

int durationIndex(const RadioImage& image, int which) {
    // A stored byte of 0xFF, for example, selects entry 100, shown as "1000".
    return std::min<int>(image.get(kDurationBlock, which), kDurationLastIndex);
}

int resetTimeIndex(const RadioImage& image) {
    return std::min<int>(image.get(kResetBlock, 0), kResetLastIndex);
}

std::array<std::string, kDurationLastIndex + 1> durationItems() {
    std::array<std::string, kDurationLastIndex + 1> items;
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = std::to_string(10 * i);
    return items;
}

std::array<std::string, kResetLastIndex + 1> resetTimeItems() {
    std::array<std::string, kResetLastIndex + 1> items;
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = std::to_string(100 + 100 * i);
    return items;
}

}  // namespace tarvo::signalling::twotone
