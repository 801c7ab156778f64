#pragma once

#include <cstdint>
#include <string>

namespace tarvo {

// DTMF digit code: "1".."9" = 1..9, "0" = 10, "*" = 11, "#" = 12, "A" = 13, "B" = 14,
// "C" = 15, "D" = 0. Codes outside 0..15 show as empty text (an 0xFF byte is an empty digit).
std::string Dtmf_CodeToChar(int code);
// Lower-case "a".."d" give the codes of "A".."D"; any other character gives 255.
std::uint8_t Dtmf_CharToCode(char32_t c);

// Hexadecimal digit: "0".."9" = 0..9, "A".."F" and "a".."f" = 10..15; anything else 255.
std::uint8_t Hex_CharToValue(char32_t c);

// Message characters: "0".."9", "A".."Z", "+", "-" and space, stored as their ASCII codes.
// Any other byte shows as empty text.
std::string Msg_ByteToChar(std::uint8_t b);
// Lower-case letters are stored as upper case; every other character gives 0x0B.
std::uint8_t Msg_CharToByte(char32_t c);

inline constexpr std::uint8_t kNoCode = 255;
inline constexpr std::uint8_t kMsgUnknown = 0x0B;

}  // namespace tarvo
