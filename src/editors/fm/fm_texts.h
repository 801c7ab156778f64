#pragma once

#include "core/language.h"
#include "core/prompt.h"

// The texts of the FM radio editor: its caption and grid headers, its buttons and its editing
// messages. The texts of its exchange are in its plan.
namespace tarvo::fm::texts {

inline constexpr Bilingual kCaption{"FM 收音机频道编辑", "FM Radio Information"};
inline constexpr Bilingual kGridFormat{
    "^FM 频 道 号|^  接  收  频  率 (MHZ)  |^     电    台    名    称    ",
    "^FM  Channel|^ Receive Frequency (MHZ)|^ FM Station Name  "};

inline constexpr Bilingual kRead{"读 取", "Read"};
inline constexpr Bilingual kWrite{"写  入", "Write"};
inline constexpr Bilingual kClear{"清  除", "Clear"};
inline constexpr Bilingual kSave{"保  存", "Save"};
inline constexpr Bilingual kOpen{"打  开", "Open"};
inline constexpr Bilingual kClose{"关  闭", "Close"};
// The Default button's caption is the same in both languages.
inline constexpr Bilingual kDefault{"默认", "默认"};

inline constexpr BilingualMessage kRxOutOfRange{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"接收频率超出范围 ！", "Over the range of receive frequency ."}};
inline constexpr BilingualMessage kNameTooLong{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"信道名称的字符个数最大为 6 位 ！", "The letter of channel name max 6 bit . "}};

}  // namespace tarvo::fm::texts
