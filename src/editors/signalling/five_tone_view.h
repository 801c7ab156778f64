#pragma once

#include <array>

#include "core/app_state.h"
#include "editors/signalling/five_tone_encode.h"
#include "editors/signalling/five_tone_settings.h"
#include "editors/signalling/five_tone_standards.h"

namespace tarvo::signalling::five_tone {

// Everything the 5-tone editor shows of the image, both tabs.
struct FiveToneView {
    std::array<StandardRow, kFiveToneStandards> standards;
    std::array<EncodeRow, kCodes> codes;
    EncodeSettings settings;
};

// Loads the editor from the image. The only store is the one the settings lists make when a
// byte beyond a list selects its last entry.
FiveToneView loadFiveTone(AppState& state);

}  // namespace tarvo::signalling::five_tone
