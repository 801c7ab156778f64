/*
 * Converts channel frequencies between the four packed BCD bytes of a channel field and MHz text,
 * and checks channels against band limits. Decoding weights each nibble by its decimal place, then
 * formats and pads the result. Encoding parses the text, snaps it in kHz with Freq_Snap, splits it
 * into eight digits and writes them least significant byte first. The limit checks decode the
 * receive and transmit fields of each channel block. Chann_FreqCheck stops at the first failing
 * channel, while channelsOutsideLimits collects every one of them.
 */
#include "core/freq_codec.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/address_map.h"
#include "core/channel_layout.h"
#include "core/text_number.h"

namespace tarvo {

namespace {
int hi(std::uint8_t b) {
    return b >> 4;
}
int lo(std::uint8_t b) {
    return b & 0x0F;
}

// The high nibble of b3 is hundreds of MHz and the low nibble of b0 is 10 Hz. For 0x00 0x25 0x51
// 0x14 the sum is 100*1 + 10*4 + 5 + 0.1*1 + 0.01*2 + 0.001*5 = 145.125.
double decodeValue(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    return 100.0 * hi(b3) + 10.0 * lo(b3) + hi(b2) + 0.1 * lo(b2) + 0.01 * hi(b1) + 0.001 * lo(b1) +
           0.0001 * hi(b0) + 0.00001 * lo(b0);
}
}  // namespace

std::string Freq_Decode(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    const double value = decodeValue(b0, b1, b2, b3);
    std::string text = shortestDecimal(value);
    // Padding gives five decimals. 145.125 becomes "145.125" (7 characters) and is padded to width
    // 9, giving "145.12500". A whole "66" first gets its point as "66.", then becomes "66.00000".
    // Text that is already 9 or more characters long is left unchanged.
    if (text.size() < 9) {
        if (text.size() == 2 || text.size() == 3) text += ".";
        const std::size_t width = value >= 100.0 ? 9 : 8;
        while (text.size() < width)
            text += "0";
    }
    return text;
}

// n1 counts the 2.5 kHz steps at or below k; the +0.001 keeps a value stored just under a step
// from dropping one. r1 is the remainder cut to 0.01 kHz. n2 and r2 do the same for 6.25 kHz.
double Freq_Snap(double k) {
    const double n1 = std::floor((k + 0.001) / 2.5);
    const double r1 = std::floor((k - 2.5 * n1) * 100.0) / 100.0;
    const double n2 = std::floor((k + 0.001) / 6.25);
    const double r2 = std::floor((k - 6.25 * n2) * 100.0) / 100.0;
    // The grid with the smaller remainder wins. For k = 6.25: n1 = 2 and r1 = 1.25; n2 = 1 and r2
    // = 0, so the result is 6.25 rather than 5.
    return r2 >= r1 ? 2.5 * n1 : 6.25 * n2;
}

void Freq_Encode(RadioImage& image, std::string_view text, int block, int offset) {
    // Callers validate against the band limits first; a negative value stores zero digits.
    const double f = std::max(0.0, Freq_Snap(leadingNumber(text) * 1000.0) / 1000.0);
    std::array<int, 8> d{};  // 100 MHz, 10 MHz, 1 MHz, 100 kHz, 10 kHz, 1 kHz, 100 Hz, 10 Hz
    const double whole = std::floor(f);
    const auto mhz = static_cast<long>(whole);
    d[0] = static_cast<int>(mhz / 100 % 10);
    d[1] = static_cast<int>(mhz / 10 % 10);
    d[2] = static_cast<int>(mhz % 10);
    // r is the fractional MHz in kHz. The 1e-9 nudge makes a fraction such as 0.125, stored
    // slightly below, floor to 125 and not 124.
    const double r = (f - whole + 1e-9) * 1000.0;
    const auto khz = static_cast<long>(std::floor(r));
    d[3] = static_cast<int>(khz / 100 % 10);
    d[4] = static_cast<int>(khz / 10 % 10);
    d[5] = static_cast<int>(khz % 10);
    // s is the part below 1 kHz, in Hz. d[6] takes its hundreds and d[7] its tens; any single
    // hertz are dropped.
    const double s = (r - std::floor(r) + 1e-9) * 1000.0;
    d[6] = static_cast<int>(std::floor(s / 100.0)) % 10;
    d[7] = static_cast<int>(std::floor(std::fmod(s, 100.0) / 10.0)) % 10;
    const auto pack = [](int high, int low) { return static_cast<std::uint8_t>(high * 16 + low); };
    // For 145.125 the digits are 1,4,5,1,2,5,0,0, written as 0x00, 0x25, 0x51, 0x14 at offset ..
    // offset + 3.
    image.set(block, offset + 0, pack(d[6], d[7]));
    image.set(block, offset + 1, pack(d[4], d[5]));
    image.set(block, offset + 2, pack(d[2], d[3]));
    image.set(block, offset + 3, pack(d[0], d[1]));
}

bool channelOutsideLimits(const RadioImage& image, const BandLimits& limits, int channel) {
    const int block = channels::channelBlock(channel);
    for (int f : {channels::field::kRxFreq, channels::field::kTxFreq}) {
        const std::uint8_t b0 = image.get(block, f);
        const std::uint8_t b1 = image.get(block, f + 1);
        const std::uint8_t b2 = image.get(block, f + 2);
        const std::uint8_t b3 = image.get(block, f + 3);
        // An all-0xFF field is unprogrammed and never fails the check.
        if (b0 == 0xFF && b1 == 0xFF && b2 == 0xFF && b3 == 0xFF) continue;
        // The value is floored to whole MHz before comparing. With vhfUpper 174, a frequency of
        // 174.9 gives 174 and passes; with vhfLower 137, a frequency of 136.99 gives 136 and
        // fails.
        const double x = std::floor(leadingNumber(Freq_Decode(b0, b1, b2, b3)));
        // A value passes only inside [vhfLower, vhfUpper] or [uhfLower, uhfUpper]; anything in the
        // gap between the two bands fails.
        const bool fails = x < limits.vhfLower || (x > limits.vhfUpper && x < limits.uhfLower) ||
                           x > limits.uhfUpper;
        if (fails) return true;
    }
    return false;
}

int Chann_FreqCheck(const RadioImage& image, const BandLimits& limits) {
    for (int c = 0; c < map::kChannelCount; ++c) {
        if (channelOutsideLimits(image, limits, c)) return c;
    }
    // 255 lies outside the channel indices, so callers can tell "none" apart from a channel.
    return kFreqCheckPassed;
}

std::vector<int> channelsOutsideLimits(const RadioImage& image, const BandLimits& limits) {
    std::vector<int> out;
    for (int c = 0; c < map::kChannelCount; ++c) {
        if (channelOutsideLimits(image, limits, c)) out.push_back(c);
    }
    return out;
}

}  // namespace tarvo
