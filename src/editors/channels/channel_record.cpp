/*
 * Converts between a channel's record and name record in the radio image and the texts of its grid
 * row. The `kSettings` table gives each setting column, power through scrambler, a byte, a bit
 * range and a list of texts. Decoding, `encodeSetting` and the masks of `columnBytes` all go
 * through that table, so a change there reaches all three. A receive-frequency byte of 0xFF marks
 * an empty channel. Names are split into UTF-8 characters so that a non-ASCII character fills one
 * position, while `radioNameText` reads the radio's own character set.
 */
#include "editors/channels/channel_record.h"

#include <algorithm>

#include "core/address_map.h"
#include "core/freq_codec.h"
#include "core/text_number.h"
#include "core/tone.h"

namespace tarvo::channels {

bool isEmptyChannel(const RadioImage& image, int channel) {
    // Only the first receive-frequency byte is tested; the other record bytes may hold anything.
    return image.get(channelBlock(channel), field::kRxFreq) == 0xFF;
}

namespace {

constexpr std::string_view kPowerItems[] = {"HIGH", "LOW"};
constexpr std::string_view kBandwidthItems[] = {"W", "N"};
constexpr std::string_view kPttIdItems[] = {"OFF", "BOT", "EOT", "BOTH"};
constexpr std::string_view kOffOnItems[] = {"OFF", "ON"};
constexpr std::string_view kSigCodeItems[] = {"1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                              "9", "10", "11", "12", "13", "14", "15"};
constexpr std::string_view kOptSigItems[] = {"OFF", "DTMF", "2TONE", "5TONE"};
constexpr std::string_view kSquelchItems[] = {"QT", "AND", "OR"};

// Where each setting column (6..14) lives in the record.
struct SettingField {
    int byte;
    int lo;
    int hi;
    std::span<const std::string_view> items;
};
// Indexed by column minus `kColPower`, so the rows must stay in column order 6..14.
constexpr SettingField kSettings[] = {
    {field::kPowerByte, 0, 1, kPowerItems},      // 6 power (read over bits 0-2)
    {field::kFlagsByte, 6, 6, kBandwidthItems},  // 7 bandwidth
    {field::kFlagsByte, 0, 1, kPttIdItems},      // 8 PTT-ID
    {field::kFlagsByte, 3, 3, kOffOnItems},      // 9 busy lock
    {field::kFlagsByte, 2, 2, kOffOnItems},      // 10 scan add
    {field::kSigByte, 0, 3, kSigCodeItems},      // 11 signalling code (15 shows empty)
    {field::kOptByte, 0, 3, kOptSigItems},       // 12 optional signalling
    {field::kOptByte, 4, 7, kSquelchItems},      // 13 squelch mode
    {field::kPowerByte, 4, 7, kOffOnItems},      // 14 scrambler
};

const SettingField& setting(int column) {
    return kSettings[static_cast<std::size_t>(column - kColPower)];
}

// A stored value past the end of the list gives an empty cell. For example, signalling code value
// 15 has no entry among items 0..14, and squelch values 3..15 have none either.
std::string settingText(const RadioImage& image, int block, int column) {
    if (column == kColPower) {
        // Read over bits 0-2: only the value 1 is low power.
        return image.getBits(block, field::kPowerByte, 0, 2) == 1 ? "LOW" : "HIGH";
    }
    const SettingField& f = setting(column);
    const int value = image.getBits(block, f.byte, f.lo, f.hi);
    // The value is never negative here, so only the upper bound is checked.
    return value < static_cast<int>(f.items.size())
               ? std::string(f.items[static_cast<std::size_t>(value)])
               : std::string();
}

std::string freqText(const RadioImage& image, int block, int offset) {
    return Freq_Decode(image.get(block, offset), image.get(block, offset + 1),
                       image.get(block, offset + 2), image.get(block, offset + 3));
}

bool isNameCharacter(std::uint8_t b) {
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z');
}

bool isContinuation(char c) {
    return (static_cast<std::uint8_t>(c) & 0xC0) == 0x80;
}

// The characters of a UTF-8 text, each with its continuation bytes. Continuation bytes at the
// very start, which belong to no character, come first as an entry of their own.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // Index 0 always opens the first entry, and i == size closes the last one.
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i < text.size() && isContinuation(text[i])) continue;
        out.push_back(text.substr(start, i - start));
        start = i;
    }
    return out;
}

bool isNameCharacter(std::string_view character) {
    // A multi-byte UTF-8 character is never a name character.
    return character.size() == 1 && isNameCharacter(static_cast<std::uint8_t>(character[0]));
}

}  // namespace

ColumnBytes columnBytes(int column) {
    switch (column) {
        case kColRxFreq:
            return {false, field::kRxFreq, 4, 0xFF};
        case kColTxFreq:
            return {false, field::kTxFreq, 4, 0xFF};
        case kColRxTone:
            return {false, field::kRxTone, 2, 0xFF};
        case kColTxTone:
            return {false, field::kTxTone, 2, 0xFF};
        case kColPower:
            return {false, field::kPowerByte, 1, 0x07};  // read over bits 0-2
        case kColName:
            return {true, 0, field::kNameChars, 0xFF};
        default:
            break;
    }
    if (!isSettingColumn(column)) return {};
    const SettingField& f = setting(column);
    // The mask covers bits lo..hi. For example, bandwidth (6..6) gives 127 & ~63 = 0x40, and
    // squelch (4..7) gives 255 & ~15 = 0xF0.
    return {false, f.byte, 1,
            static_cast<std::uint8_t>(((1 << (f.hi + 1)) - 1) & ~((1 << f.lo) - 1))};
}

std::span<const std::string_view> settingItems(int column) {
    if (!isSettingColumn(column)) return {};
    return setting(column).items;
}

