/*
 * Computes the decoder's tone period counts and writes the 2-tone factory defaults. The whole
 * region is first filled with 0xFF. Seven encode codes then get two frequencies each. Codes 1, 2
 * and 14 get the forward decode entries and code 15 gets the reversed ones. Four codes get four
 * decode tones each, with their period counts, and finally the durations and reset time are set.
 */
#include "editors/two_tone/two_tone_defaults.h"

#include <array>
#include <cmath>

#include "core/address_map.h"
#include "core/five_tone.h"

namespace tarvo::signalling {

std::uint16_t twoTonePeriodCount(double hz) {
    // A zero or negative frequency has no period and gets 0xFFFF; any other frequency is rounded
    // half up after the division.
    if (hz <= 0.0) return 0xFFFF;
    return static_cast<std::uint16_t>(std::floor(1000.0 / (hz * kToneTimingConstant) + 0.5));
}

void setTwoToneDecodeTone(RadioImage& image, int code, int slot, int hz) {
    const int block = twotone::tonesBlock(code);
    image.setWordLE(block, twotone::toneHzByte(slot), static_cast<std::uint16_t>(hz));
    // Both words are written little-endian, and the period count is always derived from the
    // frequency just stored.
    image.setWordLE(block, twotone::tonePeriodByte(slot), twoTonePeriodCount(hz));
}

namespace {

struct EncodeDefault {
    int code;
    int first;
    int second;
};
constexpr EncodeDefault kEncode[] = {{1, 1981, 1124}, {2, 1358, 1446},  {3, 1540, 1640},
                                     {12, 2200, 970}, {13, 1060, 1160}, {14, 1400, 1530},
                                     {15, 1670, 1830}};

using DecodeEntries = std::array<std::uint8_t, twotone::kEntryCodeBytes>;
// "A-B" 1.Alert 1, "B-C" 2.Transpond 2, "C-D" 3.Alert+Transpond 3, "D-A" 0.None 4.
constexpr DecodeEntries kForward = {0, 1, 1, 4, 2, 2, 8, 3, 3, 9, 0, 4};
// The same four entries as kForward in reverse order: D-A first, A-B last.
constexpr DecodeEntries kReverse = {9, 0, 4, 8, 3, 3, 4, 2, 2, 0, 1, 1};

struct ToneDefault {
    int code;
    std::array<int, 4> hz;
};
constexpr ToneDefault kTones[] = {{1, {1981, 1124, 1197, 1275}},
                                  {2, {1358, 1446, 1540, 1640}},
                                  {14, {2200, 970, 1060, 1160}},
                                  {15, {1400, 1530, 1670, 1830}}};

}  // namespace

void twoToneDefaults(RadioImage& image) {
    for (int b = map::kTwoToneFirstBlock; b <= map::kTwoToneLastBlock; ++b) {
        // Codes and bytes not set below keep 0xFF, such as the encode words of codes 4..11.
        image.fillBlock(b, 0xFF);
    }
    for (const EncodeDefault& e : kEncode) {
        const int block = twotone::encodeBlock(e.code);
        image.setWordLE(block, twotone::kEncodeToneByte[0], static_cast<std::uint16_t>(e.first));
        image.setWordLE(block, twotone::kEncodeToneByte[1], static_cast<std::uint16_t>(e.second));
    }
    // First tone 600 ms, second tone 600 ms, gap 300 ms.
    image.set(twotone::kDurationBlock, 0, 60);
    image.set(twotone::kDurationBlock, 1, 60);
    image.set(twotone::kDurationBlock, 2, 30);
    // Writes all kEntryCodeBytes bytes of a code's decode block, in entry order.
    const auto setEntries = [&](int code, const DecodeEntries& entries) {
        for (int i = 0; i < twotone::kEntryCodeBytes; ++i) {
            image.set(twotone::decodeBlock(code), i, entries[static_cast<std::size_t>(i)]);
        }
    };
    setEntries(1, kForward);
    setEntries(2, kForward);
    setEntries(14, kForward);
    setEntries(15, kReverse);
    for (const ToneDefault& t : kTones) {
        for (int s = 0; s < 4; ++s)
            setTwoToneDecodeTone(image, t.code, s, t.hz[static_cast<std::size_t>(s)]);
    }
    // Reset time 6000 ms.
    image.set(twotone::kResetBlock, 0, 59);
}

}  // namespace tarvo::signalling
