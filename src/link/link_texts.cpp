/*
 * Builds the numbered progress texts and the out-of-range warning by joining a prefix, the decimal
 * number and a suffix, picking the Chinese or English wording by the language given; the warning
 * message pairs that text with the lower-case prompt title.
 */
#include "link/link_texts.h"

namespace tarvo::link::texts {

std::string readingBlock(Language language, int n) {
    return language == Language::Chinese ? "正在读取 " + std::to_string(n) + " 数据块"
                                         : "Reading " + std::to_string(n) + " Data Block";
}

std::string writingBlock(Language language, int c) {
    // The writing text keeps two blanks on each side of the number: c = 3 gives "Writing  3  Data
    // Block".
    return language == Language::Chinese ? "正在写入  " + std::to_string(c) + "  数据块"
                                         : "Writing  " + std::to_string(c) + "  Data Block";
}

std::string channelOutOfRange(Language language, int n) {
    return language == Language::Chinese
               ? "信道 " + std::to_string(n) + " 中的接收或发射频率超出频率限制范围"
               : "Channel " + std::to_string(n) +
                     "that Receiving or transmitting frequency  out of frequency limitation range ";
}

PromptMessage channelOutOfRangeMessage(Language language, int n) {
    return {PromptIcon::Warning, titles::kPromptLower.str(language),
            channelOutOfRange(language, n)};
}

}  // namespace tarvo::link::texts
