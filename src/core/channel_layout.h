#pragma once

#include <array>
#include <string>

#include "core/address_map.h"
#include "core/language.h"

// Where a channel lives in the image, how its record is laid out, and the columns of its row
// in the channel grid. The band check of a write, the channel editor and the channel list
// files all read them from here.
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

// The columns of a channel's row in the channel grid.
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

// The texts of a channel's grid row, one per column.
using RowCells = std::array<std::string, kColumns>;

// The grid's header format text: one title per column, "|" between them, a leading "^"
// centring the column.
inline constexpr Bilingual kGridFormat{
    "^信道号|^ 工作频段 |^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT 解码|^QT/DQT "
    "编码|^发射功率|^信道带宽|"
    "^PTT-ID|^繁忙锁定|^扫描添加|^信令码|^可选信令|^静音方式|^扰频|信 道 名 称",
    "^Channel|^  Band  |^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|^TX Power|"
    "^ W/N |^PTT-ID|^BusyLock|^Scan_Add|^SigCode|^Opisug|^Spmute|^SCR|^CH-Name"};

}  // namespace tarvo::channels
