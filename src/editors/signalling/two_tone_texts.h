#pragma once

#include <array>
#include <string_view>

#include "core/language.h"
#include "core/prompt.h"

namespace tarvo::signalling {

// The 2-tone decode response list (response codes 0..3). It follows the application's
// language: it is derived from the language flag wherever it is shown.
inline std::array<std::string_view, 4> decodeResponseList(Language language) {
    if (language == Language::Chinese) return {"0.无", "1.提醒", "2.回复", "3.提醒并回"};
    return {"0.None", "1.Alert", "2.Transpond", "3.Alert+Transpond"};
}

namespace twotone::texts {

// A frequency outside 300..3000 Hz in the encode grid or a tone box. The English title ends
// in a double quote, as the radio's software has always shown it.
inline constexpr BilingualMessage kFrequencyRange{
    PromptIcon::Warning,
    {"操作提示", "Operate Prompt\""},
    {"频率范围在 300.0 HZ - 3000.0 HZ 之间  ！", "Frequency range 300Hz to 3000Hz"}};

// The caption of the tone frame Frame_Dec_xx: the decode code's number, then the text. When
// the editor opens, the number carries a leading blank (" 1 ...").
inline constexpr NumberedText kToneFrame{{"", ""},
                                         {" 解码信息两音频率", " Decode 2 Tone Frequency"}};
inline constexpr NumberedText kToneFrameAtOpen{{" ", " "}, kToneFrame.after};

}  // namespace twotone::texts

}  // namespace tarvo::signalling
