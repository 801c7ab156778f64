/*
 * Parses the simulator's command line into SimOptions in one pass. Each argument is matched
 * against the known options, and an option that takes a value consumes the next argument. Numbers,
 * bands and serials are checked by small helpers before they are stored. Flags set booleans in the
 * options or in its RadioFaults, while number options get a lower bound and a few also accept -1.
 * The first error stops parsing and leaves its message in `error`, with the options possibly
 * filled in part. kUsage holds the text printed for --help.
 */
#include "sim_options.h"

#include <charconv>

namespace tarvo::sim {

// The channel list in this text restates the kChannels table in demo_memory.cpp and must be
// changed along with it.
const char* const kUsage =
    "Usage: tarvo-radio-sim [OPTIONS]\n"
    "\n"
    "A virtual radio on a pseudo-terminal, paced like a 9600-baud line. Prints the device\n"
    "path on the first line of its output and runs until interrupted (Ctrl+C) or terminated.\n"
    "\n"
    "Options:\n"
    "  --slot N            also put the device on port slot N (1-12): a link comN in the\n"
    "                      application's runtime folder, removed on exit\n"
    "  --load FILE.dat     load the radio's memory from an image file. Without it the radio\n"
    "                      holds a demonstration memory: the factory settings (options,\n"
    "                      FM presets, DTMF, 2-tone and 5-tone as the application starts\n"
    "                      with them) and eight programmed channels, the others empty:\n"
    "                        0 RPT2M  145.650 / 145.050 MHz, tone 88.5 out\n"
    "                        1 RPTUP  147.300 / 147.900 MHz, tone 100.0 both ways\n"
    "                        2 SIMPLX 146.520 MHz\n"
    "                        3 EMERG  155.475 MHz, low power\n"
    "                        4 RPT70  442.100 / 447.100 MHz, tone 127.3 both ways\n"
    "                        5 PMR1   446.00625 MHz, DCS D023N both ways\n"
    "                        6 PMR2   446.01875 MHz, low power\n"
    "                        7 GMRS1  462.5625 MHz, tone 67.0 both ways\n"
    "  --blank             start with an empty memory (every byte 0xFF but the frequency\n"
    "                      limits at 0x3C90-0x3C9B, which follow --band-a and --band-b)\n"
    "  --dump FILE.dat     write the radio's memory (0x0000-0x400F) to an image file on exit\n"
    "  --band-a LOW-HIGH   band A limits in MHz reported by the identity (default 136-174)\n"
    "  --band-b LOW-HIGH   band B limits in MHz (default 400-480)\n"
    "  --model TEXT        model name, up to 6 characters\n"
    "  --firmware TEXT     firmware version the identity reports, 6 characters (010203\n"
    "                      shows as 01.02.0.3)\n"
    "  --serial A-B-C      serial number groups of 6, 6 and 4 characters\n"
    "  --trace             print every frame received and sent on standard error\n"
    "  --version           print the program's version\n"
    "  --help              show this text\n"
    "\n"
    "Faults (frame and answer numbers count from 1 and restart at every wake-up):\n"
    "  --silent            answer nothing at all\n"
    "  --wrong-tag         identity tag other than QTRV\n"
    "  --bad-end           identity end marker 0x00 instead of 0x55\n"
    "  --short-identity    send only 49 identity bytes\n"
    "  --stray-byte K      one stray byte before read answer K (-1: before every answer)\n"
    "  --repeat-header K   read answer K carries its 4 header bytes twice (-1: every answer)\n"
    "  --no-ack K          store write frame K but do not acknowledge it\n"
    "  --silent-after K    answer nothing after K answered requests or acknowledged frames\n"
    "  --silent-from K     answer nothing from the K-th wake-up (counted from the start) on\n"
    "  --identity-tail MS  send a 51st identity byte MS milliseconds after the wake-up\n"
    "  --slow MS           wait MS milliseconds before every answer\n";

namespace {

// Accepts only the whole text as a decimal int with an optional leading minus, as from_chars
// parses it. "12" and "-1" pass. "", "+3", " 12", "12a" and values out of int range fail.
bool toInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end && !text.empty();
}

// Splits at the first dash, so the lower bound can never be negative. "136-174" gives 136 and 174.
// "174-136" fails because lower exceeds upper, "400-1000" fails on the upper limit of 999, and
// "136" fails for lack of a dash. On failure the outputs are left unchanged.
bool parseBand(const std::string& text, int& lower, int& upper) {
    const auto dash = text.find('-');
    if (dash == std::string::npos) return false;
    int lo = 0;
    int hi = 0;
    if (!toInt(text.substr(0, dash), lo) || !toInt(text.substr(dash + 1), hi)) return false;
    if (lo < 0 || hi > 999 || lo > hi) return false;
    lower = lo;
    upper = hi;
    return true;
}

// "A-B-C" or "A--B--C", as the status line shows it.
bool parseSerial(const std::string& text, link::RadioIdentity& identity) {
    // A run of dashes counts as one separator, and leading or trailing dashes are ignored. So
    // "A-B-C", "A--B--C" and "-A-B-C-" all give the same three groups, and an empty group is never
    // kept. Sizes are counted in bytes. The identity is written only when all three groups pass.
    std::vector<std::string> groups;
    std::string current;
    for (char c : text) {
        if (c == '-') {
            if (!current.empty()) groups.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) groups.push_back(current);
    if (groups.size() != 3 || groups[0].size() > 6 || groups[1].size() > 6 ||
        groups[2].size() > 4) {
        return false;
    }
    identity.serial1 = groups[0];
    identity.serial2 = groups[1];
    identity.serial3 = groups[2];
    return true;
}

}  // namespace

// The lambdas capture i by reference, so when `value` takes the next argument the loop skips it.
// An option given twice keeps its last value. Each flag only sets a field, so the order of options
// does not matter.
bool parseSimOptions(const std::vector<std::string>& args, SimOptions& options,
                     std::string& error) {
    link::RadioFaults& f = options.faults;
    link::RadioIdentity& id = options.identity;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The next argument is taken whatever it looks like, so "--load --trace" loads a file
        // named "--trace". A missing value is reported as an error.
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // A whole number at least `least`; -1 too when `everyAllowed`.
        const auto number = [&](int& out, int least, bool everyAllowed = false) {
            std::string text;
            if (!value(text)) return false;
            int n = 0;
            if (!toInt(text, n) || (n < least && !(everyAllowed && n == -1))) {
                error = a + " takes a whole number of at least " + std::to_string(least) +
                        (everyAllowed ? " (or -1)" : "") + ", not '" + text + "'";
                return false;
            }
            out = n;
            return true;
        };
        // text is scratch space for the options whose value is checked before it is stored.
        std::string text;
        if (a == "--help" || a == "-h") {
            options.help = true;
        } else if (a == "--version") {
            options.version = true;
        } else if (a == "--trace") {
            options.trace = true;
        } else if (a == "--blank") {
            options.blank = true;
        } else if (a == "--silent") {
            f.silent = true;
        } else if (a == "--wrong-tag") {
            f.wrongTag = true;
        } else if (a == "--bad-end") {
            f.badEndMarker = true;
        } else if (a == "--short-identity") {
            f.shortIdentity = true;
        } else if (a == "--stray-byte") {
            if (!number(f.strayBeforeAnswer, 1, true)) return false;
        } else if (a == "--repeat-header") {
            if (!number(f.repeatHeaderOfAnswer, 1, true)) return false;
        } else if (a == "--silent-from") {
            if (!number(f.silentFromWakeUp, 1)) return false;
        } else if (a == "--identity-tail") {
            if (!number(f.identityTailMs, 1)) return false;
        } else if (a == "--no-ack") {
            if (!number(f.noAckForFrame, 1)) return false;
        } else if (a == "--silent-after") {
            if (!number(f.silentAfterFrame, 1)) return false;
        } else if (a == "--slow") {
            if (!number(f.answerDelayMs, 0)) return false;
        } else if (a == "--slot") {
            // The slot is checked in two steps: `number` enforces at least 1, and the test below
            // enforces at most 12. A rejected slot leaves options.slot unset.
            int n = 0;
            if (!number(n, 1)) return false;
            if (n > 12) {
                error = "--slot takes a slot from 1 to 12, not " + std::to_string(n);
                return false;
            }
            options.slot = n;
        } else if (a == "--load") {
            if (!value(options.load)) return false;
        } else if (a == "--dump") {
            if (!value(options.dump)) return false;
        } else if (a == "--band-a" || a == "--band-b") {
            if (!value(text)) return false;
            const bool bandA = a == "--band-a";
            // The ternaries pick band A's or band B's fields by reference. parseBand changes
            // neither bound on failure.
            if (!parseBand(text, bandA ? id.bandALower : id.bandBLower,
                           bandA ? id.bandAUpper : id.bandBUpper)) {
                error = a + " takes LOW-HIGH in whole MHz (0-999), not '" + text + "'";
                return false;
            }
        } else if (a == "--model" || a == "--firmware") {
            if (!value(text)) return false;
            // The limit counts bytes, so non-ASCII text reaches it sooner. --firmware is stored in
            // id.version.
            if (text.size() > 6) {
                error = a + " takes up to 6 characters, not '" + text + "'";
                return false;
            }
            (a == "--model" ? id.model : id.version) = text;
        } else if (a == "--serial") {
            if (!value(text)) return false;
            if (!parseSerial(text, id)) {
                error =
                    "--serial takes three groups of up to 6, 6 and 4 characters, such as "
                    "T08R20-240115-0001, not '" +
                    text + "'";
                return false;
            }
        } else {
            // Anything not matched, including any argument that is not an option, ends parsing
            // with an error.
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

}  // namespace tarvo::sim
