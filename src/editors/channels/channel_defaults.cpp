#include "editors/channels/channel_defaults.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/address_map.h"
#include "core/channel_layout.h"
#include "core/freq_codec.h"
#include "core/tone.h"

namespace tarvo::channels {

namespace {

struct FactoryChannel {
    int channel;
    std::string_view frequency;  // MHz, receive and transmit alike
    double ctcss;                // Hz; 0 means no tone
    int dcsWord;                 // a DCS tone word, or 0
};

constexpr FactoryChannel kFactory[] = {
    {0, "155.025", 67.0, 0},  {1, "136.1", 100.0, 0},   {2, "173.95", 127.3, 0},
    {3, "400.025", 203.5, 0}, {4, "479.95", 0.0, 0},    {5, "436.5", 250.3, 0},
    {6, "155.5", 0.0, 210},   {199, "480.625", 0.0, 0},
};

// Tones off (0xFF 0xFF), signalling code "1", optional signalling off, squelch QT, high power,
// scrambler off, PTT-ID off, scan add on, busy lock off, wide.
constexpr RadioImage::Block kBasePattern = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                            0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x04};

}  // namespace

void loadFactoryChannels(RadioImage& image) {
    for (int c = 0; c < map::kChannelCount; ++c)
        image.fillBlock(channelBlock(c), 0xFF);
    for (const FactoryChannel& f : kFactory) {
        const int block = channelBlock(f.channel);
        image.setBlock(block, kBasePattern);
        Freq_Encode(image, f.frequency, block, field::kRxFreq);
        Freq_Encode(image, f.frequency, block, field::kTxFreq);
        std::optional<std::uint16_t> word;
        if (f.dcsWord != 0) {
            word = static_cast<std::uint16_t>(f.dcsWord);
        } else if (f.ctcss == 0.0) {
            word = kFactoryNoTone;
        } else {
            word = factoryCtcssWord(f.ctcss);
        }
        if (word) {
            image.setWordLE(block, field::kRxTone, *word);
            image.setWordLE(block, field::kTxTone, *word);
        }
    }
}

}  // namespace tarvo::channels
