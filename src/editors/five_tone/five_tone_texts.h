/*
 * Holds the Chinese and English texts of the 5-tone editor as compile-time Bilingual pairs, each
 * giving the caption, tab, frame, grid-header, label or warning text of one control; nothing here
 * reads or changes state.
 */
#pragma once

#include <array>

#include "core/language.h"
#include "core/prompt.h"

// The texts of the 5-tone editor: captions, grid headers, buttons and its message.
namespace tarvo::signalling::five_tone::texts {

inline constexpr Bilingual kCaption{"5音信令编解码参数编辑", "5 Tone Encode/Decode "};
inline constexpr Bilingual kTabStandard{"标准", "Standard"};
inline constexpr Bilingual kTabEncode{"编解码", "Encode"};

// The standards tab.
inline constexpr Bilingual kFrameStd{"5 TONE 标准频率", "5 TONE Standard Frequency"};
inline constexpr Bilingual kStdName{"标准名称", "Standard Name"};
// Four '|'-separated headers per language, one per column of the standards grid; both languages
// keep the same count.
inline constexpr Bilingual kStandardsGridFormat{
    "^ 5 TONE 标准|^发送时长(ms)|^ 群 呼 码 |^重 复 码 ",
    "^Standard|^Period(ms)|^ Group Tone|^ Repeat Tone "};

// The encode tab.
inline constexpr Bilingual kFrameEncode{"5 TONE 编码", "5 Tone Encode"};
// Five headers, one per encode-grid column: the code, the three frames and the standard.
inline constexpr Bilingual kEncodeGridFormat{
    "^ 信息码 |^第 1 帧编码|^第 2 帧编码|^第 3 帧编码|^使用标准",
    "^ Code |^ Frame 1 |^ Frame 2 |^ Frame 3 |^ Standard "};
// Indexed 0..3: the delays before the first, second and third code group, then the first tone's
// extension.
inline constexpr std::array<Bilingual, 4> kDelayLabels{{
    {"发送第1组码前的延迟时间（MS）", "Delay 1 (MS) "},
    {"发送第2组码前的延迟时间（MS）", "Delay 2 (MS) "},
    {"发送第3组码前的延迟时间（MS）", "Delay 3 (MS) "},
    {"各组码第1个音的拓展时长（MS）", "First Digit Extend Length (MS)"},
}};
inline constexpr Bilingual kDecodeCall{"5 TONE 解码呼叫帧", "5 TONE Decode Call"};
inline constexpr Bilingual kDecodeDisp{"5 TONE 解码显示帧", "5 TONE Decode Disp"};
inline constexpr std::array<Bilingual, 3> kFrameBoxes{{
    {"第 1 帧", "1 frame"},
    {"第 2 帧", "2 frame"},
    {"第 3 帧", "3 frame"},
}};
inline constexpr Bilingual kDecodeStd{"5 TONE 解码使用标准", "5 TONE Decode Standard "};
inline constexpr Bilingual kResetTime{"解码复位时间（MS）", "Decode Reset Time(ms)"};

// The short-frame warning carries its own English title: "Operate Prompt" and a double quote.
inline constexpr Bilingual kShortFrameTitle{"操作提示", "Operate Prompt\""};
// A warning-icon message built from the title above and its text.
inline constexpr BilingualMessage kShortFrame{
    PromptIcon::Warning, kShortFrameTitle, {"编码位数为 5 位 ！", "Encode Digit is 5 Bits."}};

}  // namespace tarvo::signalling::five_tone::texts
