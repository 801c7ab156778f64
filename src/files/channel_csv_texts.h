#pragma once

#include "core/language.h"

// Why a row of a channel list file has no place in the channel table: the file's own faults
// (no header, a column missing, a channel twice) and the common layout's cells that do not
// translate into grid cells.
namespace tarvo::files::csv_texts {

inline constexpr Bilingual kBadChannel{"信道号应为 0 - 199", "the channel number is 0 to 199"};
inline constexpr Bilingual kDuplicateChannel{"该信道已在第 ", "the channel is already on line "};
inline constexpr Bilingual kDuplicateChannelEnd{" 行", ""};
inline constexpr Bilingual kMissingColumn{"缺少此列", "the file has no such column"};
inline constexpr Bilingual kNoHeader{"文件没有标题行", "the file has no header row"};
inline constexpr Bilingual kNotMHz{"不是以 MHz 为单位的频率", "not a frequency in MHz"};
inline constexpr Bilingual kUnknownDuplex{"未知的 Duplex：应为 空、+、-、split 或 off",
                                          "unknown Duplex: \"\", \"+\", \"-\", \"split\" or "
                                          "\"off\""};
inline constexpr Bilingual kUnknownToneMode{
    "未知的 Tone 方式：应为 空、Tone、TSQL、DTCS 或 Cross",
    "unknown Tone mode: \"\", \"Tone\", \"TSQL\", \"DTCS\" or \"Cross\""};
inline constexpr Bilingual kUnknownCrossMode{
    "未知的 CrossMode：应为 Tone->Tone、Tone->DTCS、DTCS->Tone、DTCS->DTCS、->Tone、->DTCS、"
    "Tone-> 或 DTCS->",
    "unknown CrossMode: Tone->Tone, Tone->DTCS, DTCS->Tone, DTCS->DTCS, ->Tone, ->DTCS, Tone-> "
    "or DTCS->"};
inline constexpr Bilingual kBadDcsCode{"不是 DCS 码（三位八进制数字）",
                                       "not a DCS code (three octal digits)"};
inline constexpr Bilingual kBadPolarity{"DCS 极性应为 NN、NR、RN 或 RR",
                                        "the DCS polarity is NN, NR, RN or RR"};
inline constexpr Bilingual kUnknownMode{"Mode 应为 FM（宽带）或 NFM（窄带）",
                                        "the Mode is FM (wide) or NFM (narrow)"};
inline constexpr Bilingual kUnknownSkip{"Skip 应为 空 或 S", "the Skip is \"\" or \"S\""};
inline constexpr Bilingual kUnknownPower{"Power 应为 High、Low 或以瓦为单位的功率（如 50W、0.5W）",
                                         "the Power is High, Low or a power in watts (50W, "
                                         "0.5W)"};

}  // namespace tarvo::files::csv_texts
