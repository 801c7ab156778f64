#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// The tone list: 261 display texts. Index 0 is "OFF", 1..50 the CTCSS tones ("67.0" ..
// "254.1"), 51..155 the DCS codes with normal polarity ("D023N" ..), 156..260 the same codes
// inverted ("D023I" ..).
inline constexpr int kToneListSize = 261;
inline constexpr int kCtcssCount = 50;
inline constexpr int kDcsCount = 105;

const std::array<std::string, kToneListSize>& toneList();

// The CTCSS frequency of list entry 1..50, in tenths of a hertz.
int ctcssTenths(int listIndex);

// Position of a text in the tone list (compared trimmed), if it is there.
std::optional<int> toneListIndexOf(std::string_view text);

// A tone setting is two image bytes, low byte first, read as the word low + 256 * high:
// 0x0000 or 0xFFFF no tone; high 0 with low 1..210 a DCS code at list index low + 50;
// high 0x01..0x7F a CTCSS frequency in tenths of a hertz.
// Returns the display text, or empty text for a word outside these ranges.
std::string toneWordText(std::uint16_t word);

// Tone list index to tone word: 0 gives 0x0000, 1..50 the CTCSS word, 51..260 (index - 50).
std::uint16_t toneIndexToWord(int listIndex);

// A typed CTCSS frequency in Hz (60 <= v <= 259.9) as tone word round(v * 10).
std::optional<std::uint16_t> ctcssValueToWord(double hz);

// The factory-default encoding of a CTCSS value: round(v * 10) for 0 < v < 255.
std::optional<std::uint16_t> factoryCtcssWord(double hz);

// The no-tone word that factory channel defaults write.
inline constexpr std::uint16_t kFactoryNoTone = 0xFFFF;

}  // namespace tarvo
