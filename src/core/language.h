#pragma once

#include <string>
#include <string_view>

namespace tarvo {

// The two interface languages. Chinese is the language at start-up.
enum class Language { Chinese, English };

// A text that exists in both languages; windows pick one when they show it.
struct Bilingual {
    std::string_view zh;
    std::string_view en;

    constexpr std::string_view pick(Language language) const {
        return language == Language::Chinese ? zh : en;
    }
    std::string str(Language language) const { return std::string(pick(language)); }
};

// A text with a number in it, in both languages: the text before the number, the number in
// decimal without blanks, the text after it ("正在读取 " + n + " 数据块").
struct NumberedText {
    Bilingual before;
    Bilingual after;

    std::string str(Language language, long long n) const {
        return std::string(before.pick(language)) + std::to_string(n) +
               std::string(after.pick(language));
    }
};

}  // namespace tarvo
