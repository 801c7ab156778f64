#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"
#include "editors/five_tone/five_tone_defaults.h"

namespace tarvo::signalling::five_tone {

// A state holding the 5-tone factory defaults, its prompt recording every message.
struct FiveToneState {
    RecordingPrompt prompt;
    AppState state{prompt};

    FiveToneState() { fiveToneDefaults(state.image); }

    // The image as it is now, to compare with after an action.
    RadioImage snapshot() const { return state.image; }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const PromptMessage& m : prompt.messages)
            texts.push_back(m.title + " / " + m.text);
        return texts;
    }
};

}  // namespace tarvo::signalling::five_tone
