#include "editors/fm/fm_defaults.h"

#include <cmath>
#include <cstdint>

#include "core/address_map.h"

namespace tarvo::fm {

int presetBlock(int preset) {
    return map::kFmFirstBlock - 1 + preset;
}

void Fm_Defaults(RadioImage& image) {
    for (int p = 1; p <= kPresets; ++p) {
        const int block = presetBlock(p);
        for (int b = 0; b < 8; ++b)
            image.set(block, b, 0);
        for (int b = 8; b < 16; ++b)
            image.set(block, b, 0xFF);
    }
    for (const FactoryPreset& preset : kFactoryPresets) {
        const int block = presetBlock(preset.preset);
        // Digit by digit from the hundreds of MHz: d = int(f / 100), f = (f - 100 d) * 10.
        // A small guard keeps binary fractions such as 88.9 from losing their last digit.
        double f = preset.mhz + 1e-9;
        for (int b = 0; b < 8; ++b) {
            const int d = static_cast<int>(std::floor(f / 100.0));
            image.set(block, b, static_cast<std::uint8_t>(d));
            f = (f - 100.0 * d) * 10.0;
        }
        for (std::size_t i = 0; i < preset.label.size(); ++i) {
            image.set(block, 8 + static_cast<int>(i), static_cast<std::uint8_t>(preset.label[i]));
        }
    }
}

}  // namespace tarvo::fm
