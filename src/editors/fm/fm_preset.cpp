/*
 * Converts between a preset's 16-byte block and the text its grid row shows. Eight digit bytes
 * become a 10 Hz count and back, and a UTF-8 name becomes single-byte codes placed by its length.
 * The encoders get their block through presetBlock, so a bad preset number throws before any byte
 * changes.
 */
#include "editors/fm/fm_preset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "core/address_map.h"

namespace tarvo::fm {

namespace {

// A name character's single-byte code: its Latin-1 code, "?" for anything else (and for the
// two codes that mean "no character").
std::uint8_t charCode(char32_t c) {
    // Code points above 0xFE, 0xFF itself and 0 all turn into '?'.
    if (c == 0 || c >= layout::kNoChar) return '?';
    return static_cast<std::uint8_t>(c);
}

// The code points of a UTF-8 text; a malformed sequence gives one "?" per byte.
std::u32string codePoints(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t c = lead;
        if (lead >= 0xF0) {
            extra = 3;
            c = lead & 0x07u;
        } else if (lead >= 0xE0) {
            extra = 2;
            c = lead & 0x0Fu;
        } else if (lead >= 0xC0) {
            extra = 1;
            c = lead & 0x1Fu;
        }
        // A stray continuation byte as lead, or a sequence running past the text's end, fails.
        // Example: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9.
        bool ok = (lead < 0x80 || lead >= 0xC0) && i + extra < text.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            ok = (b & 0xC0) == 0x80;
            c = (c << 6) | (b & 0x3Fu);
        }
        out += ok ? c : U'?';
        // On failure only the lead byte is skipped, so the next byte starts afresh.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

// A single-byte code as UTF-8 (Latin-1 above 0x7F).
void appendLatin1(std::string& out, std::uint8_t b) {
    if (b < 0x80) {
        out += static_cast<char>(b);
    } else {
        // Example: 0xE9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (b >> 6));
        out += static_cast<char>(0x80 | (b & 0x3F));
    }
}

}  // namespace

bool isPreset(int preset) {
    return preset >= 1 && preset <= kPresets;
}

int presetBlock(int preset) {
    if (!isPreset(preset)) throw std::out_of_range("FM preset outside 1..16");
    return map::kFmFirstBlock - 1 + preset;
}

bool isEmptyPreset(const RadioImage& image, int preset) {
    const int block = presetBlock(preset);
    // Only the 100, 10 and 1 MHz digits are checked, so a value under 1 MHz counts as empty.
    return image.get(block, 0) == 0 && image.get(block, 1) == 0 && image.get(block, 2) == 0;
}

std::int64_t digitsValue(std::span<const std::uint8_t, layout::kFreqDigits> digits) {
    std::int64_t units = 0;
    for (const std::uint8_t d : digits)
        units = units * 10 + d;
    return units;
}

std::string frequencyText(std::int64_t units) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld.%05lld", static_cast<long long>(units / kUnitsPerMhz),
                  static_cast<long long>(units % kUnitsPerMhz));
    return buf;
}

std::int64_t unitsOfMhz(double mhz) {
    // The 1e-6 lifts a product just below a whole number up to it before the floor cuts.
    return static_cast<std::int64_t>(std::floor(mhz * static_cast<double>(kUnitsPerMhz) + 1e-6));
}

std::string Cov_Freq(std::span<const std::uint8_t, layout::kFreqDigits> digits) {
    return frequencyText(digitsValue(digits));
}

FmRow Fm_DecodeRow(const RadioImage& image, int preset) {
    if (isEmptyPreset(image, preset)) return {};
    const RadioImage::Block& block = image.block(presetBlock(preset));
    const std::span<const std::uint8_t> bytes(block);
    FmRow row{Cov_Freq(bytes.subspan<layout::kFreq, layout::kFreqDigits>()), {}};
    for (const std::uint8_t b : bytes.subspan<layout::kName, layout::kNameBytes>()) {
        if (b != layout::kNoChar && b != 0x00 && b != ' ') appendLatin1(row.name, b);
    }
    return row;
}

void encodeFrequency(RadioImage& image, int preset, std::int64_t units) {
    const int block = presetBlock(preset);
    // Negative counts store as 0; above 99,999,999 only the lowest eight digits are kept.
    units = std::max<std::int64_t>(units, 0);
    for (int i = layout::kFreqDigits - 1; i >= 0; --i) {
        image.set(block, layout::kFreq + i, static_cast<std::uint8_t>(units % 10));
        units /= 10;
    }
}

void encodeName(RadioImage& image, int preset, std::string_view name) {
    const int block = presetBlock(preset);
    // All eight name bytes are cleared first, so a shorter name leaves none of the old one.
    for (int i = 0; i < layout::kNameBytes; ++i)
        image.set(block, layout::kName + i, layout::kNoChar);
    std::u32string chars = codePoints(name);
    if (chars.size() > layout::kNameChars) chars.resize(layout::kNameChars);
    if (chars.empty()) return;
    // Example: "ROCK" has four characters, so it starts at byte 10 and fills 10..13; "CLASS" fills
    // 9..13.
    int at = layout::kNameStart[chars.size()];
    for (const char32_t c : chars)
        image.set(block, at++, charCode(c));
}

void Fm_EncodeRow(RadioImage& image, int preset, std::optional<std::int64_t> units,
                  std::string_view name) {
    encodeFrequency(image, preset, units.value_or(0));
    // No frequency writes eight 0 digits and leaves the name bytes 0xFF.
    encodeName(image, preset, units ? name : std::string_view{});
}

}  // namespace tarvo::fm
