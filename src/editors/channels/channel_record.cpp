#include "editors/channels/channel_record.h"

#include "core/address_map.h"
#include "core/freq_codec.h"
#include "core/text_number.h"
#include "core/tone.h"

namespace tarvo::channels {

int channelBlock(int channel) { return map::kChannelFirstBlock + channel; }
int nameBlock(int channel) { return map::kNameFirstBlock + channel; }

bool isEmptyChannel(const RadioImage& image, int channel) {
    return image.get(channelBlock(channel), field::kRxFreq) == 0xFF;
}

namespace {

std::string listText(int value, std::initializer_list<const char*> items) {
    int i = 0;
    for (const char* item : items) {
        if (i++ == value) return item;
    }
    return {};
}

std::string freqText(const RadioImage& image, int block, int offset) {
    return Freq_Decode(image.get(block, offset), image.get(block, offset + 1),
                       image.get(block, offset + 2), image.get(block, offset + 3));
}

}  // namespace

std::string decodeName(const RadioImage& image, int channel) {
    const int block = nameBlock(channel);
    if (image.get(block, 0) == 0xFF) return {};
    std::string name;
    for (int j = 0; j < 6; ++j) {
        const std::uint8_t b = image.get(block, j);
        if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z')) name += static_cast<char>(b);
    }
    return std::string(trimmed(name));
}

RowCells decodeChannel(const RadioImage& image, int channel) {
    RowCells cells;
    cells[kColNumber] = std::to_string(channel);
    if (isEmptyChannel(image, channel)) return cells;
    const int b = channelBlock(channel);
    cells[kColRxFreq] = freqText(image, b, field::kRxFreq);
    cells[kColRxTone] = toneWordText(image.getWordLE(b, field::kRxTone));
    if (image.get(b, field::kTxFreq) != 0xFF) {
        cells[kColTxFreq] = freqText(image, b, field::kTxFreq);
        cells[kColTxTone] = toneWordText(image.getWordLE(b, field::kTxTone));
    }
    cells[kColBand] = kBandText;

    const int sig = image.getBits(b, field::kSigByte, 0, 3);
    cells[kColSigCode] = sig <= 14 ? std::to_string(sig + 1) : std::string();
    cells[kColOptSig] = listText(image.getBits(b, field::kOptByte, 0, 3),
                                 {"OFF", "DTMF", "2TONE", "5TONE"});
    cells[kColSquelch] = listText(image.getBits(b, field::kOptByte, 4, 7), {"QT", "AND", "OR"});
    cells[kColScrambler] = listText(image.getBits(b, field::kPowerByte, 4, 7), {"OFF", "ON"});
    cells[kColPower] = image.getBits(b, field::kPowerByte, 0, 2) == 1 ? "LOW" : "HIGH";
    cells[kColPttId] = listText(image.getBits(b, field::kFlagsByte, 0, 1),
                                {"OFF", "BOT", "EOT", "BOTH"});
    cells[kColScanAdd] = image.getBits(b, field::kFlagsByte, 2, 2) ? "ON" : "OFF";
    cells[kColBusyLock] = image.getBits(b, field::kFlagsByte, 3, 3) ? "ON" : "OFF";
    cells[kColBandwidth] = image.getBits(b, field::kFlagsByte, 6, 6) ? "N" : "W";
    cells[kColName] = decodeName(image, channel);
    return cells;
}

}  // namespace tarvo::channels
