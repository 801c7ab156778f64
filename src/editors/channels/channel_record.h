#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/channel_layout.h"
#include "core/radio_image.h"

namespace tarvo::channels {

inline constexpr const char* kBandText = "VHF/UHF ";

// Whether a column holds one of the record's settings (power .. scrambler, columns 6..14).
constexpr bool isSettingColumn(int column) {
    return column >= kColPower && column <= kColScrambler;
}

// The texts of a setting column in list order; a setting is stored as its position in this
// list. Empty for other columns.
std::span<const std::string_view> settingItems(int column);

bool isEmptyChannel(const RadioImage& image, int channel);

// Where the value that a grid column shows lives: bytes first .. first + count - 1 of the
// channel record, or of the name record, the bits `mask` of each. Nothing (count 0) for the
// channel number and the band, which shows only whether the channel is programmed.
struct ColumnBytes {
    bool nameRecord = false;
    int first = 0;
    int count = 0;
    std::uint8_t mask = 0;
};
ColumnBytes columnBytes(int column);

// The 16 cell texts of a channel as its grid row shows them (column 0 is the channel number).
// An empty channel shows only its number. The image is not changed.
RowCells decodeChannel(const RadioImage& image, int channel);

// The name as the grid shows it: empty if byte 0 is 0xFF; otherwise the bytes 0-5 that are
// ASCII digits or capital letters, in order.
std::string decodeName(const RadioImage& image, int channel);

// Stores list position `index` of a setting column (6..14) into its bits of the record; the
// other bits of the byte are kept. Power writes bits 0-1 only (bit 2 kept); scan add stores 1
// for every position above 0.
void encodeSetting(RadioImage& image, int channel, int column, int index);

// Tone words: the receive tone is written into bytes 8-9 and, because the transmit tone
// follows it, also into bytes 10-11; the transmit tone into bytes 10-11 only.
void encodeRxTone(RadioImage& image, int channel, std::uint16_t word);
void encodeTxTone(RadioImage& image, int channel, std::uint16_t word);

// No transmit frequency: bytes 4-7 and the transmit tone bytes 10-11 become 0xFF.
void clearTxFrequency(RadioImage& image, int channel);

// What a new channel gets besides its frequencies: bytes 8-15 = 00 00 00 00 00 00 00 04 (tones
// off, signalling code "1", optional signalling off, squelch QT, high power, scrambler off,
// PTT-ID off, scan add on, busy lock off, wide) and a name record of 0xFF.
void setNewChannelDefaults(RadioImage& image, int channel);

// An empty channel: all 16 bytes of the record and of the name record 0xFF.
void clearChannel(RadioImage& image, int channel);

// Stores a name as the grid cell shows it: bytes 0-5 become 0xFF, then character k of the text
// (k < 6) is stored in byte k when it is a digit or a capital letter; any other character
// leaves 0xFF. Bytes 6-15 are not touched.
void encodeName(RadioImage& image, int channel, std::string_view text);

// The characters of a name that encodeName leaves as 0xFF (all but the digits and the capital
// letters), each once, in the order they first appear; a character outside ASCII whole
// (UTF-8).
std::vector<std::string> unstorableNameCharacters(std::string_view text);

// A name as the radio's own character set spells it (shown right after a read from the
// radio): 0-9 digits, 17-37 "A".."U", 48-250 the character of that code (128-250 as Latin-1),
// 251 "+", 253 "-"; every other byte gives nothing. Empty when byte 0 is 0xFF. UTF-8.
std::string radioNameText(std::span<const std::uint8_t> bytes);

}  // namespace tarvo::channels
