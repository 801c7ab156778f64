#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "editors/regions/region.h"
#include "files/file_name_rules.h"

namespace tarvo::cli {

// The exit status of every command: scripts branch on it.
enum ExitCode : int {
    kExitOk = 0,
    kExitFailure = 1,      // a radio or a file failed
    kExitUsage = 2,        // the command line is wrong
    kExitOutOfLimits = 3,  // `show` found a channel outside the band limits
    kExitDiffers = 3,      // `diff` found the files different (a check that said no, as show's)
};

// Where a radio is: a port slot 1..12 or a device path.
struct RadioPort {
    int slot = 0;
    std::string device;
    // "COM8" or the device path.
    std::string name() const;
    friend bool operator==(const RadioPort&, const RadioPort&) = default;
};

using regions::Region;

struct Options {
    Language language = Language::English;
    // The radios named on the command line; none: search the slots as the application does.
    std::vector<RadioPort> radios;
    Region region = Region::Whole;
    bool json = false;      // identify: one JSON object
    bool verify = false;    // write: read back and compare
    std::string backupDir;  // write: read the radio into this folder first
    std::string perRadio;   // write: the file of each radio's own values
    std::string report;     // read, write: the job report (.csv or .json)
    bool terminal = false;  // progress goes to a terminal (rewritten line)
};

bool parseLanguage(const std::string& text, Language& language);
using regions::parseRegion;
using regions::regionName;

using files::isAdjustFileName;

// A message line made safe for a terminal: control characters, a byte-order mark and bytes
// that are not UTF-8 are shown escaped (\x1B, \uFEFF); other text, Chinese included, as is.
std::string printable(const std::string& text);

// The usage error line of every command: "tarvo-cli: WHAT (see tarvo-cli --help)", with its
// line end.
std::string usageLine(const std::string& what);

// A text as a JSON string, quotes included: quotes, backslashes and control characters
// escaped; other bytes (UTF-8) as they are.
std::string jsonString(std::string_view text);

}  // namespace tarvo::cli
