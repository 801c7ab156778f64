#pragma once

#include <array>
#include <string_view>

namespace tarvo {

// The four band limits in force, in whole MHz (held as floating values so that they compare
// directly with entered frequencies). Every frequency entry is checked against them.
struct BandLimits {
    double vhfLower = 130;
    double vhfUpper = 179;
    double uhfLower = 400;
    double uhfUpper = 520;
    friend bool operator==(const BandLimits&, const BandLimits&) = default;
};

// A validation pair (lower, upper) in whole MHz.
struct LimitPair {
    double lower = 0;
    double upper = 0;
    friend bool operator==(const LimitPair&, const LimitPair&) = default;
};

// The band A and band B pairs against which the frequency-mode settings are validated.
struct VfoLimits {
    LimitPair bandA{130, 179};
    LimitPair bandB{400, 520};
    friend bool operator==(const VfoLimits&, const VfoLimits&) = default;
};

// A named pair of bands; the application uses row 0 only.
struct BandTableRow {
    std::string_view name;
    BandLimits limits;
};

inline constexpr std::array<BandTableRow, 1> kBandTable = {
    BandTableRow{"VHF0/UHF0", BandLimits{130, 179, 400, 520}},
};

// The limits in force at start-up: row 0 of the band table.
inline constexpr BandLimits startupBandLimits() {
    return kBandTable[0].limits;
}

}  // namespace tarvo
