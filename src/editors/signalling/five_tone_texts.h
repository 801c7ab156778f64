#pragma once

#include "core/language.h"
#include "core/prompt.h"

// The texts of the 5-tone editor.
namespace tarvo::signalling::five_tone::texts {

// The short-frame warning carries its own English title: "Operate Prompt" and a double quote.
inline constexpr Bilingual kShortFrameTitle{"操作提示", "Operate Prompt\""};
inline constexpr BilingualMessage kShortFrame{
    PromptIcon::Warning, kShortFrameTitle, {"编码位数为 5 位 ！", "Encode Digit is 5 Bits."}};

}  // namespace tarvo::signalling::five_tone::texts
