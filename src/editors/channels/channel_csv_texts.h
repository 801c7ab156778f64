/*
 * Holds the bilingual refusal texts for imported cells and rows, each pair Chinese first and
 * English second. Several come in two parts, with a value or a number placed between them.
 */
#pragma once

#include "core/language.h"

// Why an imported cell has no place in the channel grid, where the window itself has no
// message for it (its lists offer only their items, and it ignores an unknown tone).
namespace tarvo::channels::csv_texts {

// The English text ends just before the column's items follow.
inline constexpr Bilingual kNotInList{"不是可选项之一：", "not one of "};
// The CTCSS range here matches what the grid's tone commit takes, listed or not, from 60.0 to
// 259.9 Hz.
inline constexpr Bilingual kUnknownTone{
    "未知的亚音：应为 60.0 - 259.9 Hz 的 CTCSS 频率、D023N / D023I 之类的 DCS 码或 OFF",
    "unknown tone: a CTCSS frequency from 60.0 to 259.9 Hz, a DCS code such as D023N or "
    "D023I, or OFF"};
// The grid offers the transmit tone list only when the receive frequency cell is filled, and
// clearing the transmit frequency empties the transmit tone cell.
inline constexpr Bilingual kTxToneWithoutTx{"没有发射频率的信道不能有发射亚音",
                                            "a channel without transmit frequency has no "
                                            "transmit tone"};
// "...: the radio cannot hold "=", "@" (the name would be stored as "AB1")".
inline constexpr Bilingual kNameCharacters{"信道名称只能由数字和字母 A - Z 组成，电台无法存储",
                                           "a channel name holds only digits and the letters A "
                                           "to Z; the radio cannot hold "};
// This pair brackets the name the radio would store instead; the refused characters come before
// it.
inline constexpr Bilingual kNameStoredAs{"（名称将存为", " (the name would be stored as "};
inline constexpr Bilingual kNameStoredAsEnd{"）", ")"};
// The range 0 to 199 covers the grid's rows, where row r shows channel r.
inline constexpr Bilingual kBadChannel{"信道号应为 0 - 199", "the channel number is 0 to 199"};
inline constexpr Bilingual kDuplicateChannel{"该信道已在第 ", "the channel is already on line "};
inline constexpr Bilingual kDuplicateChannelEnd{" 行", ""};
// Both of these are file-wide faults rather than faults of a single cell.
inline constexpr Bilingual kMissingColumn{"缺少此列", "the file has no such column"};
inline constexpr Bilingual kNoHeader{"文件没有标题行", "the file has no header row"};
inline constexpr Bilingual kNotMHz{"不是以 MHz 为单位的频率", "not a frequency in MHz"};
// The expected values are listed in quotes, and an empty value counts as one of them.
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
// A DCS code is three octal digits, for example 023.
inline constexpr Bilingual kBadDcsCode{"不是 DCS 码（三位八进制数字）",
                                       "not a DCS code (three octal digits)"};
inline constexpr Bilingual kBadPolarity{"DCS 极性应为 NN、NR、RN 或 RR",
                                        "the DCS polarity is NN, NR, RN or RR"};
inline constexpr Bilingual kUnknownMode{"Mode 应为 FM（宽带）或 NFM（窄带）",
                                        "the Mode is FM (wide) or NFM (narrow)"};
inline constexpr Bilingual kUnknownSkip{"Skip 应为 空 或 S", "the Skip is \"\" or \"S\""};
inline constexpr Bilingual kUnknownPower{"Power 应为 High 或 Low", "the Power is High or Low"};

// "line 4, column 3 (Frequency) "...": " / "第 4 行第 3 列（Frequency）“...”：".
inline constexpr Bilingual kLine{"第 ", "line "};

}  // namespace tarvo::channels::csv_texts
