/*
 * Converts the power-on message lines and the identity codes between the image and their text. The
 * show functions read the bytes through the Msg_ and Dtmf_ codecs, and the store functions clear
 * the field and write the trimmed text one byte per character. The load functions show a field and
 * store it again, which puts the field into its stored form. The KeyAccepted and aniCheck
 * functions give length and content limits for the editing fields.
 */
#include "editors/options/identity_codes.h"

#include <vector>

#include "core/char_codecs.h"
#include "core/text_number.h"
#include "editors/options/options_texts.h"

namespace tarvo::options {

namespace {

constexpr int kCodeLength = 16;

// The characters of a UTF-8 text: ASCII as itself, any other character as U+FFFD (which no
// codec takes).
std::vector<char32_t> characters(std::string_view text) {
    std::vector<char32_t> out;
    for (unsigned char c : text) {
        if (c < 0x80) {
            out.push_back(c);
        } else if ((c & 0xC0) != 0x80) {
            out.push_back(U'\uFFFD');
        }
    }
    return out;
}

}  // namespace

std::string showMessageLine(const RadioImage& image, MessageLine line) {
    std::string text;
    for (int i = 0; i < kLineLength; ++i)
        text += Msg_ByteToChar(image.get(kMessageBlock, lineStart(line) + i));
    return std::string(trimmed(text));
}

void storeMessageLine(RadioImage& image, MessageLine line, std::string_view text) {
    const int first = lineStart(line);
    for (int i = 0; i < kLineLength; ++i)
        image.set(kMessageBlock, first + i, 0x20);
    const std::vector<char32_t> s = characters(trimmed(text));
    const int n = static_cast<int>(s.size());
    // Centred with the extra space going to the right: three characters start at byte 1 and fill
    // bytes 1..3. Six or more start at 0, and the loop stops after byte 5.
    int position = n >= kLineLength ? 0 : (kLineLength - n) / 2;
    for (int i = 0; i < n && position < kLineLength; ++i)
        image.set(kMessageBlock, first + position++,
                  Msg_CharToByte(s[static_cast<std::size_t>(i)]));
}

std::string loadMessageLine(RadioImage& image, MessageLine line) {
    std::string text = showMessageLine(image, line);
    // Storing again centres a line that was stored off centre: "AB" followed by four blanks shows
    // as "AB" and is written back at bytes 2..3.
    storeMessageLine(image, line, text);
    return text;
}

bool messageKeyAccepted(std::string_view text) {
    return utf8Length(trimmed(text)) <= kLineLength;
}

std::string showCode(const RadioImage& image, CodeField field) {
    std::string text;
    for (int i = 0; i < kCodeLength; ++i)
        text += Dtmf_CodeToChar(image.get(codeBlock(field), i));
    return text;
}

void storeCode(RadioImage& image, CodeField field, std::string_view text) {
    const int block = codeBlock(field);
    // The block is set to 0xFF first, so the bytes after the last character are 0xFF.
    image.fillBlock(block, 0xFF);
    const std::vector<char32_t> s = characters(trimmed(text));
    // A pasted text may be longer than the field: the code has sixteen bytes, no more.
    for (std::size_t i = 0; i < s.size() && i < kCodeLength; ++i)
        image.set(block, static_cast<int>(i), Dtmf_CharToCode(s[i]));
}

std::string loadCode(RadioImage& image, CodeField field) {
    std::string text = showCode(image, field);
    storeCode(image, field, text);
    return text;
}

bool codeKeyAccepted(std::string_view text) {
    return utf8Length(text) <= kCodeLength - 1;
}

std::optional<BilingualMessage> aniCheck(std::string_view text) {
    const std::string_view s = trimmed(text);
    const int n = utf8Length(s);
    if (n < 3 || n > 5) return texts::kAniLength;
    // The compare is lexicographic by byte: "123" lies between "00000" and "99999", while "a12" is
    // greater than "99999" and is refused.
    if (s < "00000" || s > "99999") return texts::kAniDigits;
    return std::nullopt;
}

}  // namespace tarvo::options
