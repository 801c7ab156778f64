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

// The window frm_2tone: its caption, tabs, frames, labels, grid headers and buttons.
inline constexpr Bilingual kCaption{"2 TONE 编解码参数编辑", "2 TONE"};
inline constexpr Bilingual kTabEncode{"编码", "Encode"};
inline constexpr Bilingual kTabDecode{"解码", "Decode"};
inline constexpr Bilingual kFrameEncode{"2 TONE 编码", "2 TONE Encode"};
inline constexpr Bilingual kFrameDecode{"2 TONE 解码", "2 TONE Decode"};
inline constexpr Bilingual kLabel1st{"发送第 1 个频率时间长度（MS）", "1st Tone Duration(MS)"};
inline constexpr Bilingual kLabel2nd{"发送第 2 个频率时间长度（MS）", "2nd Tone Duration(MS)"};
inline constexpr Bilingual kLabelGap{"前后两个频率的间隔时长 （MS）", "Gap of Tone (MS)"};
inline constexpr Bilingual kToneLabels[] = {{"A 音（HZ）", "A Tone( HZ )"},
                                            {"B 音（HZ）", "B Tone( HZ )"},
                                            {"C 音（HZ）", "C Tone( HZ )"},
                                            {"D 音（HZ）", "D Tone( HZ )"}};
inline constexpr Bilingual kLabelReset{"复位时间（MS）", "Reset_Time (MS)"};

inline constexpr Bilingual kEncodeFormat{"^ 信息码 |^ 第 1 个频率(HZ) |^ 第 2 个频率(HZ) ",
                                         "^ Code|^ 1st Frequency(HZ)|^ 2nd Frequency(HZ)"};
inline constexpr Bilingual kDecodeFormat{
    "^ 信息码|^解码1|^   响 应 方 式  |^提示|^解码2|^   响 应 方 式  |^提示|^解码3|^   响 应 方 式 "
    " "
    "|^提示|^解码4|^   响 应 方 式  |^提示",
    "^ Code|^Dec_1|^    Response   |^Alert|^Dec_2|^   Response   |^Alert|^Dec_3|^   Response   "
    "|^Alert|^Dec_4|^   Response   |^Alert"};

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
