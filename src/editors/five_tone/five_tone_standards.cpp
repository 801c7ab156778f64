/*
 * Converts the standard blocks 576..590 into grid text and back. standardRow formats one block,
 * standardCellEntries supplies the list for each column, and standardSettingChosen writes the
 * chosen position and returns the entry text to show. Grid column c (1..3) is byte c - 1 of the
 * block: period 0, group call 1, repeat 2.
 */
#include "editors/five_tone/five_tone_standards.h"

#include "editors/five_tone/five_tone_encode.h"

namespace tarvo::signalling::five_tone {

std::vector<std::string> standardNames() {
    std::vector<std::string> names;
    for (int s = 0; s < kFiveToneStandards; ++s)
        names.push_back(fiveToneStandardName(s));
    return names;
}

StandardRow standardRow(const RadioImage& image, int standard) {
    if (standard < 0 || standard >= kFiveToneStandards) return {};
    const int block = kStandardFirstBlock + standard;
    // For example, byte 3 gives 20 + 10 * 3 = 50 ms.
    const int period = kPeriodBaseMs + kPeriodStepMs * image.get(block, standard_byte::kPeriod);
    return {fiveToneStandardName(standard), std::to_string(period),
            digitText(image.get(block, standard_byte::kGroupCall)),
            digitText(image.get(block, standard_byte::kRepeat))};
}

std::vector<std::string> standardCellEntries(int column) {
    std::vector<std::string> entries;
    if (column == kColPeriod) {
        for (int i = 0; i < kPeriodEntries; ++i)
            entries.push_back(std::to_string(kPeriodBaseMs + kPeriodStepMs * i));
    } else if (column == kColGroupCall || column == kColRepeat) {
        for (const std::string& d : digitLabels())
            entries.push_back(d);
    }
    return entries;
}

std::string standardSettingChosen(AppState& state, int row, int column, int index) {
    if (row < 1 || row > kFiveToneStandards) return {};
    // The name column has no entries, so any index fails the check below. Without it, byte column
    // - 1 = -1 would be written.
    const std::vector<std::string> entries = standardCellEntries(column);
    if (index < 0 || index >= static_cast<int>(entries.size())) return {};
    // Row 1 with column 1 (period) writes byte 0 of block 576.
    state.image.set(kStandardFirstBlock + row - 1, column - 1, static_cast<std::uint8_t>(index));
    return entries[static_cast<std::size_t>(index)];
}

std::array<std::string, kFiveToneDigits> digitLabels() {
    std::array<std::string, kFiveToneDigits> labels;
    for (int d = 0; d < kFiveToneDigits; ++d)
        labels[static_cast<std::size_t>(d)] = digitText(static_cast<std::uint8_t>(d));
    return labels;
}

std::array<std::string, kFiveToneDigits> digitFrequencies(int standard) {
    std::array<std::string, kFiveToneDigits> texts;
    for (int d = 0; d < kFiveToneDigits; ++d)
        texts[static_cast<std::size_t>(d)] = fiveToneFrequencyText(standard, d);
    return texts;
}

}  // namespace tarvo::signalling::five_tone
