#pragma once

#include "core/address_map.h"
#include "core/five_tone.h"

// Where the 5-tone editor's fields sit in the image (0x2400-0x25FF, blocks 576..607).
namespace tarvo::signalling::five_tone {

// Per-standard settings: standard s (0..14) is block 576 + s; block 591 is not used.
inline constexpr int kStandardFirstBlock = map::kFiveToneFirstBlock;
namespace standard_byte {
inline constexpr int kPeriod = 0;     // list index: 20 + 10 * index ms, the list offers 0..18
inline constexpr int kGroupCall = 1;  // digit code 0..15
inline constexpr int kRepeat = 2;     // digit code 0..15
}  // namespace standard_byte
inline constexpr int kPeriodEntries = 19;  // "20" .. "200"
inline constexpr int kPeriodBaseMs = 20;
inline constexpr int kPeriodStepMs = 10;

// Encode code n (1..15) is block 591 + n: three frames of five digit codes (digit 1 first,
// 0xFF = no digit) and the standard that sends the code.
inline constexpr int kCodes = 15;
inline constexpr int kFrames = 3;
inline constexpr int kFrameDigits = 5;
inline constexpr int kCodeBlockBeforeFirst = map::kFiveToneFirstBlock + 15;  // 591
inline constexpr int kStandardByte = 15;
constexpr int codeBlock(int code) {
    return kCodeBlockBeforeFirst + code;
}
// First byte of frame f (1..3) of a code block.
constexpr int frameByte(int frame) {
    return kFrameDigits * (frame - 1);
}

// The encode/decode settings block.
inline constexpr int kSettingsBlock = map::kFiveToneLastBlock;  // 607
namespace settings_byte {
inline constexpr int kDelay1 = 0;          // list index: 10 * index ms, 0..100
inline constexpr int kDelay2 = 1;          // same list
inline constexpr int kDelay3 = 2;          // same list
inline constexpr int kExtension = 3;       // first tone of every frame, same list
inline constexpr int kDecodeStd = 8;       // standard index 0..14
inline constexpr int kCallFrames = 9;      // bit k: frame k + 1 a decode call frame; bits 3-7 kept
inline constexpr int kDisplayFrames = 10;  // bit k: frame k + 1 a decode display frame
inline constexpr int kResetTime = 11;      // list index: 100 + 100 * index ms, 0..79
}  // namespace settings_byte
inline constexpr int kDelayEntries = 101;  // "0" .. "1000"
inline constexpr int kDelayStepMs = 10;
inline constexpr int kResetTimeEntries = 80;  // "100" .. "8000"
inline constexpr int kResetTimeStepMs = 100;

}  // namespace tarvo::signalling::five_tone
