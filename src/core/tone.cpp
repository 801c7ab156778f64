/*
 * Builds the 261-entry tone list once and converts between list indices, display texts and
 * two-byte tone words. The list comes from two tables: CTCSS frequencies in tenths of a hertz and
 * DCS code digits, with each DCS code entered twice. toneIndexToWord and toneWordText use the same
 * mapping: a DCS index i corresponds to word i - 50, and a CTCSS index corresponds to its tenths
 * value.
 */
#include "core/tone.h"

#include <cmath>
#include <cstdio>

#include "core/text_number.h"

namespace tarvo {

namespace {

// The position of each entry, plus 1, is its list index.
constexpr std::array<int, kCtcssCount> kCtcss = {
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};

constexpr std::array<const char*, kDcsCount> kDcs = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065",
    "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134",
    "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212", "223",
    "225", "226", "243", "244", "245", "246", "251", "252", "255", "261", "263", "265",
    "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446",
    "452", "454", "455", "462", "464", "465", "466", "503", "506", "516", "523", "526",
    "532", "546", "565", "606", "612", "624", "627", "631", "632", "645", "654", "662",
    "664", "703", "712", "723", "731", "732", "734", "743", "754"};

// For example, 885 gives "88" + "." + "5" = "88.5".
std::string tenthsText(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Code k goes to index 51 + k with suffix N and to 156 + k with suffix I, which fills 51..155 and
// 156..260.
std::array<std::string, kToneListSize> buildToneList() {
    std::array<std::string, kToneListSize> list;
    list[0] = "OFF";
    for (int i = 0; i < kCtcssCount; ++i)
        list[static_cast<std::size_t>(1 + i)] = tenthsText(kCtcss[i]);
    for (int k = 0; k < kDcsCount; ++k) {
        list[static_cast<std::size_t>(51 + k)] =
            std::string("D") + kDcs[static_cast<std::size_t>(k)] + "N";
        list[static_cast<std::size_t>(156 + k)] =
            std::string("D") + kDcs[static_cast<std::size_t>(k)] + "I";
    }
    return list;
}

}  // namespace

const std::array<std::string, kToneListSize>& toneList() {
    // Built on the first call and shared afterwards; initialisation of a function-local static
    // happens only once, even across threads.
    static const std::array<std::string, kToneListSize> list = buildToneList();
    return list;
}

int ctcssTenths(int listIndex) {
    if (listIndex < 1 || listIndex > kCtcssCount) return 0;
    return kCtcss[static_cast<std::size_t>(listIndex - 1)];
}

// The comparison is exact after trimming, so "d023n" is not found, while " OFF " gives 0.
std::optional<int> toneListIndexOf(std::string_view text) {
    const std::string_view t = trimmed(text);
    const auto& list = toneList();
    for (int i = 0; i < kToneListSize; ++i) {
        if (list[static_cast<std::size_t>(i)] == t) return i;
    }
    return std::nullopt;
}

std::string toneWordText(std::uint16_t word) {
    if (word == 0x0000 || word == 0xFFFF) return "OFF";
    const int high = word >> 8;
    const int low = word & 0xFF;
    if (high == 0) {
        // Low 1..210 maps to list indices 51..260. Low 1 is the first normal code and low 106 the
        // first inverted code.
        if (low >= 1 && low <= 210) return toneList()[static_cast<std::size_t>(low + 50)];
        return {};
    }
    // Any word with high 1..0x7F lies in 256..32767 and is read as tenths; for example, 885
    // (0x0375) gives "88.5".
    if (high <= 0x7F) return tenthsText(word);
    return {};
}

std::uint16_t toneIndexToWord(int listIndex) {
    // Index 0 and any index outside the list both give 0x0000.
    if (listIndex <= 0 || listIndex >= kToneListSize) return 0x0000;
    if (listIndex <= kCtcssCount) return static_cast<std::uint16_t>(ctcssTenths(listIndex));
    // Indices 51..260 become words 1..210, which toneWordText maps back: index 156 gives 106,
    // which gives index 156.
    return static_cast<std::uint16_t>(listIndex - 50);
}

std::optional<std::uint16_t> ctcssValueToWord(double hz) {
    // The negated test also rejects NaN. 88.54 rounds to 885, and the bounds give 600 and 2599.
    if (!(hz >= 60.0 && hz <= 259.9)) return std::nullopt;
    return static_cast<std::uint16_t>(std::lround(hz * 10.0));
}

std::optional<std::uint16_t> factoryCtcssWord(double hz) {
    // Both ends are open: 0 and 255 are rejected, and so is NaN.
    if (!(hz > 0.0 && hz < 255.0)) return std::nullopt;
    return static_cast<std::uint16_t>(std::lround(hz * 10.0));
}

}  // namespace tarvo
