/*
 * Maps the 5-tone encode grid to the code blocks and back: in code n's block, frame f holds five
 * digit codes from frameByte(f), and kStandardByte holds the standard index. Reads turn bytes into
 * cell text, stores go through range checks so cells outside codes 1..15 and frames 1..3 write
 * nothing, and leaveEncodeCell refuses a partly typed frame or reports a row whose frame 1 is
 * blank.
 */
#include "editors/five_tone/five_tone_encode.h"

#include "core/char_codecs.h"
#include "core/text_number.h"
#include "editors/five_tone/five_tone_texts.h"

namespace tarvo::signalling::five_tone {

namespace {

bool isCode(int code) {
    return code >= 1 && code <= kCodes;
}

bool isFrame(int frame) {
    return frame >= 1 && frame <= kFrames;
}

bool isFrameColumn(int column) {
    return column >= kColFrame1 && column <= kColFrame3;
}

// The digit codes of a typed text: one per character (a character that is no hexadecimal
// digit, multi-byte ones included, gives 255), at most five.
std::array<std::uint8_t, kFrameDigits> frameDigits(std::string_view text) {
    std::array<std::uint8_t, kFrameDigits> digits;
    digits.fill(0xFF);
    std::size_t n = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Continuation bytes are skipped so a multi-byte character takes one digit, 255 from its
        // lead byte: "1é2" stores 1, 255, 2, 0xFF, 0xFF.
        if ((c & 0xC0) == 0x80) continue;  // continuation byte of a multi-byte character
        // The limit is checked after the skip, so characters past the fifth are dropped.
        if (n == digits.size()) break;
        digits[n++] = c < 0x80 ? Hex_CharToValue(c) : kNoCode;
    }
    return digits;
}

void storeFrame(RadioImage& image, int code, int frame, std::string_view text) {
    if (!isCode(code) || !isFrame(frame)) return;
    // Trimming keeps outer spaces from taking digits: " 12 " stores 1, 2 and three 0xFF.
    const auto digits = frameDigits(trimmed(text));
    for (int i = 0; i < kFrameDigits; ++i) {
        image.set(codeBlock(code), frameByte(frame) + i, digits[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

std::string digitText(std::uint8_t code) {
    // 0xFF blanks show as spaces, so a cleared frame reads as five spaces.
    if (code > 15) return " ";
    return std::string(1, "0123456789ABCDEF"[code]);
}

std::string frameText(const RadioImage& image, int code, int frame) {
    std::string text;
    for (int i = 0; i < kFrameDigits; ++i) {
        text += digitText(image.get(codeBlock(code), frameByte(frame) + i));
    }
    return text;
}

EncodeRow encodeRow(const RadioImage& image, int code) {
    EncodeRow row;
    row[kColCode] = std::to_string(code);
    for (int f = 1; f <= kFrames; ++f) {
        row[static_cast<std::size_t>(f)] = frameText(image, code, f);
    }
    row[kColStandard] = fiveToneStandardName(image.get(codeBlock(code), kStandardByte));
    return row;
}

bool opensEncodeCell(int column, std::string_view frame1Cell) {
    if (column == kColFrame1) return true;
    // Five spaces count as not empty; column 0 falls through to false.
    return column > kColFrame1 && column <= kColStandard && !frame1Cell.empty();
}

int frameBoxKey(std::string_view text, int key) {
    if (key == kBackspace) return key;
    const bool hex =
        key >= 0 && key < 0x80 && Hex_CharToValue(static_cast<char32_t>(key)) != kNoCode;
    if (!hex && key != kEnter) return 0;
    // Enter is refused too once the trimmed text has five characters: "12345" refuses "6", while
    // "12" takes "A".
    return utf8Length(trimmed(text)) >= kFrameDigits ? 0 : key;
}

void frameTextChanged(AppState& state, int code, int frame, std::string_view text) {
    storeFrame(state.image, code, frame, text);
}

std::optional<int> storedStandard(const RadioImage& image, int code) {
    if (!isCode(code)) return std::nullopt;
    const int index = image.get(codeBlock(code), kStandardByte);
    // A cleared block's 0xFF is no standard, so nothing is preselected.
    if (index >= kFiveToneStandards) return std::nullopt;
    return index;
}

std::string standardChosen(AppState& state, int code, int index) {
    if (!isCode(code) || index < 0 || index >= kFiveToneStandards) return {};
    state.image.set(codeBlock(code), kStandardByte, static_cast<std::uint8_t>(index));
    return fiveToneStandardName(index);
}

EncodeLeave leaveEncodeCell(AppState& state, int code, int column,
                            std::optional<std::string_view> editorText) {
    EncodeLeave leave;
    if (!isCode(code)) return leave;
    const bool frameBox = editorText && isFrameColumn(column);
    if (frameBox) {
        const int length = utf8Length(trimmed(*editorText));
        // Zero or five characters pass; one to four refuse the leave.
        if (length > 0 && length < kFrameDigits) {
            state.show(texts::kShortFrame);
            leave.refused = true;
            return leave;
        }
    }
    // Frame 1 shows only spaces when none of its bytes is a digit.
    if (trimmed(frameText(state.image, code, 1)).empty()) {
        leave.blankRow = true;
        // The box is emptied, which clears the frame it was open on.
        if (frameBox) storeFrame(state.image, code, column, {});
    }
    return leave;
}

void clearCode(AppState& state, int code) {
    // Byte kStandardByte becomes 0xFF too, so storedStandard then returns none.
    if (isCode(code)) state.image.fillBlock(codeBlock(code), 0xFF);
}

}  // namespace tarvo::signalling::five_tone
