#pragma once

#include <array>
#include <cstdint>

namespace tarvo::link {

// The 8-byte sequence that puts the radio into programming mode and makes it answer with its
// identity. The application treats it as an opaque constant; the virtual radio listens for it.
inline constexpr std::array<std::uint8_t, 8> kWakeUp = {0x50, 0x52, 0x4F, 0x47,
                                                        0x52, 0x41, 0x4D, 0x02};

// Protocol bytes.
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kReadCommand = 0x53;  // 'S'
inline constexpr std::uint8_t kDataHeader = 0x58;   // 'X'
inline constexpr std::uint8_t kReadLength = 0x40;   // 64
inline constexpr std::uint8_t kWriteLength = 0x10;  // 16
inline constexpr std::uint8_t kIdentityEnd = 0x55;  // 'U'
inline constexpr int kIdentityBytes = 50;
inline constexpr int kWriteFrameBytes = 21;

}  // namespace tarvo::link
