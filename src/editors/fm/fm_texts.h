#pragma once

#include "core/prompt.h"

// The texts of the FM radio editor.
namespace tarvo::fm::texts {

inline constexpr BilingualMessage kRxOutOfRange{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"接收频率超出范围 ！", "Over the range of receive frequency ."}};
inline constexpr BilingualMessage kNameTooLong{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"信道名称的字符个数最大为 6 位 ！", "The letter of channel name max 6 bit . "}};

}  // namespace tarvo::fm::texts
