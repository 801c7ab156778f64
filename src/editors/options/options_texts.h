#pragma once

#include "core/language.h"
#include "core/prompt.h"

// The texts of the options editor: its caption, frames, the captions of the VFO groups and of
// the identity fields, and its messages. The button captions are in editors/editor_buttons.h,
// the captions and entries of the 27 list settings in their table (option_lists.h), the texts
// of its exchange in its plan.
namespace tarvo::options::texts {

inline constexpr Bilingual kCaption{"可选参数编辑", "Optional Features"};

// The band A and band B groups.
inline constexpr Bilingual kFrameA{"Ａ段频率模式", "A Band Frequency Mode"};
inline constexpr Bilingual kFrameB{"Ｂ段频率模式", "B Band Frequency Mode"};
inline constexpr Bilingual kFrequency{"当前频率", "Frequency"};
inline constexpr Bilingual kBand{"频段", "Band"};
inline constexpr Bilingual kRange{"频率范围", "Freq Range"};
inline constexpr Bilingual kOffset{"频差频率", "Offset"};
inline constexpr Bilingual kRxTone{"接收哑音", "RX QT/DQT"};
inline constexpr Bilingual kTxTone{"发射哑音", "TX QT/DQT"};
inline constexpr Bilingual kSignalCode{"信令编码", "Signal Code"};
inline constexpr Bilingual kSpeakMute{"信令关系", "Speak Mute"};
inline constexpr Bilingual kOptionalSignal{"可选信令", "Optional Signal"};
inline constexpr Bilingual kScrambler{"扰频", "SCR"};
inline constexpr Bilingual kBandwidth{"信道带宽", "W/N"};
inline constexpr Bilingual kTxPower{"发射功率", "TX Power"};
inline constexpr Bilingual kShiftDirection{"频差方向", "SFT_D"};
inline constexpr Bilingual kStep{"步进频率", "Step Frequency"};
// The captions of the eight lists of a group, in the order of VfoList.
inline constexpr Bilingual kVfoListCaptions[] = {kSignalCode,     kSpeakMute, kOptionalSignal,
                                                 kScrambler,      kBandwidth, kTxPower,
                                                 kShiftDirection, kStep};

// The identity codes and the power-on message.
inline constexpr Bilingual kPowerOnMessage{"开机显示字符", "Power-On Message"};
inline constexpr Bilingual kAni{"身份码", "ANI"};
inline constexpr Bilingual kPttBegin{"按下发码", "Press PTT to Send"};
inline constexpr Bilingual kPttEnd{"松开发码", "Release PTT to Send"};

// A frequency text of more than nine characters.
inline constexpr BilingualMessage kFrequencyTooLong{
    PromptIcon::Warning, titles::kPromptLower, {"频率超出范围 ！", "Over the range of  frequency ."}};
// A frequency outside the group's limits: one wording and one title in both languages.
inline constexpr BilingualMessage kFrequencyOutOfRange{
    PromptIcon::Warning, {"操作提示", "操作提示"}, {"当前工作频率超出范围 ！", "当前工作频率超出范围 ！"}};
// The ANI check.
inline constexpr BilingualMessage kAniLength{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"身份码长度为 3 - 5 位 ！", "ANI ID code length is 3 to 5 digit."}};
inline constexpr BilingualMessage kAniDigits{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {" 身份码的有效数字为 00000 - 99999 ", " Available ANI ID code from 00000 to 99999. "}};

}  // namespace tarvo::options::texts