std::string decodeName(const RadioImage& image, int channel) {
    const int block = nameBlock(channel);
    // A 0xFF first byte means no name. Otherwise, bytes that are not digits or capitals are
    // dropped rather than shown as blanks.
    if (image.get(block, 0) == 0xFF) return {};
    std::string name;
    for (int j = 0; j < field::kNameChars; ++j) {
        const std::uint8_t b = image.get(block, j);
        if (isNameCharacter(b)) name += static_cast<char>(b);
    }
    return std::string(trimmed(name));
}

RowCells decodeChannel(const RadioImage& image, int channel) {
    RowCells cells;
    cells[kColNumber] = std::to_string(channel);
    // The band, settings and name cells stay empty for an empty channel.
    if (isEmptyChannel(image, channel)) return cells;
    const int b = channelBlock(channel);
    cells[kColRxFreq] = freqText(image, b, field::kRxFreq);
    cells[kColRxTone] = toneWordText(image.getWordLE(b, field::kRxTone));
    // The transmit tone is shown only when a transmit frequency exists.
    if (image.get(b, field::kTxFreq) != 0xFF) {
        cells[kColTxFreq] = freqText(image, b, field::kTxFreq);
        cells[kColTxTone] = toneWordText(image.getWordLE(b, field::kTxTone));
    }
    cells[kColBand] = kBandText;
    for (int c = kColPower; c <= kColScrambler; ++c) {
        cells[static_cast<std::size_t>(c)] = settingText(image, b, c);
    }
    cells[kColName] = decodeName(image, channel);
    return cells;
}

void encodeSetting(RadioImage& image, int channel, int column, int index) {
    if (!isSettingColumn(column) || index < 0) return;
    const SettingField& f = setting(column);
    // Scan add is one bit, so any list position above 0 is stored as 1.
    const int value = column == kColScanAdd ? (index > 0 ? 1 : 0) : index;
    image.setBits(channelBlock(channel), f.byte, f.lo, f.hi, static_cast<std::uint8_t>(value));
}

void encodeRxTone(RadioImage& image, int channel, std::uint16_t word) {
    image.setWordLE(channelBlock(channel), field::kRxTone, word);
    // The receive tone is written into bytes 8-9 and also into bytes 10-11.
    image.setWordLE(channelBlock(channel), field::kTxTone, word);
}

void encodeTxTone(RadioImage& image, int channel, std::uint16_t word) {
    image.setWordLE(channelBlock(channel), field::kTxTone, word);
}

void clearTxFrequency(RadioImage& image, int channel) {
    const int b = channelBlock(channel);
    for (int j = field::kTxFreq; j < field::kTxFreq + 4; ++j)
        image.set(b, j, 0xFF);
    image.setWordLE(b, field::kTxTone, 0xFFFF);
}

void setNewChannelDefaults(RadioImage& image, int channel) {
    // These eight bytes start at `kRxTone`; the frequency bytes before them are left as they are.
    constexpr std::uint8_t kDefaults[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04};
    const int b = channelBlock(channel);
    for (int j = 0; j < 8; ++j)
        image.set(b, field::kRxTone + j, kDefaults[j]);
    image.fillBlock(nameBlock(channel), 0xFF);
}

void clearChannel(RadioImage& image, int channel) {
    image.fillBlock(channelBlock(channel), 0xFF);
    image.fillBlock(nameBlock(channel), 0xFF);
}

void encodeName(RadioImage& image, int channel, std::string_view text) {
    const int b = nameBlock(channel);
    for (int j = 0; j < field::kNameChars; ++j)
        image.set(b, j, 0xFF);
    // Positions count characters, so a character outside ASCII takes one position too.
    int k = 0;
    for (std::string_view c : characters(text)) {
        if (k == field::kNameChars) break;
        // Stray bytes take no position, so the first real character still lands in byte 0.
        if (isContinuation(c[0])) continue;  // stray bytes before the first character
        // A character that cannot be stored still uses its position. For example, "A-B" puts A in
        // byte 0, leaves byte 1 as 0xFF and puts B in byte 2.
        if (isNameCharacter(c)) image.set(b, k, static_cast<std::uint8_t>(c[0]));
        ++k;
    }
}

std::vector<std::string> unstorableNameCharacters(std::string_view text) {
    std::vector<std::string> out;
    for (std::string_view c : characters(text)) {
        // A linear search keeps only the first occurrence of each character. A leading entry of
        // stray continuation bytes is listed too.
        if (!isNameCharacter(c) && std::find(out.begin(), out.end(), c) == out.end())
            out.emplace_back(c);
    }
    return out;
}

std::string radioNameText(std::span<const std::uint8_t> bytes) {
    std::string name;
    if (bytes.empty() || bytes[0] == 0xFF) return name;
    for (std::size_t j = 0; j < bytes.size() && j < field::kNameChars; ++j) {
        const std::uint8_t b = bytes[j];
        // Codes 10-16 and 38-47 fall through every branch and add nothing.
        if (b <= 9) {
            name += static_cast<char>('0' + b);
        } else if (b >= 17 && b <= 37) {
            // 17..37 plus 48 gives 65..85, the letters A through U.
            name += static_cast<char>(b + 48);
        } else if (b >= 48 && b <= 127) {
            name += static_cast<char>(b);
        } else if (b >= 128 && b <= 250) {
            // Latin-1 as UTF-8: two bytes.
            name += static_cast<char>(0xC0 | (b >> 6));
            name += static_cast<char>(0x80 | (b & 0x3F));
        } else if (b == 251) {
            name += '+';
        } else if (b == 253) {
            name += '-';
        }
    }
    return name;
}

}  // namespace tarvo::channels
