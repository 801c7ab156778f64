/*
 * Builds the 5-tone editor's view from the image: one row per standard, encode code n at index n -
 * 1, then the settings.
 */
#include "editors/signalling/five_tone_view.h"

namespace tarvo::signalling::five_tone {

FiveToneView loadFiveTone(AppState& state) {
    FiveToneView view;
    for (int s = 0; s < kFiveToneStandards; ++s)
        view.standards[static_cast<std::size_t>(s)] = standardRow(state.image, s);
    for (int n = 1; n <= kCodes; ++n)
        view.codes[static_cast<std::size_t>(n - 1)] = encodeRow(state.image, n);
    view.settings = loadSettings(state);
    return view;
}

}  // namespace tarvo::signalling::five_tone
