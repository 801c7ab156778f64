#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/radio_image.h"

namespace tarvo::channels {

// Channel n (0..199) is image block n; its name is block 256 + n.
int channelBlock(int channel);
int nameBlock(int channel);

// Field positions of a channel record.
namespace field {
inline constexpr int kRxFreq = 0;       // bytes 0-3, frequency field; byte 0 = 0xFF: empty channel
inline constexpr int kTxFreq = 4;       // bytes 4-7; byte 4 = 0xFF: no transmit frequency
inline constexpr int kRxTone = 8;       // bytes 8-9, tone word
inline constexpr int kTxTone = 10;      // bytes 10-11, tone word
inline constexpr int kSigByte = 12;     // bits 0-3 signalling code 0..14 ("1".."15"); 4-7 kept
inline constexpr int kOptByte = 13;     // bits 0-3 optional signalling, bits 4-7 squelch mode
inline constexpr int kPowerByte = 14;   // bits 0-1 power (bit 2 kept on write), 4-7 scrambler
inline constexpr int kFlagsByte = 15;   // 0-1 PTT-ID, 2 scan add, 3 busy lock, 6 bandwidth
}  // namespace field

// The grid columns of a channel row.
enum Column {
    kColNumber = 0,
    kColBand = 1,
    kColRxFreq = 2,
    kColTxFreq = 3,
    kColRxTone = 4,
    kColTxTone = 5,
    kColPower = 6,
    kColBandwidth = 7,
    kColPttId = 8,
    kColBusyLock = 9,
    kColScanAdd = 10,
    kColSigCode = 11,
    kColOptSig = 12,
    kColSquelch = 13,
    kColScrambler = 14,
    kColName = 15,
    kColumns = 16,
};

using RowCells = std::array<std::string, kColumns>;

inline constexpr const char* kBandText = "VHF/UHF ";

bool isEmptyChannel(const RadioImage& image, int channel);

// The 16 cell texts of a channel as its grid row shows them (column 0 is the channel number).
// An empty channel shows only its number. The image is not changed.
RowCells decodeChannel(const RadioImage& image, int channel);

// The name as the grid shows it: empty if byte 0 is 0xFF; otherwise the bytes 0-5 that are
// ASCII digits or capital letters, in order.
std::string decodeName(const RadioImage& image, int channel);

}  // namespace tarvo::channels
