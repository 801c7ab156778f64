/*
 * Maps the six settings lists and the two check-box rows onto bytes of block 607. kListFields
 * gives each SettingList, by its enum position, a byte and an entry count. showSettings reads the
 * bytes, clamped to each list, and loadSettings also writes the clamp back. settingChosen and
 * frameBoxTicked store the user's edits after a range check. A list stores an entry's position,
 * not its millisecond value.
 */
#include "editors/five_tone/five_tone_settings.h"

#include <algorithm>

#include "editors/five_tone/five_tone_layout.h"
#include "editors/five_tone/five_tone_standards.h"

namespace tarvo::signalling::five_tone {

namespace {

struct ListField {
    int byte;
    int entries;
};

// The byte of block 607 and the entry count of each list, in the order of kSettingLists.
constexpr std::array<ListField, kSettingLists.size()> kListFields = {{
    {settings_byte::kDelay1, kDelayEntries},
    {settings_byte::kDelay2, kDelayEntries},
    {settings_byte::kDelay3, kDelayEntries},
    {settings_byte::kExtension, kDelayEntries},
    {settings_byte::kDecodeStd, kFiveToneStandards},
    {settings_byte::kResetTime, kResetTimeEntries},
}};

constexpr ListField fieldOf(SettingList list) {
    return kListFields[static_cast<std::size_t>(list)];
}

int boxByte(FrameBoxes boxes) {
    return boxes == FrameBoxes::Call ? settings_byte::kCallFrames : settings_byte::kDisplayFrames;
}

std::array<bool, 3> boxesOf(const RadioImage& image, FrameBoxes boxes) {
    std::array<bool, 3> ticked{};
    // Box k reads the single bit k (from k to k), which stands for frame k + 1.
    for (int k = 0; k < 3; ++k) {
        ticked[static_cast<std::size_t>(k)] = image.getBits(kSettingsBlock, boxByte(boxes), k, k);
    }
    return ticked;
}

// For example, steps(80, 100, 100) gives "100" .. "8000" and steps(101, 0, 10) gives "0" ..
// "1000".
std::vector<std::string> steps(int entries, int first, int step) {
    std::vector<std::string> texts;
    for (int i = 0; i < entries; ++i)
        texts.push_back(std::to_string(first + step * i));
    return texts;
}

}  // namespace

std::vector<std::string> settingEntries(SettingList list) {
    switch (list) {
        case SettingList::DecodeStandard:
            return standardNames();
        case SettingList::ResetTime:
            return steps(kResetTimeEntries, kResetTimeStepMs, kResetTimeStepMs);
        // Delay1, Delay2, Delay3 and Extension share the 0 .. 1000 ms list.
        default:
            return steps(kDelayEntries, 0, kDelayStepMs);
    }
}

int settingByte(SettingList list) {
    return fieldOf(list).byte;
}

EncodeSettings showSettings(const RadioImage& image) {
    EncodeSettings shown;
    for (std::size_t i = 0; i < kSettingLists.size(); ++i) {
        const ListField field = kListFields[i];
        // For example, a reset-time byte of 0xFF gives min(255, 79) = 79, which selects "8000".
        shown.lists[i] = std::min<int>(image.get(kSettingsBlock, field.byte), field.entries - 1);
    }
    shown.callFrames = boxesOf(image, FrameBoxes::Call);
    shown.displayFrames = boxesOf(image, FrameBoxes::Display);
    return shown;
}

EncodeSettings loadSettings(AppState& state) {
    const EncodeSettings shown = showSettings(state.image);
    for (std::size_t i = 0; i < kSettingLists.size(); ++i) {
        const ListField field = kListFields[i];
        // Selecting the entry stores it: an index beyond the list becomes the last one.
        if (shown.lists[i] != state.image.get(kSettingsBlock, field.byte)) {
            state.image.set(kSettingsBlock, field.byte, static_cast<std::uint8_t>(shown.lists[i]));
        }
    }
    return shown;
}

void settingChosen(AppState& state, SettingList list, int index) {
    const ListField field = fieldOf(list);
    // A negative position, or one past the last entry, leaves the byte unchanged.
    if (index < 0 || index >= field.entries) return;
    state.image.set(kSettingsBlock, field.byte, static_cast<std::uint8_t>(index));
}

void frameBoxTicked(AppState& state, FrameBoxes boxes, int k, bool ticked) {
    // Only bits 0..2 can change, one for each of the kFrames frames.
    if (k < 0 || k >= kFrames) return;
    state.image.setBits(kSettingsBlock, boxByte(boxes), k, k, ticked ? 1 : 0);
}

}  // namespace tarvo::signalling::five_tone
