#pragma once

#include <cstdint>

// The radio's address space as the application uses it, in image blocks of 16 bytes.
namespace tarvo::map {

inline constexpr int kChannelCount = 200;

// 200 channel records; channel c is block c (0x0000-0x0C7F).
inline constexpr int kChannelFirstBlock = 0;
// 0x0C80-0x0DFF carry no field; the application only transports them.
// Optional features (0x0E00-0x0EFF) and the band A/B frequency-mode blocks (0x0F00-0x0F3F).
inline constexpr int kOptionFirstBlock = 224;
inline constexpr int kOptionBlocks = 16;
inline constexpr int kVfoFirstBlock = 240;
inline constexpr int kVfoLastBlock = 243;
// Channel names; the name of channel c is block 256 + c (0x1000-0x1C7F).
inline constexpr int kNameFirstBlock = 256;
// 5-tone tone tables (0x2000-0x23FF) and 5-tone settings (0x2400-0x25FF).
inline constexpr int kFiveToneTableFirstBlock = 512;
inline constexpr int kFiveToneFirstBlock = 576;
inline constexpr int kFiveToneLastBlock = 607;
// DTMF settings (0x2900-0x2AFF).
inline constexpr int kDtmfFirstBlock = 656;
inline constexpr int kDtmfLastBlock = 687;
// 2-tone settings (0x2D00-0x2FFF).
inline constexpr int kTwoToneFirstBlock = 720;
inline constexpr int kTwoToneLastBlock = 767;
// FM broadcast presets (0x3000-0x30FF): preset p (1..16) is block 767 + p.
inline constexpr int kFmFirstBlock = 768;
inline constexpr int kFmLastBlock = 783;

// The whole-radio read keeps blocks 0..787 (0x0000-0x313F); the whole-radio write sends
// blocks 0..783 (0x0000-0x30FF).
inline constexpr int kWholeReadLastBlock = 787;
inline constexpr int kWholeWriteLastBlock = 783;

// Radio address of the frequency limits of the adjustment editor, held outside the image.
inline constexpr int kAdjustReadAddress = 0x3C80;
inline constexpr int kAdjustLimitsAddress = 0x3C90;

}  // namespace tarvo::map

namespace tarvo {

// A radio address as the protocol sends it: high byte, low byte.
struct FrameAddress {
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    constexpr int value() const { return high * 256 + low; }
    friend constexpr bool operator==(FrameAddress, FrameAddress) = default;
};

// Read frame k of an exchange with base (H, L): 64 bytes at H + k div 4, L + 64 * (k mod 4).
// The low byte is never carried into the high byte.
constexpr FrameAddress readFrameAddress(FrameAddress base, int k) {
    return {static_cast<std::uint8_t>(base.high + k / 4),
            static_cast<std::uint8_t>(base.low + 64 * (k % 4))};
}

// Write frame k of an exchange with base (H, L): one block at H + k div 16, L + 16 * (k mod 16).
constexpr FrameAddress writeFrameAddress(FrameAddress base, int k) {
    return {static_cast<std::uint8_t>(base.high + k / 16),
            static_cast<std::uint8_t>(base.low + 16 * (k % 16))};
}

// The image block that write frame k of an exchange with base high byte H carries.
constexpr int writeFrameBlock(FrameAddress base, int k) {
    return 16 * base.high + k;
}

}  // namespace tarvo
