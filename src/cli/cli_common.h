#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/language.h"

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

// The part of the radio memory a read or write exchanges: the whole radio, or one editor's
// region through that editor's own exchange.
enum class Region { Whole, Channels, Options, Fm, Dtmf, TwoTone, FiveTone, Adjust };

struct Options {
    Language language = Language::English;
    // The radios named on the command line; none: search the slots as the application does.
    std::vector<RadioPort> radios;
    Region region = Region::Whole;
    bool json = false;      // identify: one JSON object
    bool verify = false;    // write: read back and compare
    std::string backupDir;  // write: read the radio into this folder first
    bool terminal = false;  // progress goes to a terminal (rewritten line)
};

bool parseLanguage(const std::string& text, Language& language);
// "channels", "options", "fm", "dtmf", "2tone", "5tone", "adjust".
bool parseRegion(const std::string& text, Region& region);
const char* regionName(Region region);

// Whether a file name is an adjustment file's (".adj", in any case); any other is taken for an
// image file.
bool isAdjustFileName(const std::filesystem::path& file);

// A message line made safe for a terminal: control characters, a byte-order mark and bytes
// that are not UTF-8 are shown escaped (\x1B, \uFEFF); other text, Chinese included, as is.
std::string printable(const std::string& text);

}  // namespace tarvo::cli
