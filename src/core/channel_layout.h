#pragma once

#include "core/address_map.h"

// Where a channel lives in the image and how its record is laid out. The band check of a
// write and the channel editor both read it from here.
namespace tarvo::channels {

// Channel n (0..199) is image block n; its name is block 256 + n.
constexpr int channelBlock(int channel) {
    return map::kChannelFirstBlock + channel;
}
constexpr int nameBlock(int channel) {
    return map::kNameFirstBlock + channel;
}

// Field positions of a channel record.
namespace field {
inline constexpr int kRxFreq = 0;      // bytes 0-3, frequency field; byte 0 = 0xFF: empty channel
inline constexpr int kTxFreq = 4;      // bytes 4-7; byte 4 = 0xFF: no transmit frequency
inline constexpr int kRxTone = 8;      // bytes 8-9, tone word
inline constexpr int kTxTone = 10;     // bytes 10-11, tone word
inline constexpr int kSigByte = 12;    // bits 0-3 signalling code 0..14 ("1".."15"); 4-7 kept
inline constexpr int kOptByte = 13;    // bits 0-3 optional signalling, bits 4-7 squelch mode
inline constexpr int kPowerByte = 14;  // bits 0-1 power (bit 2 kept on write), 4-7 scrambler
inline constexpr int kFlagsByte = 15;  // 0-1 PTT-ID, 2 scan add, 3 busy lock, 6 bandwidth
inline constexpr int kNameChars = 6;   // name record bytes 0-5; 6-15 unused
}  // namespace field

}  // namespace tarvo::channels
