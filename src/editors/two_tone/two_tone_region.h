#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/language.h"
#include "core/radio_image.h"

// The 2-tone region, blocks 720..767 (radio 0x2D00-0x2FFF): its byte layout and how each field
// shows. Multi-byte numbers are 16-bit words, low byte first.
namespace tarvo::signalling::twotone {

// Fifteen encode codes and fifteen decode codes, numbered 1..15.
inline constexpr int kCodes = 15;

// Encode code n is block 719 + n: first tone (Hz) at bytes 0-1, second tone at bytes 8-9.
inline constexpr int kEncodeFirstBlock = 720;
inline constexpr std::array<int, 2> kEncodeToneByte = {0, 8};

// Durations of the first tone, the second tone and the gap: bytes 0, 1, 2 of block 735, each
// a list index of 10 x index ms (0..100).
inline constexpr int kDurationBlock = 735;
inline constexpr int kDurations = 3;
inline constexpr int kDurationLastIndex = 100;

// Decode code n is block 735 + n: four entries of three bytes at 3k (pair, response, alert).
inline constexpr int kDecodeFirstBlock = 736;
inline constexpr int kEntries = 4;
inline constexpr int kEntryBytes = 3;
inline constexpr int kEntryCodeBytes = kEntries * kEntryBytes;
inline constexpr std::uint8_t kNoEntry = 0xFF;
inline constexpr int kPairs = 12;
inline constexpr int kResponses = 4;
inline constexpr int kLastAlert = 16;
inline constexpr std::uint8_t kEmptyResponse = 255;

// Tones A..D (slot s = 0..3) of decode code n in block 751 + n: Hz at byte 2s, the period
// count at byte 8 + 2s; both 0xFFFF when the tone is not set.
inline constexpr int kTonesFirstBlock = 752;
inline constexpr int kToneSlots = 4;
inline constexpr int toneHzByte(int slot) {
    return 2 * slot;
}
inline constexpr int tonePeriodByte(int slot) {
    return 8 + 2 * slot;
}
inline constexpr std::uint16_t kToneUnset = 0xFFFF;

// Decoder reset time: byte 0 of block 767, a list index of 100 + 100 x index ms (0..79).
inline constexpr int kResetBlock = 767;
inline constexpr int kResetLastIndex = 79;

// The frequencies the editor accepts, in Hz.
inline constexpr int kMinHz = 300;
inline constexpr int kMaxHz = 3000;

inline constexpr int encodeBlock(int code) {
    return kEncodeFirstBlock - 1 + code;
}
inline constexpr int decodeBlock(int code) {
    return kDecodeFirstBlock - 1 + code;
}
inline constexpr int tonesBlock(int code) {
    return kTonesFirstBlock - 1 + code;
}

// The pair codes 0..11: first and second tone of the pair, from the same code's A..D.
inline constexpr std::array<std::string_view, kPairs> kPairNames = {
    "A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B", "C-D", "D-A", "D-B", "D-C"};

// An encode cell: "1981.0" for 300..3000 Hz, empty otherwise.
std::string encodeCellText(std::uint16_t hz);
// A tone box: "5.0" for any set frequency, empty for 0 and 0xFFFF (no range check).
std::string toneText(std::uint16_t hz);

// The three cells of a decode entry: pair name, response name, alert number. An entry whose
// pair code names no pair is absent and shows three empty cells. A response of 255 is
// empty, 4..254 shows "0."; an alert above 16 is empty.
using EntryCells = std::array<std::string, kEntryBytes>;
EntryCells entryCells(const RadioImage& image, int code, int entry, Language language);

// The entry a duration list (0..2: first tone, second tone, gap) and the reset-time list
// select, without writing: the stored index, or the last entry for an index beyond it.
int durationIndex(const RadioImage& image, int which);
int resetTimeIndex(const RadioImage& image);

// The list entries of the duration lists ("0", "10" .. "1000") and of the reset-time list
// ("100", "200" .. "8000").
std::array<std::string, kDurationLastIndex + 1> durationItems();
std::array<std::string, kResetLastIndex + 1> resetTimeItems();

}  // namespace tarvo::signalling::twotone
