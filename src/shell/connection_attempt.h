#pragma once

#include <string>

#include "core/language.h"

namespace tarvo::shell {

// The main window's last attempt to reach the radio (the start-up poll, or a port chosen in the
// port setup dialog): which slot, and how it ended.
struct ConnectionAttempt {
    enum class Outcome { None, Running, Answered, NoAnswer, PortFailed };
    int slot = 0;
    Outcome outcome = Outcome::None;
    // Why the port could not be opened (missing, busy, permission), as the port says it.
    std::string reason;
};

// One line for the port setup dialog: the slot tried and what came of it.
std::string describeAttempt(const ConnectionAttempt& attempt, Language language);

}  // namespace tarvo::shell
