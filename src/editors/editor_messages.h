#pragma once

#include "core/language.h"
#include "core/prompt.h"

// Messages that more than one editor raises with the same words: the channel and FM editors
// both check a receive frequency against its range and a name against its six characters.
namespace tarvo::editors::messages {

inline constexpr BilingualMessage kRxOutOfRange{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"接收频率超出范围 ！", "Over the range of receive frequency ."}};
inline constexpr BilingualMessage kNameTooLong{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"信道名称的字符个数最大为 6 位 ！", "The letter of channel name max 6 bit . "}};

}  // namespace tarvo::editors::messages
