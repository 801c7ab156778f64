#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/prompt.h"
#include "core/radio_image.h"

// The power-on message (block 236: line 1 in bytes 0..5, line 2 in bytes 6..11) and the
// identity codes: the ANI (block 237) and the PTT-ID codes sent when the key is pressed (238)
// and released (239), each sixteen DTMF digit codes from byte 0, 0xFF after the last.
namespace tarvo::options {

enum class MessageLine { Upper, Lower };
enum class CodeField { Ani, PttBegin, PttEnd };

inline constexpr int kMessageBlock = 236;
inline constexpr int kLineLength = 6;
constexpr int lineStart(MessageLine line) {
    return line == MessageLine::Upper ? 0 : kLineLength;
}
constexpr int codeBlock(CodeField field) {
    return 237 + static_cast<int>(field);
}

// --- power-on message ---------------------------------------------------------------------

// The line's characters with the blanks around them removed; spaces between characters stay.
std::string showMessageLine(const RadioImage& image, MessageLine line);
// Stores a line's text: six bytes of 0x20, the trimmed text (its first six characters)
// centred in them; lower-case letters as upper case, a space as 0x20, any other character
// outside the message set as 0x0B.
void storeMessageLine(RadioImage& image, MessageLine line, std::string_view text);
// Decoding a line: what it shows, stored again as shown (centred).
std::string loadMessageLine(RadioImage& image, MessageLine line);
// Whether a message line holding `text` takes a key: not once the text, trimmed, has more than
// six characters (then no key, Backspace included, until the field is left).
bool messageKeyAccepted(std::string_view text);

// --- identity codes -----------------------------------------------------------------------

// The characters of codes 0..15 up to the end of the block; other bytes add nothing.
std::string showCode(const RadioImage& image, CodeField field);
// Stores a code's text: the block to 0xFF, then one code per character of the trimmed text
// from byte 0 (255 for a character that is no DTMF digit), at most sixteen.
void storeCode(RadioImage& image, CodeField field, std::string_view text);
// Decoding a code: what it shows, stored again as shown.
std::string loadCode(RadioImage& image, CodeField field);
// Whether a code field holding `text` takes a key: not once it has more than 15 characters.
bool codeKeyAccepted(std::string_view text);

// The ANI check on leaving its field: three to five characters, and between "00000" and
// "99999" as texts compare (character codes, not numbers). The message it raises, if any.
std::optional<BilingualMessage> aniCheck(std::string_view text);

}  // namespace tarvo::options
