/*
 * Tests the channel record codec on single 16-byte blocks of a RadioImage: decoding grid cells
 * from a channel record, decoding and encoding names, setting one column's bits, the new-channel
 * and clear helpers, and the radio's own name character set. Each test builds a fresh image,
 * writes one channel or name block, calls the function under test and compares text or whole
 * blocks. Comparing whole blocks also catches stray writes to the neighbouring bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editors/channels/channel_record.h"

namespace tarvo::channels {
namespace {

// Places the record at channel 5 in an otherwise default image; every decode case reads channel 5.
RadioImage withChannel(const RadioImage::Block& record) {
    RadioImage image;
    image.setBlock(channelBlock(5), record);
    return image;
}

TEST(ChannelRecord, DecodesEveryField) {
    struct Case {
        const char* what;
        RadioImage::Block record;
        Column column;
        const char* text;
    };
    // Per the cases below, this record decodes to receive 145.12500, receive tone 88.5, transmit
    // tone D023N, signalling code 1, scan add ON and wide bandwidth.
    const RadioImage::Block base = {0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14,
                                    0x75, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x04};
    // Copies base and replaces one byte, so each case isolates the field stored in that byte.
    auto with = [&](int byte, std::uint8_t value) {
        RadioImage::Block b = base;
        b[static_cast<std::size_t>(byte)] = value;
        return b;
    };
    // Several columns share a byte. Byte 13 serves optional signalling and squelch, so 0x23 reads
    // as both 5TONE and OR; byte 14 serves power and scrambler, so 0x11 reads as LOW and ON.
    // Stored values with no matching text show an empty cell.
    const Case cases[] = {
        {"band", base, kColBand, "VHF/UHF "},
        {"receive", base, kColRxFreq, "145.12500"},
        {"receive tone", base, kColRxTone, "88.5"},
        {"transmit tone", base, kColTxTone, "D023N"},
        {"signalling code 1", base, kColSigCode, "1"},
        {"signalling code 15 shows empty", with(12, 0xAF), kColSigCode, ""},
        {"signalling code 14", with(12, 0x0E), kColSigCode, "15"},
        {"optional signalling 7 shows empty", with(13, 0x07), kColOptSig, ""},
        {"optional signalling 5TONE", with(13, 0x23), kColOptSig, "5TONE"},
        {"squelch OR", with(13, 0x23), kColSquelch, "OR"},
        {"squelch 3 shows empty", with(13, 0x30), kColSquelch, ""},
        {"power bits 5 read HIGH", with(14, 0x05), kColPower, "HIGH"},
        {"power 0x11 reads LOW", with(14, 0x11), kColPower, "LOW"},
        {"scrambler 0x11 reads ON", with(14, 0x11), kColScrambler, "ON"},
        {"scrambler 2 shows empty", with(14, 0x20), kColScrambler, ""},
        {"PTT-ID BOTH", with(15, 0x03), kColPttId, "BOTH"},
        {"scan add", base, kColScanAdd, "ON"},
        {"busy lock", with(15, 0x08), kColBusyLock, "ON"},
        {"narrow", with(15, 0x40), kColBandwidth, "N"},
        {"wide", base, kColBandwidth, "W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodeChannel(withChannel(c.record), 5)[c.column], c.text);
    }
}

TEST(ChannelRecord, EmptyChannelAndReceiveOnlyChannel) {
    // A 0xFF first byte marks the channel empty: only the number cell is filled, even though the
    // other bytes hold valid settings.
    RadioImage::Block empty = {0xFF, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14,
                               0x75, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x04};
    const RowCells cells = decodeChannel(withChannel(empty), 5);
    EXPECT_EQ(cells[kColNumber], "5");
    for (int c = 1; c < kColumns; ++c)
        EXPECT_EQ(cells[static_cast<std::size_t>(c)], "") << c;

    // 0xFF in byte 4 empties both the transmit frequency and the transmit tone cells, while the
    // receive side still decodes.
    RadioImage::Block rxOnly = {0x00, 0x25, 0x51, 0x14, 0xFF, 0x25, 0x51, 0x14,
                                0x75, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x04};
    const RowCells rx = decodeChannel(withChannel(rxOnly), 5);
    EXPECT_EQ(rx[kColRxFreq], "145.12500");
    EXPECT_EQ(rx[kColTxFreq], "");
    EXPECT_EQ(rx[kColTxTone], "");
    EXPECT_EQ(rx[kColRxTone], "88.5");
}

TEST(ChannelRecord, NamesKeepOnlyDigitsAndCapitals) {
    RadioImage image;
    // The space (0x20) is dropped, so "AB C" reads as "ABC".
    image.setBlock(nameBlock(3), {0x41, 0x42, 0x20, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(decodeName(image, 3), "ABC");
    // A 0xFF first byte gives an empty name even though capitals follow.
    image.setBlock(nameBlock(4), {0xFF, 0x41, 0x42, 0x43, 0x44, 0x45, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(decodeName(image, 4), "");
    // Lower case letters and '+' are dropped, and only bytes 0-5 count: the 0x41 in byte 6 is not
    // read, giving "1Z9".
    image.setBlock(nameBlock(5), {0x61, 0x31, 0x2B, 0x5A, 0x39, 0x7A, 0x41, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(decodeName(image, 5), "1Z9");
}

TEST(ChannelRecord, SettingEncodersKeepTheOtherBits) {
    struct Case {
        Column column;
        int index;
        int byte;
        std::uint8_t before;
        std::uint8_t after;
    };
    // Each case changes only its own bits. For example, power index 0 on 0xFF clears bits 0-1 to
    // give 0xFC; signalling code 14 on 0xF0 sets the low nibble to 0x0E and keeps the high one;
    // squelch 2 on 0xFF sets the high nibble to 2 and keeps the low one.
    const Case cases[] = {
        {kColPower, 0, 14, 0xFF, 0xFC},  // bits 0-1 only: bit 2 stays
        {kColPower, 1, 14, 0x04, 0x05},  // and so reads HIGH again
        {kColPower, 1, 14, 0x10, 0x11},     {kColBandwidth, 1, 15, 0x00, 0x40},
        {kColBandwidth, 0, 15, 0xFF, 0xBF}, {kColPttId, 2, 15, 0xFF, 0xFE},
        {kColBusyLock, 1, 15, 0x00, 0x08},  {kColScanAdd, 1, 15, 0x00, 0x04},
        {kColScanAdd, 0, 15, 0xFF, 0xFB},   {kColSigCode, 14, 12, 0xF0, 0xFE},
        {kColOptSig, 3, 13, 0xFF, 0xF3},    {kColSquelch, 2, 13, 0xFF, 0x2F},
        {kColScrambler, 1, 14, 0x0F, 0x1F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " index " << c.index);
        RadioImage image;
        // The other 15 bytes are filled with 0x5A so that a write outside the target byte would
        // show in the block comparison.
        image.fillBlock(channelBlock(7), 0x5A);
        image.set(channelBlock(7), c.byte, c.before);
        encodeSetting(image, 7, c.column, c.index);
        RadioImage::Block expected;
        expected.fill(0x5A);
        expected[static_cast<std::size_t>(c.byte)] = c.after;
        EXPECT_EQ(image.block(channelBlock(7)), expected);
    }
}

TEST(ChannelRecord, NewChannelClearTransmitAndClearWriteTheirBytes) {
    RadioImage image;
    image.setBlock(channelBlock(2), {0x00, 0x25, 0x51, 0x14, 0x00, 0x60, 0x45, 0x14, 0x75, 0x03,
                                     0x01, 0x00, 0xAF, 0x23, 0x11, 0x4B});
    image.fillBlock(nameBlock(2), 0x41);
    // Keeps the frequencies in bytes 0-7, zeroes bytes 8-14, sets byte 15 to 0x04, and resets the
    // name block to a default block.
    setNewChannelDefaults(image, 2);
    EXPECT_EQ(image.block(channelBlock(2)),
              (RadioImage::Block{0x00, 0x25, 0x51, 0x14, 0x00, 0x60, 0x45, 0x14, 0x00, 0x00, 0x00,
                                 0x00, 0x00, 0x00, 0x00, 0x04}));
    EXPECT_EQ(image.block(nameBlock(2)), RadioImage().block(0));

    // Bytes 4-7 (transmit frequency) and 10-11 (transmit tone) become 0xFF; every other byte
    // stays.
    clearTxFrequency(image, 2);
    EXPECT_EQ(image.block(channelBlock(2)),
              (RadioImage::Block{0x00, 0x25, 0x51, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF,
                                 0xFF, 0x00, 0x00, 0x00, 0x04}));

    image.fillBlock(nameBlock(2), 0x41);
    // Both the channel and the name block go back to a default block.
    clearChannel(image, 2);
    EXPECT_EQ(image.block(channelBlock(2)), RadioImage().block(0));
    EXPECT_EQ(image.block(nameBlock(2)), RadioImage().block(0));
}

TEST(ChannelRecord, NameEncodingKeepsPositionsAndBytes6To15) {
    struct Case {
        const char* text;
        std::array<std::uint8_t, 6> bytes;
    };
    // One byte per character and position, across six places. A character the radio cannot store
    // becomes 0xFF in its own place without moving later characters, and the two-byte UTF-8 letter
    // takes one place.
    const Case cases[] = {
        {"ABC-12", {0x41, 0x42, 0x43, 0xFF, 0x31, 0x32}},
        {"A B", {0x41, 0xFF, 0x42, 0xFF, 0xFF, 0xFF}},
        {"\xC3\xA4Z9", {0xFF, 0x5A, 0x39, 0xFF, 0xFF, 0xFF}},  // a non-Latin letter takes a place
        {"abc", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RadioImage image;
        // Bytes 6-15 are pre-filled with 0x33 to show that encodeName writes only the first six.
        image.fillBlock(nameBlock(9), 0x33);
        encodeName(image, 9, c.text);
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(image.get(nameBlock(9), j), c.bytes[j]) << j;
        for (int j = 6; j < 16; ++j)
            EXPECT_EQ(image.get(nameBlock(9), j), 0x33) << j;
    }
}

TEST(ChannelRecord, RadioCharacterSetSpellsNames) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* text;
    };
    // These are the radio's own codes, which differ from the ASCII codes decodeName reads. Codes
    // with no character are dropped, and a 0xFF first byte gives an empty name.
    const Case cases[] = {
        {{0x11, 0x12, 0x01, 0x02, 0xFB, 0xFF}, "AB12+"},
        {{0x00, 0x09, 0x25, 0xFD, 0x30, 0x5A}, "09U-0Z"},
        {{0x0A, 0x10, 0x26, 0x2F, 0xFC, 0xFE}, ""},  // bytes that spell nothing
        {{0x41, 0xE9, 0xFA, 0x20, 0x7E, 0x80}, "A\xC3\xA9\xC3\xBAP~\xC2\x80"},
        {{0xFF, 0x11, 0x12, 0x13, 0x14, 0x15}, ""},  // no name at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(radioNameText(c.bytes), c.text);
    }
}

}  // namespace
}  // namespace tarvo::channels
