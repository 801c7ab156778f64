#include "editors/fm/fm_defaults.h"

#include <cstdint>

namespace tarvo::fm {

void Fm_Defaults(RadioImage& image) {
    for (int p = 1; p <= kPresets; ++p)
        Fm_EncodeRow(image, p, std::nullopt, {});
    for (const FactoryPreset& preset : kFactoryPresets) {
        encodeFrequency(image, preset.preset, unitsOfMhz(preset.mhz));
        // The factory labels start at byte 8, not placed by their length as a typed name is.
        const int block = presetBlock(preset.preset);
        for (std::size_t i = 0; i < preset.label.size(); ++i) {
            image.set(block, layout::kName + static_cast<int>(i),
                      static_cast<std::uint8_t>(preset.label[i]));
        }
    }
}

void Fm_Clear(RadioImage& image) {
    for (int p = 1; p <= kPresets; ++p)
        image.fillBlock(presetBlock(p), 0);
}

}  // namespace tarvo::fm
