/*
 * Turns the main window's last connection attempt into one line for the port setup dialog: "Last
 * connection: COM" with the slot number, then a phrase for the outcome, and for a port that failed
 * to open, the reason as the port gave it.
 */
#include "shell/connection_attempt.h"

namespace tarvo::shell {

namespace {
constexpr Bilingual kLast{"上次联机：", "Last connection: "};
constexpr Bilingual kRunning{"，正在联机 ...", ": connecting ..."};
constexpr Bilingual kAnswered{"，对讲机已应答", ": the radio answered"};
constexpr Bilingual kNoAnswer{"，端口已打开，但对讲机无应答",
                              ": the port opened, but no radio answered"};
constexpr Bilingual kPortFailed{"，端口无法打开 — ", ": the port could not be opened - "};
}  // namespace

std::string describeAttempt(const ConnectionAttempt& attempt, Language language) {
    // No attempt yet gives an empty line, so the `None` case in the switch below is never reached.
    if (attempt.outcome == ConnectionAttempt::Outcome::None) return {};
    // For example, slot 3 answered, in English, gives "Last connection: COM3: the radio answered".
    std::string line = kLast.str(language) + "COM" + std::to_string(attempt.slot);
    switch (attempt.outcome) {
        case ConnectionAttempt::Outcome::None:
            break;
        case ConnectionAttempt::Outcome::Running:
            line += kRunning.pick(language);
            break;
        case ConnectionAttempt::Outcome::Answered:
            line += kAnswered.pick(language);
            break;
        case ConnectionAttempt::Outcome::NoAnswer:
            line += kNoAnswer.pick(language);
            break;
        case ConnectionAttempt::Outcome::PortFailed:
            line += kPortFailed.pick(language);
            line += attempt.reason;
            break;
    }
    return line;
}

}  // namespace tarvo::shell
