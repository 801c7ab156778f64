/*
 * Checks the character codecs of the radio's text fields: DTMF characters and codes, hex digits
 * and the message character set, each in both directions, with the values returned for anything
 * outside the set.
 */
#include <gtest/gtest.h>

#include "core/char_codecs.h"

namespace tarvo {
namespace {

TEST(DtmfCodec, MapsEveryCharacterBothWays) {
    // Position i of this string is the character with code i, so "D" takes code 0 and "0" follows
    // "9" with code 10.
    const char* chars = "D1234567890*#ABC";
    const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int i = 0; i < 16; ++i) {
        const char c = chars[i];
        EXPECT_EQ(Dtmf_CharToCode(static_cast<unsigned char>(c)), codes[i]) << c;
        EXPECT_EQ(Dtmf_CodeToChar(codes[i]), std::string(1, c));
    }
    // Lower-case letters map like capitals; a character outside the set gives 255, and a code
    // outside 0..15 gives an empty text.
    EXPECT_EQ(Dtmf_CharToCode(U'd'), 0);
    EXPECT_EQ(Dtmf_CharToCode(U'b'), 14);
    EXPECT_EQ(Dtmf_CharToCode(U'E'), 255);
    EXPECT_EQ(Dtmf_CharToCode(U' '), 255);
    EXPECT_EQ(Dtmf_CodeToChar(16), "");
    EXPECT_EQ(Dtmf_CodeToChar(255), "");
    EXPECT_EQ(Dtmf_CodeToChar(-1), "");
}

TEST(HexCodec, AcceptsBothCases) {
    EXPECT_EQ(Hex_CharToValue(U'0'), 0);
    EXPECT_EQ(Hex_CharToValue(U'9'), 9);
    EXPECT_EQ(Hex_CharToValue(U'A'), 10);
    EXPECT_EQ(Hex_CharToValue(U'f'), 15);
    EXPECT_EQ(Hex_CharToValue(U'g'), 255);
    EXPECT_EQ(Hex_CharToValue(U'中'), 255);
}

TEST(MessageCodec, KeepsTheRadioCharacterSet) {
    const std::pair<char32_t, std::uint8_t> toByte[] = {
        {U'0', 0x30}, {U'Z', 0x5A}, {U'q', 0x51}, {U'+', 0x2B},
        {U'-', 0x2D}, {U' ', 0x20}, {U'!', 0x0B}, {U'中', 0x0B},
    };
    for (const auto& [c, b] : toByte)
        EXPECT_EQ(Msg_CharToByte(c), b);
    EXPECT_EQ(Msg_ByteToChar(0x41), "A");
    EXPECT_EQ(Msg_ByteToChar(0x20), " ");
    // A lower-case letter does get a byte on the way in ("q" gives 0x51, the byte of "Q"), but the
    // byte 0x71 reads back as nothing, and so does 0x0B, the byte given to unknown characters.
    EXPECT_EQ(Msg_ByteToChar(0x71), "");
    EXPECT_EQ(Msg_ByteToChar(0xFF), "");
    EXPECT_EQ(Msg_ByteToChar(0x0B), "");
}

}  // namespace
}  // namespace tarvo
