#pragma once

#include <string>
#include <string_view>

#include "core/address_map.h"
#include "core/radio_image.h"

namespace tarvo::signalling {

// DTMF region: blocks 656..687 (0x2900-0x2AFF), each block by its place in the region.
inline constexpr int kDtmfEncodeFirstBlock = map::kDtmfFirstBlock;      // group i + 1: 656 + i
inline constexpr int kDtmfTimingBlock = map::kDtmfFirstBlock + 15;      // 671
inline constexpr int kDtmfInspectionBlock = map::kDtmfFirstBlock + 16;  // 672
inline constexpr int kDtmfMonitorBlock = map::kDtmfFirstBlock + 17;
inline constexpr int kDtmfAlarmBlock = map::kDtmfFirstBlock + 18;
inline constexpr int kDtmfStunBlock = map::kDtmfFirstBlock + 19;
inline constexpr int kDtmfKillBlock = map::kDtmfFirstBlock + 20;
inline constexpr int kDtmfReviveBlock = map::kDtmfFirstBlock + 21;    // 677
inline constexpr int kDtmfMasterIdBlock = map::kDtmfFirstBlock + 29;  // 685
inline constexpr int kDtmfViceIdBlock = map::kDtmfFirstBlock + 30;
inline constexpr int kDtmfControlBlock = map::kDtmfLastBlock;  // 687

}  // namespace tarvo::signalling

namespace tarvo::signalling::dtmf {

inline constexpr int kEncodeGroups = 15;

// Block 671: the send timing, two indexes into the send-time list. Bytes 2..15 carry nothing.
inline constexpr int kOnTimeByte = 0;
inline constexpr int kOffTimeByte = 1;

// Block 687: decoding and remote control. Bytes 8..15 carry nothing.
inline constexpr int kControlEnableByte = 0;  // 0 = off, any other value = on; written 1
inline constexpr int kMasterRightsByte = 1;   // bits 0..4, see kRights
inline constexpr int kViceRightsByte = 2;
inline constexpr int kLocalStateByte = 3;
inline constexpr int kRxDisableBit = 0;
inline constexpr int kTxDisableBit = 1;
inline constexpr int kGroupCodeByte = 4;  // one DTMF digit code
inline constexpr int kSpaceCodeByte = 5;  // one DTMF digit code
inline constexpr int kProcessDelayByte = 6;
inline constexpr int kResetTimeByte = 7;
// Rights bit n (n = 0..4): inspection, monitor, stun, kill, revive. Bits 5..7 are kept.
inline constexpr int kRights = 5;

// A code field is one whole block: the digit code of character k in byte k, 0xFF after the
// last character, so a code has 0..16 digits.
inline constexpr int kMaxCodeDigits = RadioImage::kBlockSize;

// The DTMF digit characters of a text in their order, at most 16: what a code field can hold
// of a typed or pasted text ("1x2" keeps "12"; lower-case "a".."d" are kept as typed).
std::string acceptedCode(std::string_view text);

// The text a code field shows: the character of each byte's digit code in byte order; bytes
// that hold no digit code (16..255) add nothing.
std::string codeText(const RadioImage& image, int block);

// Stores the accepted characters of a text as the code field of a block.
void storeCode(RadioImage& image, int block, std::string_view text);

}  // namespace tarvo::signalling::dtmf
