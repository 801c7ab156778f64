#pragma once

#include <array>

#include "core/language.h"
#include "core/prompt.h"

// The texts of the adjustment editor: its captions, pages, labels, buttons and the messages
// of its frequency fields and alignment boxes. The texts of its exchange are in its plan.
// The alignment pages (0 to 3) are designed in Chinese and show Chinese in both languages.
namespace tarvo::adjust::texts {

// A text designed in Chinese that shows the same in both languages.
constexpr Bilingual designed(std::string_view text) {
    return {text, text};
}

// The window's caption when it opens (on the frequency page).
inline constexpr Bilingual kCaption{"其他", "Other "};

// --- buttons (Read, Write and Default as in editors/editor_buttons.h) ---------------------
inline constexpr Bilingual kClose{"关闭", "Close"};
// Open and Save are captioned as designed, in both languages.
inline constexpr Bilingual kOpen{"打  开", "打  开"};
inline constexpr Bilingual kSave{"保  存", "保  存"};

// --- tabs --------------------------------------------------------------------------------------
struct Tab {
    const char* caption;
    const char* key;
    // The window's caption (and on pages 0 and 1 the power frame's) while the page shows.
    const char* windowCaption;
};
inline constexpr std::array<Tab, 5> kTabs{{
    {"发射功率（高）", "Adj_Txp_High", "发射功率调整（高功率）"},
    {"发射功率（低）", "Adj_Txp_Low", "发射功率调整（低功率）"},
    {"静噪等级", "Adj_Sql_Leve", "静噪等级调整"},
    {"调制、音量", "Adj_Dev_Leve", "调制度、输出音量调整"},
    {"频率范围", "Adj_Other", "频率范围"},
}};

// --- frequency page ----------------------------------------------------------------------------
inline constexpr Bilingual kFrameOther{"频率范围限制", "Adjustable  frequency  range "};
inline constexpr Bilingual kBandColumn{"频段", "Band"};
inline constexpr Bilingual kMaxRangeColumn{"最大工作频率范围(MHZ)", "Max frequency range (MHz)"};
inline constexpr Bilingual kLimitColumn{"限制工作频率范围(MHZ)", "Limit frequency range (MHz)"};
inline constexpr Bilingual kFrom{"从", "From"};
inline constexpr Bilingual kTo{"到", "to"};
// The band labels, as designed (both languages).
inline constexpr std::array<const char*, 2> kBandLabels{"VHF0                     130 - 179  ",
                                                        "UHF0                     400 - 480"};

inline constexpr BilingualMessage kLowerBelowStart{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"下限频率不可小于该频段最低工作频率",
     "Receive frequency of lower limit can't less than the lowest of work frequency. "}};
inline constexpr BilingualMessage kLowerAboveUpper{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"下限频率不可大于该频段上限频率",
     "Receive frequency of lower limit can't more than receive frequency of upper limit."}};
inline constexpr BilingualMessage kUpperAboveEnd{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"上限频率不可大于该频段最大工作频率",
     "Receive frequency of upper limit can't more than the highest of work frequency. "}};
inline constexpr BilingualMessage kUpperBelowLower{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"上限频率不可小于该频段下限频率",
     "Receive frequency of upper limit can't less than receive frequency of lower limit."}};
// A limit that is not a whole number of MHz (150.5, letters, more than three digits).
inline constexpr BilingualMessage kLimitNotWhole{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"频率限制须为整数 MHz ！", "Frequency limit must be a whole number of MHz. "}};

// The refusals of a write.
inline constexpr BilingualMessage kLimitsInvalid{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"频率范围限制无效，未写入对讲机 ！",
     "Frequency range limits are invalid, nothing written to the transceiver. "}};
inline constexpr BilingualMessage kReadRadioFirst{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"请先从对讲机读取调整参数 ！",
     "Read the optional parameters from the transceiver first. "}};

// --- alignment pages (Chinese in both languages) -----------------------------------------------
inline constexpr const char* kFrameSql = "静噪等级";
inline constexpr const char* kFrameDev = "调制、音量";
inline constexpr std::array<const char*, 2> kPowerBandFrames{"130 - 179 MHZ ", "400  -  480 MHZ "};
inline constexpr std::array<const char*, 2> kSqlBandFrames{" 130 - 179 MHZ", "400 - 520 MHZ"};
inline constexpr const char* kLevelColumn = "级别";
inline constexpr const char* kOpeningColumn = "打开值";
inline constexpr const char* kPointColumn = "频点";
inline constexpr const char* kCompensationColumn = "补偿值";

// The range messages of the alignment boxes: the same in both languages, information icon.
inline constexpr Bilingual kRangeTitle{"操作提示", "操作提示"};
inline constexpr BilingualMessage kRange15{
    PromptIcon::Information, kRangeTitle, {" 输入数字范围为 0 - 15 ！", " 输入数字范围为 0 - 15 ！"}};
inline constexpr BilingualMessage kRange100{
    PromptIcon::Information,
    kRangeTitle,
    {" 输入数字范围为 0 - 100 ！", " 输入数字范围为 0 - 100 ！"}};
inline constexpr BilingualMessage kRange10{
    PromptIcon::Information, kRangeTitle, {" 输入数字范围为 0 - 10 ！", " 输入数字范围为 0 - 10 ！"}};

}  // namespace tarvo::adjust::texts
