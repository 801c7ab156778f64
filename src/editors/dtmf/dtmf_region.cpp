/*
 * Converts DTMF code text to a block's digit codes and back; storeCode stores only what
 * acceptedCode keeps.
 */
#include "editors/dtmf/dtmf_region.h"

#include "core/char_codecs.h"

namespace tarvo::signalling::dtmf {

namespace {
std::uint8_t codeOf(char c) {
    return Dtmf_CharToCode(static_cast<unsigned char>(c));
}
}  // namespace

std::string acceptedCode(std::string_view text) {
    std::string kept;
    for (char c : text) {
        // The cap is checked before each character, so a 20-digit paste keeps its first 16 digits.
        if (kept.size() == static_cast<std::size_t>(kMaxCodeDigits)) break;
        if (codeOf(c) != kNoCode) kept += c;
    }
    return kept;
}

std::string codeText(const RadioImage& image, int block) {
    std::string text;
    for (std::uint8_t code : image.block(block))
        text += Dtmf_CodeToChar(code);
    return text;
}

void storeCode(RadioImage& image, int block, std::string_view text) {
    const std::string code = acceptedCode(text);
    // Blanking first leaves 0xFF after the last digit, so no old digits outlive a shorter code.
    image.fillBlock(block, 0xFF);
    for (std::size_t k = 0; k < code.size(); ++k)
        image.set(block, static_cast<int>(k), codeOf(code[k]));
}

}  // namespace tarvo::signalling::dtmf
