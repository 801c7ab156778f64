/*
 * Tests how channel records are decoded into the text the grid shows. Each case puts a 16-byte
 * record into channel 5 of an otherwise default RadioImage. It then compares one cell from
 * decodeChannel with the expected text. Most cases change a single byte of one shared base record,
 * so each expectation isolates one field. decodeName is checked the same way against name blocks.
 */
#include <gtest/gtest.h>

#include "editors/channels/channel_record.h"

namespace tarvo::channels {
namespace {

// Every decode test reads channel 5, so the record always goes into that channel's block. The rest
// of the returned image is left as a default RadioImage has it.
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
    // The expectations below assert that this base record decodes to a receive frequency of
    // 145.12500, receive tone 88.5, transmit tone D023N, signalling code 1, scan add on and wide
    // bandwidth.
    const RadioImage::Block base = {0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14,
                                    0x75, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x04};
    // Copies the base record and overwrites one byte. For example, with(12, 0xAF) differs from
    // base only at byte 12, so a case changes one field and nothing else.
    auto with = [&](int byte, std::uint8_t value) {
        RadioImage::Block b = base;
        b[static_cast<std::size_t>(byte)] = value;
        return b;
    };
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
    // All cases share this one EXPECT line, so SCOPED_TRACE attaches the case's description to any
    // failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds a fresh image and decodes the full row, then indexes it by the case's
        // column.
        EXPECT_EQ(decodeChannel(withChannel(c.record), 5)[c.column], c.text);
    }
}

TEST(ChannelRecord, EmptyChannelAndReceiveOnlyChannel) {
    RadioImage::Block empty = {0xFF, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14,
                               0x75, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x04};
    // With a first byte of 0xFF, decoding gives an empty cell for every column except the channel
    // number.
    const RowCells cells = decodeChannel(withChannel(empty), 5);
    EXPECT_EQ(cells[kColNumber], "5");
    // Column 0 is the number, so checking starts at 1. Streaming c into the failure message names
    // the column that failed.
    for (int c = 1; c < kColumns; ++c) EXPECT_EQ(cells[static_cast<std::size_t>(c)], "") << c;

    RadioImage::Block rxOnly = {0x00, 0x25, 0x51, 0x14, 0xFF, 0x25, 0x51, 0x14,
                                0x75, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x04};
    // Here 0xFF sits at byte 4 instead. The receive frequency and receive tone still decode, while
    // the transmit frequency and transmit tone come back empty.
    const RowCells rx = decodeChannel(withChannel(rxOnly), 5);
    EXPECT_EQ(rx[kColRxFreq], "145.12500");
    EXPECT_EQ(rx[kColTxFreq], "");
    EXPECT_EQ(rx[kColTxTone], "");
    EXPECT_EQ(rx[kColRxTone], "88.5");
}

TEST(ChannelRecord, NamesKeepOnlyDigitsAndCapitals) {
    RadioImage image;
    image.setBlock(nameBlock(3), {0x41, 0x42, 0x20, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // A blank inside the name is dropped and the letters around it stay. The 0xFF bytes after them
    // add nothing.
    EXPECT_EQ(decodeName(image, 3), "ABC");
    image.setBlock(nameBlock(4), {0xFF, 0x41, 0x42, 0x43, 0x44, 0x45, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // A name whose first byte is 0xFF reads as no name at all, even though letters follow it.
    EXPECT_EQ(decodeName(image, 4), "");
    image.setBlock(nameBlock(5), {0x61, 0x31, 0x2B, 0x5A, 0x39, 0x7A, 0x41, 0xFF, 0xFF, 0xFF,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // Lower-case letters and punctuation are left out, while digits and capitals keep their order.
    EXPECT_EQ(decodeName(image, 5), "1Z9");
}

}  // namespace
}  // namespace tarvo::channels
