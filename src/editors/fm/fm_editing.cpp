/*
 * Turns the text typed into a preset-grid cell into a stored preset. The frequency and name
 * commits each write the image first and raise their message after, then return the row decoded
 * back; commitCell dispatches by column.
 */
#include "editors/fm/fm_editing.h"

#include <string>

#include "core/text_number.h"
#include "editors/fm/fm_texts.h"

namespace tarvo::fm {

bool opensTextBox(int column) {
    return column == kColFrequency || column == kColName;
}

FmRow commitFrequency(AppState& state, int preset, std::string_view text) {
    if (!isPreset(preset)) return {};
    RadioImage& image = state.image;
    const std::string_view t = trimmed(text);
    // Blank text empties the preset, whatever its name held.
    if (t.empty()) {
        Fm_EncodeRow(image, preset, std::nullopt, {});
        return Fm_DecodeRow(image, preset);
    }
    const double v = leadingNumber(t);
    const bool inRange = v >= kLowerMhz && v <= kUpperMhz;
    // Example: "120" is out of range, so 8,700,000 units are stored, the cell shows "87.00000" and
    // the message follows.
    const std::int64_t units = inRange ? unitsOfMhz(v) : kLowerMhz * kUnitsPerMhz;
    // The row is stored whole: the new frequency and the name the row shows.
    Fm_EncodeRow(image, preset, units, Fm_DecodeRow(image, preset).name);
    // Stored before the message: the message box re-activates the window, which shows the image.
    if (!inRange) state.show(texts::kRxOutOfRange);
    return Fm_DecodeRow(image, preset);
}

FmRow commitName(AppState& state, int preset, std::string_view text) {
    if (!isPreset(preset)) return {};
    const std::string_view t = trimmed(text);
    // An empty preset takes no name, so its bytes stay as they were.
    if (!isEmptyPreset(state.image, preset)) {
        // Trimmed again after the cut, so spaces left at the sixth character drop.
        const std::string name = asciiUpper(trimmed(utf8Left(t, layout::kNameChars)));
        encodeName(state.image, preset, name);
    }
    if (utf8Length(t) > layout::kNameChars) state.show(texts::kNameTooLong);
    return Fm_DecodeRow(state.image, preset);
}

FmRow commitCell(AppState& state, int preset, int column, std::string_view text) {
    switch (column) {
        case kColFrequency:
            return commitFrequency(state, preset, text);
        case kColName:
            return commitName(state, preset, text);
        default:
            return isPreset(preset) ? Fm_DecodeRow(state.image, preset) : FmRow{};
    }
}

}  // namespace tarvo::fm
