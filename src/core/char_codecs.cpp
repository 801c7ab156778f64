/*
 * Converts between the radio's byte codes and the characters shown for DTMF digits, hexadecimal
 * digits and message text. The decoders return empty text for any code outside their range, and
 * the encoders return a marker byte (kNoCode or kMsgUnknown) that callers can test for.
 */
#include "core/char_codecs.h"

namespace tarvo {

namespace {
// The position in this array is the code: code 0 is 'D' and code 10 is '0'.
constexpr char kDtmfChars[16] = {'D', '1', '2', '3', '4', '5', '6', '7',
                                 '8', '9', '0', '*', '#', 'A', 'B', 'C'};
}

std::string Dtmf_CodeToChar(int code) {
    if (code < 0 || code > 15) return {};
    return std::string(1, kDtmfChars[code]);
}

std::uint8_t Dtmf_CharToCode(char32_t c) {
    // The digits 1 to 9 map to their own values, so '7' gives 7.
    if (c >= U'1' && c <= U'9') return static_cast<std::uint8_t>(c - U'0');
    switch (c) {
        case U'0':
            return 10;
        case U'*':
            return 11;
        case U'#':
            return 12;
        case U'A':
        case U'a':
            return 13;
        case U'B':
        case U'b':
            return 14;
        case U'C':
        case U'c':
            return 15;
        case U'D':
        case U'd':
            return 0;
        default:
            return kNoCode;
    }
}

std::uint8_t Hex_CharToValue(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<std::uint8_t>(c - U'0');
    // 'C' gives 2 + 10 = 12.
    if (c >= U'A' && c <= U'F') return static_cast<std::uint8_t>(c - U'A' + 10);
    if (c >= U'a' && c <= U'f') return static_cast<std::uint8_t>(c - U'a' + 10);
    return kNoCode;
}

std::string Msg_ByteToChar(std::uint8_t b) {
    const bool ok =
        (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || b == '+' || b == '-' || b == ' ';
    if (!ok) return {};
    return std::string(1, static_cast<char>(b));
}

std::uint8_t Msg_CharToByte(char32_t c) {
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || c == U'+' || c == U'-' ||
        c == U' ') {
        return static_cast<std::uint8_t>(c);
    }
    // A lower-case 'q' is stored as 'Q'.
    if (c >= U'a' && c <= U'z') return static_cast<std::uint8_t>(c - U'a' + U'A');
    return kMsgUnknown;
}

}  // namespace tarvo
