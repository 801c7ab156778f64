/*
 * Builds the simulator's default memory image. It starts from the factory image and clears every
 * channel. It then programs each entry of a fixed table: first the new-channel defaults, then the
 * receive and transmit frequencies, both tone words, an optional power setting and a name, all
 * through the channel editors' encoders.
 */
#include "demo_memory.h"

#include <string_view>

#include "core/channel_layout.h"
#include "core/freq_codec.h"
#include "core/tone.h"
#include "editors/channels/channel_record.h"
#include "editors/factory_image.h"

namespace tarvo::sim {

namespace {

// One programmed channel in readable form. The frequencies are decimal MHz text handed to
// Freq_Encode as they stand, and the tones are text looked up in the tone list.
struct DemoChannel {
    int channel;
    std::string_view receive;   // MHz
    std::string_view transmit;  // MHz
    std::string_view rxTone;    // a tone list text: "OFF", "88.5", "D023N"
    std::string_view txTone;
    std::string_view name;
    bool lowPower = false;
};

constexpr DemoChannel kChannels[] = {
    {0, "145.650", "145.050", "OFF", "88.5", "RPT2M"},     // 2 m repeater, -600 kHz, tone out
    {1, "147.300", "147.900", "100.0", "100.0", "RPTUP"},  // +600 kHz, tone both ways
    {2, "146.520", "146.520", "OFF", "OFF", "SIMPLX"},     // 2 m calling channel
    {3, "155.475", "155.475", "OFF", "OFF", "EMERG", true},
    {4, "442.100", "447.100", "127.3", "127.3", "RPT70"},  // 70 cm repeater, +5 MHz
    {5, "446.00625", "446.00625", "D023N", "D023N", "PMR1"},  // simplex with a DCS code
    {6, "446.01875", "446.01875", "OFF", "OFF", "PMR2", true},
    {7, "462.5625", "462.5625", "67.0", "67.0", "GMRS1"},
};

// Finds the text's index in the tone list and turns it into the stored tone word. Text the list
// does not hold falls back to 0xFFFF.
std::uint16_t toneWord(std::string_view text) {
    const auto index = toneListIndexOf(text);
    return index ? toneIndexToWord(*index) : 0xFFFF;
}

}  // namespace

RadioImage demoMemory() {
    RadioImage image = factoryImage();
    // Clearing every channel first leaves only the table's channels programmed, whatever the
    // factory image held in the others.
    for (int c = 0; c < map::kChannelCount; ++c)
        channels::clearChannel(image, c);
    for (const DemoChannel& d : kChannels) {
        const int block = channels::channelBlock(d.channel);
        // Defaults go in before the encoders, so any field this table does not set keeps the
        // new-channel default.
        channels::setNewChannelDefaults(image, d.channel);
        Freq_Encode(image, d.receive, block, channels::field::kRxFreq);
        Freq_Encode(image, d.transmit, block, channels::field::kTxFreq);
        channels::encodeRxTone(image, d.channel, toneWord(d.rxTone));
        channels::encodeTxTone(image, d.channel, toneWord(d.txTone));
        // Only channels marked lowPower get 1 written in the power column; the others keep what
        // the defaults gave them.
        if (d.lowPower) channels::encodeSetting(image, d.channel, channels::kColPower, 1);
        channels::encodeName(image, d.channel, d.name);
    }
    return image;
}

}  // namespace tarvo::sim
