#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"
#include "link/exchange_engine.h"
#include "link/virtual_clock.h"
#include "link/virtual_line.h"

namespace tarvo::test {

// An application state with a recording prompt and the link in virtual time: the clock, the
// virtual line (its slots shared like real ports) and the services every exchange is made from.
struct VirtualLink {
    RecordingPrompt prompt;
    AppState state{prompt};
    link::VirtualClock clock;
    link::VirtualLine line{clock};
    link::LinkServices services{line, clock};

    // The texts of the messages shown so far, in order.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : prompt.messages)
            texts.push_back(m.text);
        return texts;
    }
};

}  // namespace tarvo::test
