#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"
#include "editors/adjust/alignment_defaults.h"

namespace tarvo::adjust::test {

// An application state with the factory alignment tables, as start-up leaves them, and a
// recording prompt.
struct Tables {
    RecordingPrompt prompt;
    AppState state{prompt};

    Tables() {
        state.factoryAlignment = factoryAlignmentTable();
        copyFactoryToWorking(state.factoryAlignment, state.workingAlignment);
    }
    const AlignmentRow& row(int r) const {
        return state.workingAlignment[static_cast<std::size_t>(r)];
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : prompt.messages)
            texts.push_back(m.text);
        return texts;
    }
};

}  // namespace tarvo::adjust::test
